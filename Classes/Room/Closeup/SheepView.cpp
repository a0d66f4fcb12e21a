/*
 * Draws the pen from progress and used items, and sends a tap on the sheep to the closer look that
 * fits. Each load first sets the widgets and then lets playOnce open a gate whose screw has come
 * out. The playthroughs have separate gate pictures and conditions.
 */
#include "Room/Closeup/SheepView.h"

#include <string>

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/Sheep.h"
#include "Room/Closeup/SheepBolt.h"
#include "Room/Closeup/SheepCoin.h"
#include "Room/Closeup/SheepDrawer.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void SheepView::setupObjects() {
    openPicture = child(Name::OPEN);
    obj = child(Name::OBJ);
    coin = child(Name::COIN);
    input = child(Name::INPUT);
    floor = child(Name::FLOOR);
    screw = child(Name::SCREW);
    animal = child(Name::ANIMAL);
    open2 = child(std::string(Name::OPEN) + "2");
    none = child(Name::NONE);

    bindOpen<SheepDrawer>(input);
    bindOpen<SheepCoin>(floor);
    // The sheep takes the taps in every state, opaque or not.
    bindTap(obj, [this] {
        // Relies on the visibility set by loadLayer. The screw comes first; with it gone the tap
        // reaches the sheep, and once the sheep is collected the tap does nothing.
        if (screw && screw->isVisible())
            showNextLayer(SheepBolt::create());
        else if (none && !none->isVisible())
            showNextLayer(Sheep::create());
    });
}

void SheepView::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    // With the first clipper used and FIRST_COIN not taken, the first half shows the coin; taking
    // it hides the coin until the second clipper is used.
    setShown(coin, (!got(ItemManager::FIRST_COIN) && used(ItemManager::HAIR_CLIPPER)) ||
                       (!got(ItemManager::AGAIN_COIN) && used(ItemManager::SECOND_HAIR_CLIPPER)));
    setShown(screw, toDo(ProgressManager::SHEEP_SCREW_OUT, ProgressManager::SHEEP_SCREW_OUT_AGAIN));
    // The first gate's condition stays out of the second playthrough, so the pen looks shut again
    // until open2 appears.
    setOpaque(openPicture, done(ProgressManager::SHEEP_PEN_OPENED) && !cleared);
    setOpaque(open2, done(ProgressManager::SHEEP_PEN_OPENED_AGAIN));
    setOpaque(obj, (used(ItemManager::HAIR_CLIPPER) && !cleared) || used(ItemManager::SECOND_HAIR_CLIPPER));
    setShown(none, got(ItemManager::SHEEP));
    setShown(animal, cleared && !used(ItemManager::SECOND_HAIR_CLIPPER));
    // Reads the opacity set for obj above, so it must stay below that line.
    setShown(floor, obj && obj->getOpacity() == 255);

    // On the first run the gate was just made transparent above, which leaves it something to fade
    // in from.
    playOnce(done(ProgressManager::SHEEP_SCREW_OUT), ProgressManager::SHEEP_PEN_OPENED,
             [this] { openGate(openPicture); });
    playOnce(done(ProgressManager::SHEEP_SCREW_OUT_AGAIN), ProgressManager::SHEEP_PEN_OPENED_AGAIN,
             [this] { openGate(open2); });
}

void SheepView::openGate(engine::Widget* gate) {
    if (gate) gate->runAction(engine::FadeIn::create(GATE_FADE));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f, GATE_SOUND_DELAY);
}
