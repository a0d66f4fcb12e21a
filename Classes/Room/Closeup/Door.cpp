/*
 * Draws the exit door from saved progress and runs its two timed scenes, the unlock and the
 * escape. Each refresh picks the pictures and swatch colours, then starts the unlock if the pad
 * has been solved and DOOR_OPENED is not done yet. Taps read the opacity of `open` as the door's
 * state, and a fully opaque door in the first playthrough leads to escape().
 */
#include "Room/Closeup/Door.h"

#include "Common/BaseLayer.h"
#include "Constants/ObjectConstants.h"
#include "Common/PlayScreen.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "Room/Closeup/DoorMivo.h"
#include "Room/Pad/DoorInput.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Door::setupObjects() {
    input = child(Name::INPUT);
    open = child(Name::OPEN);
    obj = child(Name::OBJ);
    car = child(Name::CAR);
    escapePicture = child(Name::ESCAPE);
    bindOpen<DoorInput>(input);
    bindOpen<DoorMivo>(obj);
}

void Door::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    const bool solved = done(DoorInput::CONDITION);
    // Using the cone swaps `obj` for the pad in the first playthrough; after a clear `obj` shows
    // whatever the cone's state.
    setShown(input, used(ItemManager::ICE_CONE) && !done(DOOR_OPENED));
    setShown(obj, !used(ItemManager::ICE_CONE) || cleared);
    setShown(car, !done(ProgressManager::RED_REMOTE_USED));
    setShown(open, solved);
    setShown(escapePicture, cleared);

    // The door shows what is dialled into its pad, and the answer once it is solved.
    if (solved)
        tintSwatches(front(), DoorInput::CORRECT_COLOR_TYPES, &DoorInput::getColor);
    else
        tintSwatches(front(), DoorInput::currentColorTypes, &DoorInput::getColor);

    // The one-shot unlock, on the first refresh after the pad is solved.
    if (playOnce(solved, DOOR_OPENED, [] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN_OLD, 1.0f);
        }, UNLOCK_SOUND_DELAY)) {
        // The block covers the whole fade, 1 s of delay plus 2 s of fading, so no tap meets a
        // half-opaque door.
        GameManager::getInstance()->createTouchBlockLayer(UNLOCK_BLOCK);
        // DOOR_OPENED was not done when the pad's visibility was set above, so this pass has to
        // hide it here.
        setShown(input, false);
        if (open)
            open->runAction(engine::Sequence::create(engine::DelayTime::create(UNLOCK_FADE_DELAY),
                                                     engine::FadeIn::create(UNLOCK_FADE), nullptr));
    }
}

void Door::setupDoor() {
    bindTap(open, [this] {
        const bool cleared = isSecondPlaythrough();
        if (open->getOpacity() == 255 && !cleared) {
            escape();
        } else if (done(DoorInput::CONDITION) && !(escapePicture && escapePicture->isVisible())) {
            // Drawn shut again at every visit: the first tap opens it.
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_OPEN, 1.0f);
            // The short block keeps a quick double tap from opening the door and escaping at once.
            GameManager::getInstance()->beginIgnoringInteractionEvents(REOPEN_BLOCK);
            open->setOpacity(255);
            setTouchable(open, !cleared);
        }
    });
}

void Door::escape() {
    // Given no duration, this block is ended by the callback below, once the clear scene has been
    // requested.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    NativeLauncher::hideFooterBanner();
    NativeLauncher::hideHeaderBanner();
    front()->runAction(engine::ScaleTo::create(ESCAPE_SECONDS, ESCAPE_ZOOM));
    BaseLayer* white = BaseLayer::create(engine::Color4B(255, 255, 255, 255));
    SoundManager::getInstance()->stopMusic(ESCAPE_SECONDS);
    white->setOpacity(0);
    // White is full after 1 + 4 = 5 s, together with the end of the zoom and of the music's fade.
    white->runAction(engine::Sequence::create(
        engine::DelayTime::create(WHITE_DELAY), engine::FadeIn::create(WHITE_FADE), engine::CallFunc::create([] {
            if (PlayScreen* game = playScreen("Door::escape")) game->save();
            SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR, CLEAR_FADE);
            GameManager::getInstance()->endIgnoringInteractionEvents();
        }),
        nullptr));
    // A child of the scene and not of the view, so the zoom does not scale it.
    if (engine::Node* scene = SceneManager::getInstance()->getCurrentScene())
        scene->addChild(white);
    else
        engine::log("Door: no current scene to turn white");
}
