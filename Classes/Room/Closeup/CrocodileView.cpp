/*
 * Links the corner to the crocodile, its drawers and the arrow's view, and has loadLayer show the
 * traces of what was done there: the branch in use, the battery and the crocodile taken.
 */
#include "Room/Closeup/CrocodileView.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/CrocodileDrawer.h"
#include "Room/Closeup/CrocodileOpener.h"
#include "Room/Closeup/RealView.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void CrocodileView::setupObjects() {
    obj = child(Name::OBJ);
    arrow = child(Name::ARROW);
    drawer = child(Name::DRAWER);
    bar = child(Name::BAR);
    item = child(Name::ITEM);
    bindOpen<RealView>(arrow);
    bindOpen<CrocodileDrawer>(drawer);
    bindOpen<CrocodileOpener>(obj);
}

void CrocodileView::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    const bool found = got(ItemManager::CROCODILE);
    setShown(bar, used(ItemManager::BRANCH) && !cleared);
    setShown(item, !got(ItemManager::CROCODILE_BATTERY) && !cleared);
    // Until the crocodile is taken, obj is transparent but takes the tap that opens it; afterwards
    // it is drawn and no longer answers.
    setOpaque(obj, found);
    setTouchable(obj, !found);
}
