/*
 * Passes typed reads and writes straight to the settings store under the keys of the header.
 * init() prepares the store in a fixed order: failure reports are hooked up, a lost settings file
 * is reported, then the first-launch values are written. The getters give no default of their own,
 * so a missing key is answered by the store.
 */
#include "Manager/DataManager.h"

#include "Common/SaveAlert.h"
#include "Common/SharedInstance.h"
#include "Manager/TimeManager.h"
#include "engine/Settings.h"

namespace {
engine::Settings* store() { return engine::Settings::getInstance(); }
}  // namespace

DataManager* DataManager::getInstance() { return SharedInstance<DataManager>::get(); }

void DataManager::destroyInstanceForTests() { SharedInstance<DataManager>::drop(); }

DataManager* DataManager::create() { return engine::createAutoreleased<DataManager>(); }

bool DataManager::init() {
    if (!engine::Node::init()) return false;
    // Set before initialSetting(), so that a failure of its first writes already reaches the
    // player. The lambda captures nothing and stays valid after this manager is dropped.
    store()->setWriteFailureHandler([](int error) { SaveAlert::report(error); });
    if (const std::optional<int>& lost = store()->getLostFile()) SaveAlert::reportUnreadable(*lost);
    initialSetting();
    return true;
}

void DataManager::initialSetting() {
    // Later launches stop here, so volumes the player has changed are not looked at again.
    if (isInitialSetting()) return;
    store()->setBoolForKey(INITIAL_SETTING, true);
    // A damaged store can lose the flag and keep a volume: the player's choice stays.
    if (store()->getIntegerForKey(SE, -1) < 0) saveSeVolume(100);
    // The default -1 marks a missing volume. A stored 0, which is silence, is not below 0 and
    // stays; a missing key reads as -1 and becomes 100.
    if (store()->getIntegerForKey(BGM, -1) < 0) saveBgmVolume(100);
}

bool DataManager::isInitialSetting() const { return store()->getBoolForKey(INITIAL_SETTING); }

void DataManager::saveBgmVolume(int volume) { store()->setIntegerForKey(BGM, volume); }
int DataManager::getBgmVolume() const { return store()->getIntegerForKey(BGM); }
void DataManager::saveSeVolume(int volume) { store()->setIntegerForKey(SE, volume); }
int DataManager::getSeVolume() const { return store()->getIntegerForKey(SE); }
void DataManager::saveTouchCount(int count) { store()->setIntegerForKey(TOUCH_COUNT, count); }
int DataManager::getTouchCount() const { return store()->getIntegerForKey(TOUCH_COUNT); }
void DataManager::saveTime(int seconds) { store()->setIntegerForKey(TIME, seconds); }
int DataManager::getTime() const { return store()->getIntegerForKey(TIME); }
void DataManager::saveHintCount(int count) { store()->setIntegerForKey(HINT, count); }
int DataManager::getHintCount() const { return store()->getIntegerForKey(HINT); }
// One-way, like saveReviewFlg(): it writes only true, and no method here takes the flag back.
void DataManager::saveLineAt() { store()->setBoolForKey(LINE, true); }
bool DataManager::isShowLineAt() const { return store()->getBoolForKey(LINE); }
void DataManager::saveReviewFlg() { store()->setBoolForKey(IS_REVIEW, true); }
bool DataManager::isReview() const { return store()->getBoolForKey(IS_REVIEW); }

// Stamps the moment of the call from TimeManager, whereas saveRecoveryAt() stores the number its
// caller worked out.
void DataManager::saveBackgroundAt() {
    store()->setIntegerForKey(BACKGROUND_AT, static_cast<int>(TimeManager::getInstance()->getCurrentTimeForInteger()));
}
int DataManager::getBackgroundAt() const { return store()->getIntegerForKey(BACKGROUND_AT); }
void DataManager::saveRecoveryAt(int seconds) { store()->setIntegerForKey(RECOVERY_AT, seconds); }
// Gives back the number saveRecoveryAt() stored, as it was; nothing is subtracted to make a
// remaining time.
int DataManager::getRecoveryTime() const { return store()->getIntegerForKey(RECOVERY_AT); }
// The text in the store is "flg". The constant may be renamed freely, but changing its text would
// leave values already saved under the old key unread.
void DataManager::saveKettleIroriFlg(bool on) { store()->setBoolForKey(KETTLE_ON_IRORI, on); }
bool DataManager::getKettleFlg() const { return store()->getBoolForKey(KETTLE_ON_IRORI); }
