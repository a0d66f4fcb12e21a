#include "Room/Closeup/RainbowDrawer.h"

#include "Manager/ItemManager.h"
#include "Room/Pad/RainbowDrawerBottomInput.h"
#include "Room/Pad/RainbowDrawerCenterInput.h"
#include "Room/Pad/RainbowDrawerTopInput.h"

namespace {
constexpr int BOTTOM_SOLVED = 2023;
}  // namespace

const DrawerChest::Slots RainbowDrawer::SLOTS = {{
    {RainbowDrawerTopInput::CONDITION, 2026, ItemManager::HAMMER, ItemManager::HAMMER,
     []() -> ObjectLayer* { return RainbowDrawerTopInput::create(); }},
    {RainbowDrawerCenterInput::CONDITION, 2022, ItemManager::BRANCH, ItemManager::BRANCH,
     []() -> ObjectLayer* { return RainbowDrawerCenterInput::create(); }},
    {BOTTOM_SOLVED, 2024, ItemManager::RED_REMOTE, ItemManager::RED_REMOTE,
     []() -> ObjectLayer* { return RainbowDrawerBottomInput::create(); }},
}};

bool RainbowDrawer::init() { return initChest(LAYER_NAME, SLOTS, {1, 3, 2}); }

void RainbowDrawer::loadLayer() {
    if (done(RainbowDrawerTopInput::CONDITION) && done(BOTTOM_SOLVED) && done(SHEEP_PAD_SOLVED)) ItemManager::removeItem(ItemManager::BINOCULARS);
    DrawerChest::loadLayer();
}
