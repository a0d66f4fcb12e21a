/*
 * Builds a chest of three drawers from one table and leaves their handling to the shared chest
 * code. Each row joins a solved condition and an item with a factory that makes the pad for that
 * drawer.
 */
#include "Room/Closeup/RainbowDrawer.h"

#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Room/Pad/RainbowDrawerBottomInput.h"
#include "Room/Pad/RainbowDrawerCenterInput.h"
#include "Room/Pad/RainbowDrawerTopInput.h"

const DrawerChest::Slots RainbowDrawer::SLOTS = {{
    {ProgressManager::RAINBOW_TOP_SOLVED, 2026, ItemManager::HAMMER, ItemManager::HAMMER,
     []() -> ObjectLayer* { return RainbowDrawerTopInput::create(); }},
    {RainbowDrawerCenterInput::CONDITION, 2022, ItemManager::BRANCH, ItemManager::BRANCH,
     []() -> ObjectLayer* { return RainbowDrawerCenterInput::create(); }},
    {ProgressManager::RAINBOW_BOTTOM_SOLVED, 2024, ItemManager::RED_REMOTE, ItemManager::RED_REMOTE,
     []() -> ObjectLayer* { return RainbowDrawerBottomInput::create(); }},
}};

bool RainbowDrawer::init() { return initChest(LAYER_NAME, SLOTS, {1, 3, 2}); }

// Runs on each load, so once all three locks are solved removeItem is called again with the
// binoculars already gone. SECOND_BINOCULARS is not touched here.
void RainbowDrawer::loadLayer() {
    if (done(ProgressManager::RAINBOW_TOP_SOLVED) && done(ProgressManager::RAINBOW_BOTTOM_SOLVED) &&
        done(ProgressManager::SHEEP_DRAWER_SOLVED))
        ItemManager::removeItem(ItemManager::BINOCULARS);
    DrawerChest::loadLayer();
}
