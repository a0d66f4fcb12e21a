#include "Room/Closeup/SheepCoin.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

// One coin widget stands for a different item id in each playthrough.
void SheepCoin::setupObjects() { bindPickUp(child(ObjectConstants::ObjectName::OBJ), COIN, SECOND_COIN); }
