/*
 * Checks the texts the player sees when saving fails and that the alert appears once per process
 * life. The fixture clears the alert's once-only state around each test, on top of the fresh game
 * state from its base, so the tests can run in any order.
 */
#include "Common/SaveAlert.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "TableTestFixture.h"
#include "engine/Application.h"

namespace {

class SaveAlertTest : public TableTest {
protected:
    void SetUp() override {
        TableTest::SetUp();
        SaveAlert::resetForTests();
    }
    // Runs in the reverse order of SetUp: the alert state goes first, while the base's managers
    // and language are still in place.
    void TearDown() override {
        SaveAlert::resetForTests();
        TableTest::TearDown();
    }
};

TEST_F(SaveAlertTest, TheReasonInTheDeviceLanguage) {
    const struct {
        engine::LanguageType language;
        int error;
        const char* title;
        std::string message;
    } cases[] = {
        {engine::LanguageType::JAPANESE, ENOSPC, "データを保存できません",
         "ゲームの進み具合を保存できませんでした。\n\n端末の空き容量が足りません。\n\n"
         "このまま遊べます。次に保存するときにもう一度試します。"},
        {engine::LanguageType::ENGLISH, ENOSPC, "Progress cannot be saved",
         "Your progress could not be saved.\n\nThe device storage is full.\n\n"
         "You can keep playing; the game tries again at the next save."},
        {engine::LanguageType::KOREAN, EROFS, "Progress cannot be saved",
         "Your progress could not be saved.\n\nThe save folder cannot be written to.\n\n"
         "You can keep playing; the game tries again at the next save."},
        {engine::LanguageType::JAPANESE, EACCES, "データを保存できません",
         "ゲームの進み具合を保存できませんでした。\n\n保存先に書き込むことができません。\n\n"
         "このまま遊べます。次に保存するときにもう一度試します。"},
        {engine::LanguageType::ENGLISH, EIO, "Progress cannot be saved",
         "Your progress could not be saved.\n\nWriting to the save folder failed. (Input/output error)\n\n"
         "You can keep playing; the game tries again at the next save."},
    };
    // Korean expects the English text, and EROFS and EACCES share one reason. EIO has no reason of
    // its own here, so the system's error text follows in brackets.
    for (const auto& c : cases) {
        setLanguage(c.language);
        EXPECT_EQ(SaveAlert::title(), c.title) << c.error;
        EXPECT_EQ(SaveAlert::message(c.error), c.message) << c.error;
    }
}

TEST_F(SaveAlertTest, ShownOncePerProcessLife) {
    // Held by reference, so the later size checks see alerts added after this line.
    const auto& alerts = engine::Application::getInstance()->getAlerts();
    const size_t before = alerts.size();
    SaveAlert::report(ENOSPC);
    SaveAlert::report(EIO);
    ASSERT_EQ(alerts.size(), before + 1);
    EXPECT_EQ(alerts.back().title, SaveAlert::title());
    // The first error wins: after ENOSPC then EIO the list grows by one, and that entry carries
    // the ENOSPC message.
    EXPECT_EQ(alerts.back().message, SaveAlert::message(ENOSPC));
}

}  // namespace
