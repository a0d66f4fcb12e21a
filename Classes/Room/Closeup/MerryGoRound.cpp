/*
 * Shows one of three pictures of the ride, chosen from the saved stage ids, and cross-fades to the
 * next when a used coin has not yet been matched by a stage. loadLayer() first draws the ride as
 * it was last saved, then starts the move and saves the new stage. A tap on the third stage opens
 * the horse's view in the first playthrough and takes the horse in the second.
 */
#include "Room/Closeup/MerryGoRound.h"

#include "Common/PlayScreen.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/GreenBoxOpener.h"
#include "Room/Closeup/Horse.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void MerryGoRound::setupObjects() {
    stage1 = child(1);
    stage2 = child(2);
    stage3 = child(3);
    carrot = child(Name::CARROT);
    obj = child(Name::OBJ);
    open = child(Name::OPEN);
    mivo = child(Name::MIVO);
    none = child(Name::NONE);
    phone2 = stage2 ? child(stage2, Name::PHONE) : nullptr;
    phone3 = stage3 ? child(stage3, Name::PHONE) : nullptr;
    bindTap(stage3, [this] {
        // loadLayer() shows `phone2` only before the first clear, so its visibility tells the two
        // playthroughs apart.
        if (phone2 && phone2->isVisible())
            showNextLayer(Horse::create());
        else if (!got(ItemManager::HORSE))
            addAnimal();
    });
    bindOpen<GreenBoxOpener>(open);
}

void MerryGoRound::addAnimal() {
    // Input is ignored for as long as the fade, and the horse is counted only when stage 3 has
    // faded out.
    GameManager::getInstance()->beginIgnoringInteractionEvents(TAKE_FADE);
    if (none) none->runAction(engine::FadeIn::create(TAKE_FADE));
    if (stage3)
        stage3->runAction(engine::Sequence::create(engine::FadeOut::create(TAKE_FADE), engine::CallFunc::create([] {
            if (PlayScreen* screen = playScreen("MerryGoRound"))
                screen->addBonusAnimal(ItemManager::HORSE, "MerryGoRound");
        }),
                                                   nullptr));
}

void MerryGoRound::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    const bool coneFed = used(ItemManager::ICE_CONE) && !cleared;
    setOpaque(obj, coneFed);
    setOpaque(carrot, used(ItemManager::CARROT) && !cleared);
    setShown(mivo, coneFed);
    setOpaque(stage1, !done(ProgressManager::MERRY_GO_ROUND_STAGE_2));
    // After a clear, stages 2 and 3 are both done, so the first test fails; the second puts the
    // ride back at stage 2 until STAGE_3_AGAIN is done.
    setOpaque(stage2,
              (done(ProgressManager::MERRY_GO_ROUND_STAGE_2) && !done(ProgressManager::MERRY_GO_ROUND_STAGE_3)) ||
                  (cleared && !done(ProgressManager::MERRY_GO_ROUND_STAGE_3_AGAIN)));
    setOpaque(stage3, (done(ProgressManager::MERRY_GO_ROUND_STAGE_3) && !cleared) ||
                          (!got(ItemManager::HORSE) && done(ProgressManager::MERRY_GO_ROUND_STAGE_3_AGAIN)));
    // Touch follows opacity, so a transparent stage 3 takes no taps.
    setTouchable(stage3, isOpaque(stage3));
    setOpaque(open, done(ProgressManager::GREEN_BOX_OPENED));
    setShown(phone2, !cleared);
    setShown(phone3, !cleared && !used(ItemManager::CARROT));
    setOpaque(none, got(ItemManager::HORSE));

    // Each coin brings the player back here and moves the ride on by one stage.
    const int coins = (used(ItemManager::FIRST_COIN) ? 1 : 0) + (used(ItemManager::SECOND_COIN) ? 1 : 0);
    // One coin with stage 2 undone moves 1 to 2; two coins with stage 3 undone move 2 to 3. The
    // next refresh finds the ids done and moves nothing.
    if (coins == 1 && !done(ProgressManager::MERRY_GO_ROUND_STAGE_2)) {
        moveStage(stage1, stage2);
        // Saved only after the pictures are set above; done earlier, the new stage would be drawn
        // at once with nothing left to fade.
        complete(ProgressManager::MERRY_GO_ROUND_STAGE_2);
    } else if ((coins == 2 && !done(ProgressManager::MERRY_GO_ROUND_STAGE_3)) ||
               (used(ItemManager::AGAIN_COIN) && !done(ProgressManager::MERRY_GO_ROUND_STAGE_3_AGAIN))) {
        moveStage(stage2, stage3);
        // Stage 3 was still transparent when its touch was set above, so it is turned on here.
        setTouchable(stage3, true);
        complete(ProgressManager::MERRY_GO_ROUND_STAGE_3);
        // Left undone in the first playthrough, or the ride would not start from stage 2 in the
        // second.
        if (cleared) complete(ProgressManager::MERRY_GO_ROUND_STAGE_3_AGAIN);
    }
}

void MerryGoRound::moveStage(engine::Widget* from, engine::Widget* to) {
    if (from)
        from->runAction(engine::Sequence::create(engine::DelayTime::create(MOVE_DELAY),
                                                 engine::FadeOut::create(MOVE_FADE), nullptr));
    if (to)
        to->runAction(engine::Sequence::create(engine::DelayTime::create(MOVE_DELAY), engine::FadeIn::create(MOVE_FADE),
                                               nullptr));
    // The tune waits out the same 0.5 s as the fades, so sound and movement start together.
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::NIGHT, 1.0f, MOVE_DELAY);
}
