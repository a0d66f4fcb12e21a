/*
 * Draws the bed from progress and plays its opening. loadLayer sets each part from conditions and
 * items, then offers both screw conditions to playOnce; when an opening is due, open() blocks
 * input, fades the parts in and calls loadLayer again to settle the final state.
 */
#include "Room/Closeup/Bed.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/BedBolt.h"
#include "Room/Closeup/BedMoon.h"
#include "Room/Closeup/BedTrain.h"
#include "Room/Closeup/RemoconBlue.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Bed::setupObjects() {
    openPicture = child(Name::OPEN);
    bed = child(Name::BED);
    train = child(Name::TRAIN);
    match = child(Name::MATCH);
    game = child(Name::GAME);
    obj = child(Name::OBJ);
    screw = child(Name::SCREW);
    cat = child(Name::CAT);
    trainCat = train ? child(train, Name::CAT) : nullptr;
    openCat = openPicture ? child(openPicture, Name::CAT) : nullptr;

    bindOpen<BedBolt>(bed);
    bindOpen<BedTrain>(train);
    bindOpen<RemoconBlue>(game);
    bindOpen<BedMoon>(obj);
}

void Bed::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    // Open in this playthrough: opened again, or opened in the first before the clear.
    const bool opened = done(ProgressManager::BED_OPENED_AGAIN) || (!cleared && done(ProgressManager::BED_OPENED));
    const bool catWaits = cleared && !got(ItemManager::CAT);
    setShown(screw, toDo(ProgressManager::BED_SCREW_OUT, ProgressManager::BED_SCREW_OUT_AGAIN));
    setOpaque(openPicture, opened);
    setOpaque(train, opened);
    setTouchable(train, opened);
    // Shows the game again for the second remote: with the first taken, the second playthrough
    // running and the second remote not taken, the left test is false and the right one true.
    setShown(game, !got(ItemManager::BLUE_REMOTE) || (cleared && !got(ItemManager::SECOND_BLUE_REMOTE)));
    setShown(bed, toDo(ProgressManager::BED_OPENED, ProgressManager::BED_OPENED_AGAIN));
    // The match stick has two switches: opacity follows the opening and the pick-up, visibility
    // the playthrough.
    setOpaque(match, !got(ItemManager::MATCH_STICK) && done(ProgressManager::BED_OPENED));
    setShown(match, !cleared);
    setShown(cat, cleared);
    setShown(trainCat, catWaits);
    setShown(openCat, catWaits);

    // Drawn shut still: the opening animates it.
    playOnce(done(ProgressManager::BED_SCREW_OUT), ProgressManager::BED_OPENED, [this] { open(); });
    // The second opening has a condition of its own, so it still plays although BED_OPENED is
    // already done.
    playOnce(done(ProgressManager::BED_SCREW_OUT_AGAIN), ProgressManager::BED_OPENED_AGAIN, [this] { open(); });
}

void Bed::open() {
    GameManager::getInstance()->createTouchBlockLayer(OPEN_BLOCK);
    if (openPicture) openPicture->runAction(engine::FadeIn::create(OPEN_FADE));
    // In the second playthrough this fade goes unseen, since loadLayer has made the match stick
    // invisible.
    if (match)
        match->runAction(engine::Sequence::create(engine::DelayTime::create(TRAIN_DELAY),
                                                  engine::FadeIn::create(OPEN_FADE), nullptr));
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRAIN, 1.0f, TRAIN_SOUND_DELAY);
    // The train's sequence ends at 1.5 + 1 = 2.5 s, as the input block runs out. The reload is
    // needed there: the earlier loadLayer worked with the bed still shut, so it left the train
    // untouchable and the shut bed showing.
    if (train)
        train->runAction(engine::Sequence::create(engine::DelayTime::create(TRAIN_DELAY),
                                                  engine::FadeIn::create(OPEN_FADE),
                                                  engine::CallFunc::create([this] { loadLayer(); }), nullptr));
}
