#include "Room/Closeup/RemoconBlue.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

// One widget serves both playthroughs, each with its own item id.
void RemoconBlue::setupObjects() { bindPickUp(child(ObjectConstants::ObjectName::OBJ), BLUE_REMOTE, SECOND_BLUE_REMOTE); }
