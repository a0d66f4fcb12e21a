#include "Manager/ItemManager.h"

#include <unordered_map>

#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/Item.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "engine/Log.h"

namespace {

ItemManager* s_instance = nullptr;
constexpr int FIRST_ITEM = 1001;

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

}  // namespace

ItemManager* ItemManager::getInstance() {
    if (!s_instance) {
        s_instance = create();
        if (s_instance) s_instance->retain();
    }
    return s_instance;
}

void ItemManager::destroyInstanceForTests() {
    if (!s_instance) return;
    ItemManager* old = s_instance;
    s_instance = nullptr;
    old->_items.clear();
    old->release();
}

ItemManager* ItemManager::create() { return engine::createAutoreleased<ItemManager>(); }

bool ItemManager::init() {
    if (!engine::Node::init()) return false;
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return true;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) _items.pushBack(Item::createWithId(id));
    return true;
}

Item* ItemManager::getItem(int type) {
    const long index = static_cast<long>(type) - FIRST_ITEM;
    const std::string id = Vantor::Common::to_string(type);
    if (index >= 0 && index < static_cast<long>(_items.size())) {
        Item* item = _items.at(static_cast<size_t>(index));
        if (item->getId() == id) return item;
    }
    engine::log("Item.csv: item %d is not at its place (%zu rows)", type, _items.size());
    return Item::createWithId(id);
}

std::string ItemManager::getItemFileName(int type) {
    if (type == NONE) return "";
    auto it = pictures().find(type);
    return it == pictures().end() ? "bonus.jpg" : it->second;
}
