/*
 * Fills in the table that DrawerChest works from, one row per drawer from top to bottom, each with
 * a factory that creates its pad only when needed.
 */
#include "Room/Closeup/CrocodileDrawer.h"

#include "Room/Pad/CrocodileDrawerBottomInput.h"
#include "Room/Pad/CrocodileDrawerCenterInput.h"
#include "Room/Pad/CrocodileDrawerTopInput.h"

// The centre row gives 1017 twice, so that drawer has no separate second item.
const DrawerChest::Slots CrocodileDrawer::SLOTS = {{
    {CrocodileDrawerTopInput::CONDITION, 2015, 1016, 1034,
     []() -> ObjectLayer* { return CrocodileDrawerTopInput::create(); }},
    {CrocodileDrawerCenterInput::CONDITION, 2011, 1017, 1017,
     []() -> ObjectLayer* { return CrocodileDrawerCenterInput::create(); }},
    {CrocodileDrawerBottomInput::CONDITION, 2013, 1018, 1027,
     []() -> ObjectLayer* { return CrocodileDrawerBottomInput::create(); }},
}};

bool CrocodileDrawer::init() { return initChest(LAYER_NAME, SLOTS, {3, 2, 1}); }
