#include "Room/Closeup/RocketCarrot.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

// Makes the carrot picture the thing tapped to collect item 1005.
void RocketCarrot::setupObjects() { setItemEvent(CARROT, child(ObjectConstants::ObjectName::ITEM)); }
