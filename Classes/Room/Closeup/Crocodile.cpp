/*
 * Runs the crocodile through both playthroughs from a single tap handler. loadLayer sets what is
 * visible and touchable from the items used and taken, and tapMouth then chooses between propping
 * the mouth open, looking into it, handing the crocodile over and snapping shut.
 */
#include "Room/Closeup/Crocodile.h"

#include "Common/PlayScreen.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/CrocodileMouth.h"
#include "Room/Closeup/CrocodileOpener.h"
#include "Room/Closeup/CrocodileView.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Crocodile::setupObjects() {
    open = child(Name::OPEN);
    obj = child(Name::OBJ);
    battery = child(Name::BATTERY);
    escape = child(Name::ESCAPE);
    bindTap(open, [this] { tapMouth(); });
    if (battery) setItemEvent(ItemManager::CROCODILE_BATTERY, battery);
}

// The order matters: a selected branch comes before everything else, and escape shows only while
// the teeth are unbrushed in the second playthrough. chewed() is what remains when no other case
// fits.
void Crocodile::tapMouth() {
    if (selectedItem({ItemManager::BRANCH}))
        propOpen();
    else if (escape && escape->isVisible())
        showNextLayer(CrocodileMouth::create());
    else if (used(ItemManager::TOOTHBRUSH))
        close();
    else
        chewed();
}

// Sets by hand what loadLayer would give for a used branch, with obj fading in instead of
// appearing at once. The mouth stops taking taps as the battery starts to.
void Crocodile::propOpen() {
    ItemManager::removeItem(ItemManager::BRANCH);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f, BRANCH_SOUND_DELAY);
    GameManager::getInstance()->beginIgnoringInteractionEvents(BRANCH_IGNORE);
    if (obj) obj->runAction(engine::FadeIn::create(BRANCH_FADE));
    setShown(battery, true);
    setTouchable(battery, true);
    setTouchable(open, false);
}

// Hides by opacity, so the visible flags that loadLayer set are still in force when the mouth
// returns.
void Crocodile::chewed() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(CHEW_SECONDS);
    setOpaque(open, false);
    setOpaque(battery, false);
    runAfter(CHEW_SECONDS, [this] {
        setOpaque(open, true);
        setOpaque(battery, true);
    });
}

void Crocodile::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    const bool branchUsed = used(ItemManager::BRANCH);
    const bool batteryThere = !got(ItemManager::CROCODILE_BATTERY) && !cleared;
    // Once the branch is used the mouth is untouchable, until the second playthrough makes it
    // tappable again for as long as the crocodile is not taken.
    setTouchable(open, !branchUsed || (cleared && !got(ItemManager::CROCODILE)));
    setOpaque(obj, branchUsed && !cleared);
    setShown(battery, batteryThere);
    setTouchable(battery, branchUsed && batteryThere);
    setShown(escape, cleared && !used(ItemManager::TOOTHBRUSH));
}

void Crocodile::close() {
    if (PlayScreen* screen = playScreen("Crocodile")) {
        screen->addBonusAnimal(ItemManager::CROCODILE, "Crocodile");
        screen->removeObjectLayer();
    }
}

ObjectLayer* CrocodileOpener::create() { return Crocodile::create(); }
