/*
 * Takes the crocodile's mouth from unbrushed to brushed and then away. A tap with the toothbrush
 * selected starts brush(), and a tap after the toothbrush is used goes to close(); before that,
 * other taps do nothing. The used state of the toothbrush is what links the two steps.
 */
#include "Room/Closeup/CrocodileMouth.h"

#include "Common/PlayScreen.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void CrocodileMouth::setupObjects() {
    obj = child(Name::OBJ);
    action = child(Name::ACTION_);
    // Decided here at set-up; later the change is made by the fade in brush().
    setShown(obj, !used(ItemManager::TOOTHBRUSH));
    bindTap(front(), [this] { tap(); });
}

void CrocodileMouth::tap() {
    if (selectedItem({ItemManager::TOOTHBRUSH}))
        brush();
    else if (used(ItemManager::TOOTHBRUSH))
        close();
}

void CrocodileMouth::brush() {
    // Keeps a second tap from reaching close() while the brushing still plays, as the toothbrush
    // is given up at the start.
    GameManager::getInstance()->beginIgnoringInteractionEvents(BRUSH_IGNORE);
    ItemManager::removeItem(ItemManager::TOOTHBRUSH);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f, BRUSH_SOUND_DELAY);
    if (action) {
        // Ten rounds of two 0.1 s moves last 2 s, the same as SHAKE_SECONDS. The moves cancel out,
        // so the picture ends where it began.
        auto* shake = engine::Repeat::create(
            engine::Sequence::create(engine::MoveBy::create(SHAKE_STEP, engine::Vec2(10, -10)),
                                     engine::MoveBy::create(SHAKE_STEP, engine::Vec2(-10, 10)), nullptr),
            SHAKES);
        action->runAction(engine::Sequence::create(engine::FadeIn::create(FADE),
                                                   engine::Spawn::create(shake, engine::DelayTime::create(SHAKE_SECONDS),
                                                                         nullptr),
                                                   engine::FadeOut::create(FADE), nullptr));
    }
    // obj fades from 2 s to 3 s, under the brushing picture, which starts its own fade-out at 1 +
    // 2 = 3 s.
    if (obj)
        obj->runAction(engine::Sequence::create(engine::DelayTime::create(SHAKE_SECONDS), engine::FadeOut::create(FADE),
                                                nullptr));
}

void CrocodileMouth::close() {
    if (PlayScreen* screen = playScreen("CrocodileMouth")) {
        screen->addBonusAnimal(ItemManager::CROCODILE, "CrocodileMouth");
        screen->removeObjectLayer(2);
    }
}
