/*
 * Burns the fuse when the close-up is tapped with the match selected. fire() spends the match at
 * once, starts the fade and the sparks side by side, and hands the ending to timers, the last of
 * which calls close().
 */
#include "Room/Closeup/FuseFloor.h"

#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Widget.h"

namespace {

const engine::Vec2 SPARK_AT(212, 228);

}  // namespace

void FuseFloor::setupObjects() {
    obj = child(ObjectConstants::ObjectName::OBJ);
    bindTap(front(), [this] {
        if (ItemManager::getCurrentItemType() == ItemManager::MATCH) fire();
    });
}

void FuseFloor::fire() {
    // Longer than the 2 s burn, so no tap comes in before close() sets its own block.
    GameManager::getInstance()->beginIgnoringInteractionEvents(FIRE_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::FUSE, 1.0f);
    ItemManager::removeItem(ItemManager::MATCH);
    // The wait of 1 s and the fade of 1 s end together with the burn at 2 s.
    if (obj)
        obj->runAction(engine::Sequence::create(engine::DelayTime::create(FUSE_DELAY),
                                                engine::FadeOut::create(FUSE_FADE), nullptr));
    engine::ParticleSystem* sparks = engine::ParticleSystem::create(Constants::Particle::FUSE);
    if (sparks) {
        sparks->resetSystem();
        sparks->setPosition(SPARK_AT);
        sparks->setScale(SPARK_SCALE);
        front()->addChild(sparks, SPARK_Z);
        runAfter(SPARK_SECONDS, [sparks] { sparks->stopSystem(); });
    } else {
        engine::log("FuseFloor: no sparks from \"%s\"", Constants::Particle::FUSE);
    }
    // The sparks must go after their stop at 1 s, which uses the same pointer; `sparks` is null
    // here when the effect could not be made.
    runAfter(BURN_SECONDS, [this, sparks] {
        if (sparks) sparks->removeFromParent();
        close();
    });
}

void FuseFloor::close() { leaveAfter(LEAVE_BLOCK); }
