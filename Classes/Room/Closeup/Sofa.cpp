/*
 * Acts as a junction: four child widgets each open their own close-up, and the view keeps no state
 * and needs no loadLayer of its own.
 */
#include "Room/Closeup/Sofa.h"

#include "Constants/ObjectConstants.h"
#include "Room/Closeup/PinkBottle.h"
#include "Room/Closeup/Range.h"
#include "Room/Closeup/SofaCar.h"
#include "Room/Closeup/SofaDrawer.h"
#include "Room/Closeup/SofaTrain.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Sofa::setupObjects() {
    bindOpen<SofaTrain>(child(Name::BLUE));
    bindOpen<SofaCar>(child(Name::CAR));
    bindOpen<SofaDrawer>(child(Name::DRAWER));
    bindOpen<Range>(child(Name::RANGE));
}
