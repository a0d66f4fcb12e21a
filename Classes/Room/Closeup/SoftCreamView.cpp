/*
 * Joins a shared drawer, which holds the cable, with two doors handled here. A door's opacity is
 * its only open or shut state: the taps read it and set it, and closeAll clears it. loadLayer
 * refreshes the drawer and the mirrored colours but leaves the doors as they are.
 */
#include "Room/Closeup/SoftCreamView.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/SoftCream.h"
#include "Room/Closeup/SoftCreamLeft.h"
#include "Room/Closeup/SoftCreamRight.h"
#include "Room/Closeup/SoftCreamTrain.h"
#include "Room/Pad/SoftCreamInput.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {
const Drawer::Sound DOOR_SOUND = {SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f};
}

void SoftCreamView::setupObjects() {
    left = child(Name::LEFT);
    right = child(Name::RIGHT);
    engine::Widget* openPicture = child(Name::OPEN);
    item = child(Name::ITEM);
    obj = child(Name::OBJ);
    input = child(Name::INPUT);
    train = child(Name::TRAIN);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ItemManager::CABLE);
    drawer.setSounds(DOOR_SOUND, DOOR_SOUND);
    setupButtons();
    setItemEvent(ItemManager::CABLE, item);
}

template <class Behind>
void SoftCreamView::bindDoor(engine::Widget* door, engine::Widget* other, int cleared) {
    // With both games cleared and both doors shut, a tap on the left door opens it; a tap on the
    // right one then opens that and shuts the left; another tap on the right shows SoftCreamRight.
    bindTap(door, [this, door, other, cleared] {
        if (!done(cleared)) {
            knock();
        } else if (isOpaque(door)) {
            showNextLayer(Behind::create());
        } else {
            SoundManager::getInstance()->soundEffect(DOOR_SOUND.name, DOOR_SOUND.factor);
            setOpaque(door, true);
            setOpaque(other, false);
        }
    });
}

void SoftCreamView::setupButtons() {
    bindDoor<SoftCreamLeft>(left, right, ProgressManager::FIRST_GAME_CLEARED);
    bindDoor<SoftCreamRight>(right, left, ProgressManager::SECOND_GAME_CLEARED);
    // These three taps do more than bindOpen: they also shut the doors, so the player comes back
    // to a shut cabinet.
    bindTap(input, [this] {
        showNextLayer(SoftCreamInput::create());
        closeAll();
    });
    bindTap(obj, [this] {
        showNextLayer(SoftCream::create());
        closeAll();
    });
    bindTap(train, [this] {
        showNextLayer(SoftCreamTrain::create());
        closeAll();
    });
    bindDrawerToggle();
}

// Both doors go deaf whichever was tapped, so no second knock can start before the timer gives the
// touches back.
void SoftCreamView::knock() {
    setTouchable(left, false);
    setTouchable(right, false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::KNOCK, 0.5f);
    runAfter(KNOCK_SECONDS, [this] {
        setTouchable(left, true);
        setTouchable(right, true);
    });
}

// Makes no sound and leaves the drawer alone.
void SoftCreamView::closeAll() {
    setOpaque(left, false);
    setOpaque(right, false);
}

void SoftCreamView::loadLayer() {
    loadLockedDrawer(input, SoftCreamInput::CONDITION, OPENED_ONCE);
    if (done(SoftCreamInput::CONDITION))
        tintSwatches(front(), SoftCreamInput::CORRECT_COLOR_TYPES, &SoftCreamInput::getColor);
    else
        tintSwatches(front(), SoftCreamInput::currentColorTypes, &SoftCreamInput::getColor);
}
