/*
 * Describes the three drawers as data and passes them to initChest in the base class, which does
 * the work.
 */
#include "Room/Closeup/CrocodileDrawer.h"

#include "Manager/ItemManager.h"
#include "Room/Pad/CrocodileDrawerBottomInput.h"
#include "Room/Pad/CrocodileDrawerCenterInput.h"
#include "Room/Pad/CrocodileDrawerTopInput.h"

// Each row pairs a pad's condition with its items for the two playthroughs; the centre one names
// BANK twice. The functions put off making a pad until they are called.
const DrawerChest::Slots CrocodileDrawer::SLOTS = {{
    {CrocodileDrawerTopInput::CONDITION, 2015, ItemManager::SCREWDRIVER, ItemManager::SECOND_SCREWDRIVER,
     []() -> ObjectLayer* { return CrocodileDrawerTopInput::create(); }},
    {CrocodileDrawerCenterInput::CONDITION, 2011, ItemManager::BANK, ItemManager::BANK,
     []() -> ObjectLayer* { return CrocodileDrawerCenterInput::create(); }},
    {CrocodileDrawerBottomInput::CONDITION, 2013, ItemManager::BINOCULARS, ItemManager::SECOND_BINOCULARS,
     []() -> ObjectLayer* { return CrocodileDrawerBottomInput::create(); }},
}};

bool CrocodileDrawer::init() { return initChest(LAYER_NAME, SLOTS, {3, 2, 1}); }
