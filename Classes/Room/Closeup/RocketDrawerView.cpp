/*
 * Switches a toy between blinking in the dark and taking taps in the light.
 */
#include "Room/Closeup/RocketDrawerView.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Room/Closeup/RocketCarrot.h"
#include "Room/Closeup/RocketDrawer.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void RocketDrawerView::setupObjects() {
    drawer = child(Name::DRAWER);
    item = child(Name::ITEM);
    for (int n = 1; n <= FRAME_COUNT; ++n) frames.push_back(child(n));
    // The same widget as frames[2], so renumbering the frames would also move the tap target.
    toy = child(3);
    if (!done(ProgressManager::LIGHT_ON)) runFrameBlink(frames, BLINK_INTERVAL);
    bindOpen<RocketDrawer>(drawer);
    bindOpen<RocketCarrot>(toy);
}

void RocketDrawerView::loadLayer() {
    const bool light = done(ProgressManager::LIGHT_ON);
    setShown(item, light && !got(ItemManager::CARROT));
    setTouchable(toy, light);
    // front() needs a filled list, so FRAME_COUNT must stay at least 1.
    setShown(frames.front(), !light);
}
