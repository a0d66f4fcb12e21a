/*
 * Checks the small persistent values that DataManager serves, and the engine::Settings store that
 * holds them under string keys. The tests save through DataManager, then restart or read the store
 * directly, so a value that never left memory is found out. Two of them make file operations fail
 * through the FileUtils fault injector and count the alerts shown to the player. The injector and
 * SaveAlert's told-once state outlive a single call, so those tests put both back at their end.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "../Common/TableTestFixture.h"
#include "Common/SaveAlert.h"
#include "Manager/DataManager.h"
#include "engine/Settings.h"

namespace {

class DataManagerTest : public TableTest {
protected:
    DataManager* data() { return DataManager::getInstance(); }
};

TEST_F(DataManagerTest, FirstLaunchValues) {
    DataManager* d = data();
    EXPECT_TRUE(d->isInitialSetting());
    EXPECT_EQ(d->getBgmVolume(), 100);
    EXPECT_EQ(d->getSeVolume(), 100);
    EXPECT_EQ(d->getTouchCount(), 0);
    EXPECT_EQ(d->getTime(), 0);
    EXPECT_EQ(d->getHintCount(), 0);
    EXPECT_FALSE(d->isShowLineAt());
    EXPECT_FALSE(d->isReview());
    EXPECT_EQ(d->getBackgroundAt(), 0);
    EXPECT_EQ(d->getRecoveryTime(), 0);
    EXPECT_FALSE(d->getKettleFlg());
}

TEST_F(DataManagerTest, ChosenValuesSurviveARestart) {
    // Zero is a real choice and must stay apart from "not set": taken as missing, this volume
    // would come back as 100.
    data()->saveBgmVolume(0);
    data()->saveSeVolume(35);
    data()->saveLineAt();
    restart();
    EXPECT_EQ(data()->getBgmVolume(), 0);
    EXPECT_EQ(data()->getSeVolume(), 35);
    EXPECT_TRUE(data()->isShowLineAt());
}

// A damaged settings file lost the first-launch flag and one volume, and kept the
// other: the kept choice stays, the lost one starts again at 100.
TEST_F(DataManagerTest, AVolumeKeptFromADamagedFileSurvivesTheFirstLaunchStep) {
    // The text breaks off inside a key. "bgm" and "hint" are complete before the break and "se" is
    // nowhere in it, hence 0, 2 and the default 100 below.
    writeFile(saveDir.file(engine::Settings::FILE_NAME), "{\n  \"bgm\": \"0\",\n  \"hint\": \"2\",\n  \"initialSet");
    EXPECT_EQ(data()->getBgmVolume(), 0);
    EXPECT_EQ(data()->getSeVolume(), 100);
    EXPECT_TRUE(data()->isInitialSetting());
    EXPECT_EQ(data()->getHintCount(), 2);
    restart();
    EXPECT_EQ(data()->getBgmVolume(), 0);
    EXPECT_EQ(data()->getSeVolume(), 100);
}

// A settings write that fails tells the player as a failed table save does: once.
TEST_F(DataManagerTest, AFailedSettingsWriteTellsThePlayerOnce) {
    SaveAlert::resetForTests();
    // Brings the instance up while writes still work and before the alerts are counted, so only
    // the saves below can add one.
    data();
    const auto& alerts = engine::Application::getInstance()->getAlerts();
    const size_t before = alerts.size();
    // The result is the errno the operation fails with; 0 lets it go ahead. The path is ignored,
    // so any write fails.
    engine::FileUtils::getInstance()->setFaultInjector([](engine::FileUtils::Operation op, const std::string&) {
        return op == engine::FileUtils::Operation::WRITE ? EROFS : 0;
    });
    data()->saveTime(30);
    data()->saveTouchCount(5);
    ASSERT_EQ(alerts.size(), before + 1);
    EXPECT_EQ(alerts.back().message, SaveAlert::message(EROFS));
    EXPECT_EQ(data()->getTime(), 30);
    engine::FileUtils::getInstance()->setFaultInjector(nullptr);
    // Once writes work again, saving the hint count also brings the time and touch count to disk:
    // both survive the restart although their own writes failed.
    data()->saveHintCount(1);
    restart();
    EXPECT_EQ(data()->getTime(), 30);
    EXPECT_EQ(data()->getTouchCount(), 5);
    SaveAlert::resetForTests();
}

// A settings file that is there and cannot be read at all tells the player once, as
// a failed write does; one damaged in part keeps what it can and tells nothing.
TEST_F(DataManagerTest, ASettingsFileThatCannotBeReadAtAllTellsThePlayerOnce) {
    setLanguage(engine::LanguageType::JAPANESE);
    const auto& alerts = engine::Application::getInstance()->getAlerts();
    const std::string path = saveDir.file(engine::Settings::FILE_NAME);
    const struct {
        const char* name;
        std::string text;
        int readError;
        size_t alerts;
        std::string message;
    } cases[] = {
        {"no permission", "{\n  \"bgm\": \"40\"\n}\n", EACCES, 1,
         "保存したゲームの進み具合を読み込めませんでした。\n\n保存したファイルを読む許可がありません。\n\n"
         "そのファイルの分は最初からになります。ファイルはそのまま残してあります。"},
        {"nothing but junk", std::string("\x7f\x01\xfe junk", 8), 0, 1,
         "保存したゲームの進み具合を読み込めませんでした。\n\n保存したファイルが壊れています。\n\n"
         "そのファイルの分は最初からになります。ファイルはそのまま残してあります。"},
        {"damaged in part", "{\n  \"bgm\": \"40\"\n  \"se\": \"70\"\n}\n", 0, 0, ""},
    };
    for (const auto& c : cases) {
        // The order matters: the old state goes first, then the directory is emptied of what the
        // last case left, and the file and its fault are in place before data() is called again.
        restart();
        SaveAlert::resetForTests();
        for (const auto& entry : std::filesystem::directory_iterator(saveDir.path())) std::filesystem::remove_all(entry);
        writeFile(path, c.text);
        // Holds `c` and `path` by reference, so it must be taken out again before the loop moves
        // on. Only reads of the settings file fail.
        engine::FileUtils::getInstance()->setFaultInjector([&](engine::FileUtils::Operation op, const std::string& p) {
            return op == engine::FileUtils::Operation::READ && p == path ? c.readError : 0;
        });
        const size_t before = alerts.size();
        data();
        // A save after the load must not raise a second alert.
        data()->saveTime(3);
        ASSERT_EQ(alerts.size(), before + c.alerts) << c.name;
        if (c.alerts) {
            EXPECT_EQ(alerts.back().title, "保存データを読み込めません") << c.name;
            EXPECT_EQ(alerts.back().message, c.message) << c.name;
        }
        engine::FileUtils::getInstance()->setFaultInjector(nullptr);
    }
    SaveAlert::resetForTests();
}

TEST_F(DataManagerTest, EachValueLivesUnderItsKey) {
    engine::Settings* store = engine::Settings::getInstance();
    struct IntCase {
        const char* key;
        std::function<void(int)> save;
        std::function<int()> read;
    };
    DataManager* d = data();
    const IntCase ints[] = {
        {"bgm", [d](int v) { d->saveBgmVolume(v); }, [d] { return d->getBgmVolume(); }},
        {"se", [d](int v) { d->saveSeVolume(v); }, [d] { return d->getSeVolume(); }},
        {"touch", [d](int v) { d->saveTouchCount(v); }, [d] { return d->getTouchCount(); }},
        {"time", [d](int v) { d->saveTime(v); }, [d] { return d->getTime(); }},
        {"hint", [d](int v) { d->saveHintCount(v); }, [d] { return d->getHintCount(); }},
        {"recoveryAt", [d](int v) { d->saveRecoveryAt(v); }, [d] { return d->getRecoveryTime(); }},
    };
    // The values differ from key to key (7, 17, 27 and so on), so two entries sharing a key would
    // show. Writing value + 1 straight into the store proves that the getter reads it there and
    // keeps no copy of its own.
    int value = 7;
    for (const IntCase& c : ints) {
        c.save(value);
        EXPECT_EQ(store->getIntegerForKey(c.key), value) << c.key;
        store->setIntegerForKey(c.key, value + 1);
        EXPECT_EQ(c.read(), value + 1) << c.key;
        value += 10;
    }

    d->saveLineAt();
    d->saveReviewFlg();
    d->saveKettleIroriFlg(true);
    EXPECT_TRUE(store->getBoolForKey("line"));
    EXPECT_TRUE(store->getBoolForKey("isReview"));
    EXPECT_TRUE(store->getBoolForKey("flg"));
    store->setBoolForKey("isReview", false);
    EXPECT_FALSE(d->isReview());

    // The clock may move on between this reading and the save, so the stored time is only required
    // not to be earlier.
    const int before = static_cast<int>(TimeManager::getInstance()->getCurrentTimeForInteger());
    d->saveBackgroundAt();
    EXPECT_GE(store->getIntegerForKey("backgroundAt"), before);
    EXPECT_EQ(d->getBackgroundAt(), store->getIntegerForKey("backgroundAt"));
}

}  // namespace
