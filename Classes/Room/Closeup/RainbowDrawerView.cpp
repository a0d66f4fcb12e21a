/*
 * Opens the chest from DRAWER and the toy television from STAR, with no condition on either.
 */
#include "Room/Closeup/RainbowDrawerView.h"

#include "Constants/ObjectConstants.h"
#include "Room/Closeup/RainbowDrawer.h"
#include "Room/Closeup/TvRainbow.h"
#include "engine/Widget.h"

void RainbowDrawerView::setupObjects() {
    bindOpen<RainbowDrawer>(child(ObjectConstants::ObjectName::DRAWER));
    bindOpen<TvRainbow>(child(ObjectConstants::ObjectName::STAR));
}
