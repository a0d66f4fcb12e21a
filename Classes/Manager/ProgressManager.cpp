/*
 * Tracks puzzle progress as flags in the hint, item and condition tables, plus two fusuma values
 * kept as plain members. Conditions are reached through records loaded once in init, while getHint
 * reads the hint table on each call and tests items, conditions and other hints to pick the one to
 * offer. provideIncentive opens that hint and passes it to a card factory, which has to be set
 * beforehand for a card to appear. The two resets write "0" straight into the tables and save once
 * after the last change.
 */
#include "Manager/ProgressManager.h"

#include "Common/Common.h"
#include "Common/Condition.h"
#include "Common/CsvData.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "Common/NewGameReset.h"
#include "Common/SharedInstance.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/DataManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "engine/Log.h"

namespace Common = Vantor::Common;

namespace {

// Above the message box (100), below the memo pad (200).
constexpr int HINT_CARD_Z = 120;

// File-level and not a member, so it survives destroyInstanceForTests. While it is null, hints
// still open but no card is shown.
ProgressManager::HintCardFactory s_hintCardFactory = nullptr;

// Both flags of an item row back to "0": got first, then used.
void clearItem(CsvData* items, const std::string& id) {
    items->setValue(id, CsvConstants::Keys::Item::IS_GET, "0");
    items->setValue(id, CsvConstants::Keys::Item::IS_USE, "0");
}

}  // namespace

ProgressManager* ProgressManager::getInstance() { return SharedInstance<ProgressManager>::get(); }

void ProgressManager::destroyInstanceForTests() { SharedInstance<ProgressManager>::drop(); }

ProgressManager* ProgressManager::create() { return engine::createAutoreleased<ProgressManager>(); }

bool ProgressManager::init() {
    if (!engine::Node::init()) return false;
    _conditions.load();
    return true;
}

Condition* ProgressManager::getCondition(int type) { return _conditions.at(type); }

void ProgressManager::complateCondition(int type) {
    if (Condition* condition = getCondition(type)) condition->complate();
    CsvManager::getInstance()->saveAll();
}

bool ProgressManager::isCleared() {
    Condition* cleared = getInstance()->getCondition(CLEARED);
    return cleared && cleared->isComplate();
}

Hint* ProgressManager::getHint() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::HINT);
    std::vector<std::string> ids;
    if (table) ids = table->getValues(CsvConstants::Keys::ID);
    // A missing table and one without rows both end here, so the loop below has at least one id to
    // try.
    if (ids.empty()) {
        engine::log("%s: the hint table has no hints", table ? table->getFileName().c_str() : "Hint.csv");
        return Hint::createWithId("");
    }

    Hint* hint = nullptr;
    for (const std::string& hintId : ids) {
        hint = Hint::createWithId(hintId);
        if (!hint) continue;
        const std::vector<std::string> conditionIds = hint->getConditionIds();
        const std::vector<std::string> conditionKeys = hint->getConditionKeys();
        bool met = false;
        // One met id is enough to pass over a hint, so the loop stops at the first. A hint with no
        // condition ids counts as unmet and is returned at once.
        for (size_t i = 0; i < conditionIds.size() && !met; ++i) {
            // A key list shorter than its id list reads the missing key as empty.
            const std::string key = i < conditionKeys.size() ? conditionKeys[i] : std::string();
            const int n = Common::stoi(conditionIds[i]);
            // The number picks the kind of record: 1027 is an item, 2031 a condition, 3001 a hint.
            // For an item, only the IS_GET key asks whether it was got; another key, or a missing
            // one, asks whether it was used.
            if (n <= 1999) {
                Item* item = Item::createWithId(Common::to_string(n));
                met = key == CsvConstants::Keys::Item::IS_GET ? item->isGet() : item->isUse();
            } else if (n <= 2999) {
                met = Condition::createWithId(Common::to_string(n))->isComplate();
            } else {
                met = Hint::createWithId(Common::to_string(n))->isOpen();
            }
        }
        if (!met) return hint;
    }
    return hint;
}

void ProgressManager::setHintCardFactory(HintCardFactory factory) { s_hintCardFactory = factory; }

void ProgressManager::provideIncentive() {
    Hint* hint = getHint();
    // Opened before the scene and the factory are looked at, so the hint is open and saved even
    // when no card can be shown.
    hint->releaseHint();
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("Hint %s is open, but there is no scene to show its card on", hint->getId().c_str());
    } else if (!s_hintCardFactory) {
        engine::log("Hint %s is open, but no hint card was given at start-up", hint->getId().c_str());
    } else if (engine::Node* card = s_hintCardFactory(hint)) {
        scene->addChild(card, HINT_CARD_Z);
    }
    CsvManager::getInstance()->saveAll();
}

void ProgressManager::resetFusuma() { _fusumaValues = {100, 200}; }

void ProgressManager::resetAllData() {
    ++newGameGeneration;
    resetFusuma();

    // The lock pads', the phone's and the remotes' entered values.
    NewGameReset::runAll();

    // These counters are kept by DataManager, outside the three tables cleared below, so they need
    // their own reset.
    DataManager* settings = DataManager::getInstance();
    settings->saveTime(0);
    settings->saveTouchCount(0);
    settings->saveHintCount(0);

    CsvManager* tables = CsvManager::getInstance();
    CsvData* hints = tables->getCsvData(CsvConstants::FileName::HINT);
    CsvData* items = tables->getCsvData(CsvConstants::FileName::ITEM);
    CsvData* conditions = tables->getCsvData(CsvConstants::FileName::CONDITION);
    if (hints) {
        for (const std::string& id : hints->getValues(CsvConstants::Keys::ID)) {
            hints->setValue(id, CsvConstants::Keys::Hint::IS_OPEN, "0");
        }
    }
    if (items) {
        for (const std::string& id : items->getValues(CsvConstants::Keys::ID)) clearItem(items, id);
    }
    if (conditions) {
        for (const std::string& id : conditions->getValues(CsvConstants::Keys::ID)) {
            conditions->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "0");
        }
    }
    tables->saveAll();

    for (CsvData* table : {hints, items, conditions}) {
        if (table) table->output();
    }
}

// Unlike resetAllData, this leaves the hint table, the play counters and newGameGeneration alone,
// so opened hints stay open.
void ProgressManager::resetGingerBread() {
    resetFusuma();

    CsvManager* tables = CsvManager::getInstance();
    CsvData* items = tables->getCsvData(CsvConstants::FileName::ITEM);
    CsvData* conditions = tables->getCsvData(CsvConstants::FileName::CONDITION);
    std::vector<std::string> itemIds;
    if (items) itemIds = items->getValues(CsvConstants::Keys::ID);

    for (const std::string& id : itemIds) {
        if (Common::stoi(id) > ItemManager::BONUS_ANIMALS_ABOVE) clearItem(items, id);
    }
    if (conditions) {
        for (const std::string& id : conditions->getValues(CsvConstants::Keys::ID)) {
            // 2100 itself is kept. BED_OPENED_AGAIN (2101) is cleared, while CLEARED (2002) stays,
            // so the second playthrough remains on.
            if (Common::stoi(id) > 2100) conditions->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, "0");
        }
    }
    for (const std::string& id : itemIds) {
        const int n = Common::stoi(id);
        if (n >= 1027 && n <= 1034) clearItem(items, id);
    }
    tables->saveAll();
}

// Type 1 sits at index 0 and type 2 at index 1. An unknown type gets its bare base, type * 100,
// which getFusumaFlg subtracts to 0, so its bits read as clear.
int ProgressManager::fusumaValue(int type) const {
    if (type != FUSUMA_1 && type != FUSUMA_2) {
        engine::log("fusuma %d does not exist", type);
        return type * 100;
    }
    return _fusumaValues[static_cast<size_t>(type - 1)];
}

std::string ProgressManager::getFusumaFileName(int type) const {
    const std::string name = "fusuma" + Common::to_string(fusumaValue(type)) + ".png";
    engine::log("%s", name.c_str());
    return name;
}

// Replaces the whole set of bits instead of adding to it: type 2 with bits 5 stores 205, and a
// later call with bits 1 stores 201, for which getFusumaFileName gives "fusuma201.png".
void ProgressManager::setFusumaValue(int type, int bits) {
    if (type != FUSUMA_1 && type != FUSUMA_2) {
        engine::log("fusuma %d does not exist", type);
        return;
    }
    _fusumaValues[static_cast<size_t>(type - 1)] = type * 100 + bits;
}

// Takes the base off before testing: 205 for type 2 leaves 5, binary 101, so bits 0 and 2 are set
// and bit 1 is not. The range check keeps the shift off the sign bit of a 32-bit int and rules out
// negative shifts, which are undefined.
bool ProgressManager::getFusumaFlg(int type, int bit) const {
    if (bit < 0 || bit > 30) return false;
    return ((fusumaValue(type) - type * 100) >> bit & 1) == 1;
}
