/*
 * Holds the item records, names each item's picture and relays item calls to the bar of the
 * running play screen. The records belong to the instance and are loaded in init(), while the
 * picture and bar calls are static and need no instance. Each bar call goes through itemBar(), so
 * no bar pointer is kept from one play screen to the next.
 */
#include "Manager/ItemManager.h"

#include <unordered_map>

#include "Common/Item.h"
#include "Common/ItemBar.h"
#include "Common/PlayScreen.h"
#include "Common/SharedInstance.h"

namespace {

// Built on the first call and shared afterwards. Pictures are not unique: 1009, 1010 and 1032 all
// give "Coin.jpg", so an item cannot be told from its file name.
const std::unordered_map<int, const char*>& pictures() {
    static const std::unordered_map<int, const char*> table = {
        {1001, "Key.jpg"},         {1002, "MatchStick.jpg"},     {1003, "MatchBox.jpg"},
        {1004, "Match.jpg"},       {1005, "Carrot.jpg"},         {1006, "Cable_item.jpg"},
        {1007, "Phone_item.jpg"},  {1008, "PhoneCable.jpg"},     {1009, "Coin.jpg"},
        {1010, "Coin.jpg"},        {1011, "Branch.jpg"},         {1012, "IceCatcher.jpg"},
        {1013, "Cone.jpg"},        {1014, "Ice.jpg"},            {1015, "IceCone.jpg"},
        {1016, "Driver.jpg"},      {1017, "Bank.jpg"},           {1018, "Binoculars.jpg"},
        {1019, "Line.jpg"},        {1020, "HairClipper.jpg"},    {1021, "Hammer.jpg"},
        {1022, "RemoconRed.jpg"},  {1023, "RemoconBlue.jpg"},    {1024, "Battery.jpg"},
        {1025, "Battery.jpg"},     {1026, "Battery2.jpg"},       {1027, "Binoculars.jpg"},
        {1028, "HairClipper.jpg"}, {1029, "RemoconBlue.jpg"},    {1030, "Battery2.jpg"},
        {1031, "Toothbrush.jpg"},  {1032, "Coin.jpg"},           {1033, "IceCone2.jpg"},
        {1034, "Driver.jpg"},
        {1101, "Sheep_item.jpg"},  {1102, "Horse_item.jpg"},     {1103, "Squirrel_item.jpg"},
        {1104, "Whale_item.jpg"},  {1105, "Giraffe_item.jpg"},   {1106, "Rabbit_item.jpg"},
        {1107, "Cat_item.jpg"},    {1108, "Crocodile_item.jpg"},
    };
    return table;
}

// The current play screen's bar, as the calls reach it; null with no play screen.
ItemBar* itemBar() {
    PlayScreen* game = PlayScreen::running();
    return game ? game->getItemBar() : nullptr;
}

}  // namespace

ItemManager* ItemManager::getInstance() { return SharedInstance<ItemManager>::get(); }

void ItemManager::destroyInstanceForTests() { SharedInstance<ItemManager>::drop(); }

ItemManager* ItemManager::create() { return engine::createAutoreleased<ItemManager>(); }

bool ItemManager::init() {
    if (!engine::Node::init()) return false;
    // Must come before the first getItem(), which reads from this list; getInstance() callers get
    // it already loaded.
    _items.load();
    return true;
}

Item* ItemManager::getItem(int type) { return _items.at(type); }

std::string ItemManager::getItemFileName(int type) {
    if (type == NONE) return "";
    auto it = pictures().find(type);
    // An id without an entry still gets a picture: 1103 gives "Squirrel_item.jpg", while 1035
    // falls back to "bonus.jpg". Only NONE gives an empty name, so a forgotten entry shows up as
    // the bonus picture and not as an error.
    return it == pictures().end() ? "bonus.jpg" : it->second;
}

// Asks the play screen for the layer itself, where the calls below use its ItemBar.
ItemListLayer* ItemManager::getItemListLayer() {
    PlayScreen* game = PlayScreen::running();
    return game ? game->getItemListLayer() : nullptr;
}

void ItemManager::addItem(int type) {
    if (ItemBar* bar = itemBar()) bar->addItem(type, true);
}

void ItemManager::removeItem(int type) {
    if (ItemBar* bar = itemBar()) bar->removeItem(type, true);
}

void ItemManager::removeForItemListLayer(int type) {
    // The false is the whole difference from removeItem(): the bar empties the slot but leaves the
    // item's record alone, so the item does not count as used.
    if (ItemBar* bar = itemBar()) bar->removeItem(type, false);
}

void ItemManager::setVisible(int type, bool visible) {
    if (ItemBar* bar = itemBar()) bar->setVisible(type, visible);
}

int ItemManager::getCurrentItemType() {
    ItemBar* bar = itemBar();
    // NONE covers both no selection and no play screen; a caller that must tell them apart has to
    // check getItemListLayer().
    return bar ? bar->getCurrentItemType() : NONE;
}

int ItemManager::getCurrentItemCount() {
    ItemBar* bar = itemBar();
    // Likewise, 0 can mean an empty bar or no bar at all.
    return bar ? bar->getCurrentItemCount() : 0;
}

void ItemManager::showItemViewLayer(int type) {
    if (ItemBar* bar = itemBar()) bar->showItemViewLayer(type);
}

void ItemManager::closeItemViewLayer() {
    if (ItemBar* bar = itemBar()) bar->closeItemViewLayer();
}

void ItemManager::loadTexture() {
    if (ItemBar* bar = itemBar()) bar->loadTexture();
}

engine::Vec2 ItemManager::getItemPosition(int type) {
    ItemBar* bar = itemBar();
    // The default Vec2 is the same (0, 0) the bar gives for an item in no slot, so this result
    // alone does not prove the item is held.
    return bar ? bar->getItemPosition(type) : engine::Vec2();
}
