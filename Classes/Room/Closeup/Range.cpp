/*
 * Treats an oven door as a drawer with one item and its own sounds, and mirrors the pad's dials on
 * the picture. setupObjects finds and binds the widgets; loadLayer then sets them from saved
 * progress, and open and close keep the match box picture in step between loads.
 */
#include "Room/Closeup/Range.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Room/Pad/RangeInput.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Range::setupObjects() {
    openPicture = child(Name::OPEN);
    item = child(Name::ITEM);
    obj = child(Name::OBJ);
    input = child(Name::INPUT);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ItemManager::MATCH_BOX);
    drawer.setSounds({SoundManager::fileName::OPEN_RANGE, 1.0f}, {SoundManager::fileName::CLOSE_RANGE, 1.0f});

    bindOpen<RangeInput>(input);
    bindDrawerToggle();
    setItemEvent(ItemManager::MATCH_BOX, item);
}

void Range::loadLayer() {
    const bool solved = done(RangeInput::CONDITION);
    setShown(input, !solved);
    setShown(openPicture, solved);
    // Comes after the line for openPicture because it reads that widget's state.
    setShown(obj, !got(ItemManager::MATCH_BOX) && !isOpaque(openPicture));
    openOnce(solved, OPENED_ONCE);
    if (solved)
        showBarHint(front(), RangeInput::CORRECT_BAR_LIST, RangeInput::LAST_POSITION);
    else
        showBarHint(front(), RangeInput::currentBarList, RangeInput::LAST_POSITION);
}

void Range::open() {
    drawer.open();
    setShown(openPicture, true);
    setShown(obj, false);
}

// The box may have been taken while the door was open, so got is asked again here.
void Range::close() {
    drawer.close();
    // Seen through the shut door only while it is still inside.
    setShown(obj, !got(ItemManager::MATCH_BOX));
}
