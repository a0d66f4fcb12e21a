#pragma once
// Typed access to the few values kept in the settings store: volumes, play
// counters and one-time flags. Nothing is cached here; every read asks the store.
#include "engine/Node.h"

class DataManager : public engine::Node {
public:
    static constexpr const char* INITIAL_SETTING = "initialSetting";
    static constexpr const char* BGM = "bgm";
    static constexpr const char* SE = "se";
    static constexpr const char* TOUCH_COUNT = "touch";
    static constexpr const char* TIME = "time";
    static constexpr const char* HINT = "hint";
    static constexpr const char* LINE = "line";
    static constexpr const char* IS_REVIEW = "isReview";
    static constexpr const char* BACKGROUND_AT = "backgroundAt";
    static constexpr const char* RECOVERY_AT = "recoveryAt";
    static constexpr const char* KETTLE_ON_IRORI = "flg";

    static DataManager* getInstance();
    static DataManager* create();
    bool init() override;

    // First launch only: the flag, then each volume the store lacks at 100.
    void initialSetting();
    bool isInitialSetting() const;

    void saveBgmVolume(int volume);
    int getBgmVolume() const;
    void saveSeVolume(int volume);
    int getSeVolume() const;
    void saveTouchCount(int count);
    int getTouchCount() const;
    void saveTime(int seconds);
    int getTime() const;
    void saveHintCount(int count);
    int getHintCount() const;
    void saveLineAt();
    bool isShowLineAt() const;
    void saveReviewFlg();
    bool isReview() const;
    void saveBackgroundAt();
    int getBackgroundAt() const;
    void saveRecoveryAt(int seconds);
    int getRecoveryTime() const;
    void saveKettleIroriFlg(bool on);
    bool getKettleFlg() const;

    // For tests only: the next getInstance() makes a new instance and runs the
    // first-launch step again against whatever the store holds.
    static void destroyInstanceForTests();
};
