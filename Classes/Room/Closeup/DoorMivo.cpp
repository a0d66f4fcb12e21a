/*
 * Ties one picture to the playthrough; the view has no other logic.
 */
#include "Room/Closeup/DoorMivo.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

void DoorMivo::setupObjects() { setShown(child(ObjectConstants::ObjectName::ESCAPE), isSecondPlaythrough()); }
