/*
 * Lays the rail on a tap while it is the selected item, then brings in the train and the cone.
 * layRail() animates their arrival; loadLayer() sets both at once from the item records.
 */
#include "Room/Closeup/TricycleTrain.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/Tricycle.h"
#include "Room/Closeup/TricycleTrainOpener.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void TricycleTrain::setupObjects() {
    train = child(Name::TRAIN);
    obj = child(Name::OBJ);
    item = child(Name::ITEM);
    bindTap(front(), [this] {
        if (selectedItem({ItemManager::RAIL})) layRail();
    });
    if (item) setItemEvent(ItemManager::CONE, item);
}

void TricycleTrain::layRail() {
    ItemManager::removeItem(ItemManager::RAIL);
    // The 2 s cover the train's 1 s delay and 1 s fade, so the cone cannot be taken half drawn.
    GameManager::getInstance()->beginIgnoringInteractionEvents(RAIL_IGNORE);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::TRAIN, 1.0f, TRAIN_DELAY);
    if (obj) obj->runAction(engine::FadeIn::create(FADE));
    for (engine::Widget* arriving : {train, item})
        if (arriving)
            arriving->runAction(engine::Sequence::create(engine::DelayTime::create(TRAIN_DELAY),
                                                         engine::FadeIn::create(FADE), nullptr));
    // loadLayer() left the cone hidden as well as transparent; without this its fade would run
    // unseen.
    setShown(item, true);
}

void TricycleTrain::loadLayer() {
    setOpaque(item, !got(ItemManager::CONE) && used(ItemManager::RAIL));
    // Hidden as well as transparent, the cone cannot be tapped before it arrives or after it is
    // taken.
    setShown(item, isOpaque(item));
    setOpaque(train, used(ItemManager::RAIL));
}

ObjectLayer* TricycleTrainOpener::create() { return TricycleTrain::create(); }
