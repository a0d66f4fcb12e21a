/*
 * Links four pictures of the curry corner to their close-ups. It has no loadLayer() of its own, so
 * these links do not depend on progress.
 */
#include "Room/Closeup/CurryView.h"

#include "Constants/ObjectConstants.h"
#include "Room/Closeup/Curry.h"
#include "Room/Closeup/CurryDrawer.h"
#include "Room/Closeup/CurryRainbow.h"
#include "Room/Closeup/CurryTrain.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void CurryView::setupObjects() {
    bindOpen<Curry>(child(Name::OBJ));
    bindOpen<CurryRainbow>(child(Name::WINDOW));
    bindOpen<CurryDrawer>(child(Name::DRAWER));
    bindOpen<CurryTrain>(child(Name::TRAIN));
}
