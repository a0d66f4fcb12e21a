/*
 * Hands the match stick and the cat to the inherited pick-up and bonus binders.
 */
#include "Room/Closeup/BedTrain.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

void BedTrain::setupObjects() {
    setItemEvent(MATCH_STICK, child(ObjectConstants::ObjectName::OBJ));
    setBonusGameItem(CAT, child(ObjectConstants::ObjectName::BONUS));
}
