/*
 * Shows the box as locked or open, with coin pictures that follow which coins have been used. The
 * pad's condition triggers the opening once, and GREEN_BOX_OPENED keeps the box open on later
 * refreshes.
 */
#include "Room/Closeup/GreenBox.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/GreenBoxInsert.h"
#include "Room/Closeup/GreenBoxOpener.h"
#include "Room/Closeup/MerryGoRound.h"
#include "Room/Pad/GreenBoxInput.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void GreenBox::setupObjects() {
    open = child(Name::OPEN);
    input = child(Name::INPUT);
    one = child(1);
    two = child(2);
    bindOpen<GreenBoxInput>(input);
    bindOpen<GreenBoxInsert>(open);
}

void GreenBox::loadLayer() {
    const bool solved = done(GreenBoxInput::CONDITION);
    const bool first = used(ItemManager::FIRST_COIN);
    const bool second = used(ItemManager::SECOND_COIN);
    setShown(open, done(ProgressManager::GREEN_BOX_OPENED));
    setShown(input, !solved);
    setShown(one, !first && !second);
    // With one coin used, `first != second` leaves only `two` showing. With both used, `two`
    // returns only while the pad is unsolved and AGAIN_COIN unused.
    setShown(two, first != second || (!solved && !used(ItemManager::AGAIN_COIN)));
    playOnce(solved, ProgressManager::GREEN_BOX_OPENED, [this] {
        // GREEN_BOX_OPENED was not done when read above, so the opening pass shows the picture
        // itself.
        setShown(open, true);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_LIGHT, 1.0f);
    });
    tintSwatches(front(), GreenBoxInput::currentColorTypes, &GreenBoxInput::getColor, Name::OBJ);
}

ObjectLayer* GreenBoxOpener::create() { return GreenBox::create(); }
