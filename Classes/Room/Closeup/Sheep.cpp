/*
 * Picks the fleece for the current playthrough at setup and plays the shearing. One tap binding on
 * the whole picture leads either to shear, when a clipper is selected, or to close, once the
 * second clipper is used. The animation only moves and fades widgets; the next setup reads the
 * result back from which clippers are used.
 */
#include "Room/Closeup/Sheep.h"

#include "Common/PlayScreen.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Sheep::setupObjects() {
    wool = child(Name::OBJ);
    secondWool = child(Name::ESCAPE);
    clipper = child(Name::ACTION_);
    const bool cleared = isSecondPlaythrough();
    setShown(wool, !cleared);
    setOpaque(secondWool, cleared && !used(ItemManager::SECOND_HAIR_CLIPPER));
    bindTap(front(), [this] {
        if (selectedItem({ItemManager::HAIR_CLIPPER, ItemManager::SECOND_HAIR_CLIPPER}))
            shear();
        else if (used(ItemManager::SECOND_HAIR_CLIPPER))
            close();
    });
    // setShown above chose by playthrough; this keeps a fleece shorn earlier transparent.
    setOpaque(wool, !used(ItemManager::HAIR_CLIPPER));
}

void Sheep::shear() {
    takeSelectedItem({ItemManager::HAIR_CLIPPER, ItemManager::SECOND_HAIR_CLIPPER});
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::GREATE, 1.0f, SHEARING_SECONDS);
    // Keeps a tap from starting another shearing or closing the view while the wool still fades.
    GameManager::getInstance()->beginIgnoringInteractionEvents(SHEARING_SECONDS);
    sound->soundEffect(SoundManager::fileName::HAIR, 0.6f, HAIR_SOUND_DELAY);
    const float start = CLIPPER_FADE_IN + CLIPPER_WAIT;
    if (clipper) {
        // The two moves cancel out, so the clipper ends each stroke where it began. One stroke
        // takes 0.5 + 0.5 = 1 s and three take 3 s, which matches CLIPPER_WORK: the fade-out
        // starts at 1.5 + 3 = 4.5 s, just as the strokes end.
        auto* stroke = engine::Sequence::create(engine::MoveBy::create(STROKE, engine::Vec2(-20, 80)),
                                                engine::MoveBy::create(STROKE, engine::Vec2(20, -80)), nullptr);
        clipper->runAction(engine::Sequence::create(
            engine::FadeIn::create(CLIPPER_FADE_IN), engine::DelayTime::create(CLIPPER_WAIT),
            engine::Spawn::create(engine::Sequence::create(engine::DelayTime::create(CLIPPER_WORK),
                                                           engine::FadeOut::create(CLIPPER_FADE_OUT), nullptr),
                                  engine::Repeat::create(stroke, STROKES), nullptr),
            nullptr));
    }
    for (engine::Widget* fleece : {wool, secondWool})
        if (fleece)
            fleece->runAction(engine::Sequence::create(engine::DelayTime::create(start),
                                                       engine::FadeOut::create(WOOL_FADE), nullptr));
}

// Without a play screen no animal is added, but the view still pops.
void Sheep::close() {
    if (PlayScreen* screen = playScreen("Sheep::close")) screen->addBonusAnimal(ItemManager::SHEEP, "Sheep::close");
    popViews(1);
}
