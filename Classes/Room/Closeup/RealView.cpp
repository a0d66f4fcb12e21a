/*
 * Gives two pictures of the view, the bottle and the arrow, a closer look of their own.
 */
#include "Room/Closeup/RealView.h"

#include "Constants/ObjectConstants.h"
#include "Room/Closeup/Real.h"
#include "Room/Closeup/RealPinkBottle.h"
#include "engine/Widget.h"

void RealView::setupObjects() {
    bindOpen<RealPinkBottle>(child(ObjectConstants::ObjectName::BOTTLE));
    bindOpen<Real>(child(ObjectConstants::ObjectName::ARROW));
}
