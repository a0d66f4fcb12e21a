/*
 * Binds the train and the hamburger to their close-ups and sets the train and its cone from the
 * item records. Before the rail is used the train is transparent, not hidden, so a tap on it still
 * opens its close-up.
 */
#include "Room/Closeup/Tricycle.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Room/Closeup/Hamburger.h"
#include "Room/Closeup/TricycleTrainOpener.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Tricycle::setupObjects() {
    train = child(Name::TRAIN);
    obj = child(Name::OBJ);
    item = child(Name::ITEM);
    bindOpen<TricycleTrainOpener>(train);
    bindOpen<Hamburger>(obj);
}

void Tricycle::loadLayer() {
    setShown(item, !got(ItemManager::CONE) && used(ItemManager::RAIL));
    setOpaque(train, used(ItemManager::RAIL));
}
