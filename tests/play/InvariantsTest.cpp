/*
 * Runs the real game in this process and checks the two things the session can watch for: a touch
 * blocker that stays too long and a save file cut short. Each test starts from a launched game one
 * second in. Time then passes only through wait and stepFrames, and violation() is an empty string
 * until a rule is broken. The file check, damageOf, is also called directly, with no watch
 * running.
 */
#include "Invariants.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "PlayFixture.h"
#include "Session.h"
#include "Manager/GameManager.h"

namespace {

// The game launched on a fresh save, its title running.
class InvariantsTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        launch(session);
        session.wait(1);
    }
    void write(const std::string& name, const std::string& text) {
        // Binary mode writes the bytes as given, and opening the file cuts the old content. The
        // unnamed stream closes at the end of the statement, so the next read sees the whole text.
        std::ofstream(session.writablePath() + name, std::ios::binary) << text;
    }

    // Declared before the session, which is built from it: members are initialised in the order
    // they stand.
    play::Options options;
    play::Session session{options, ""};
};

}  // namespace

TEST_F(InvariantsTest, ABlockerLyingPastItsTimeIsCaughtATimedOneIsNot) {
    session.watchInvariants();
    GameManager::getInstance()->beginIgnoringInteractionEvents(3.0f);
    // As long as the blue remote's sweater scene, the longest the game lays.
    GameManager::getInstance()->createTouchBlockLayer(16.5f);
    session.wait(play::Invariants::MAX_BLOCKER_SECONDS + 1);
    EXPECT_EQ(session.violation(), "");

    // Without a length this blocker has no end of its own, so its time counts towards the limit.
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    session.wait(play::Invariants::MAX_BLOCKER_SECONDS - 1);
    EXPECT_EQ(session.violation(), "");
    session.background();
    // If these five seconds counted, the blocker would stand at four seconds over the limit.
    session.wait(5);
    EXPECT_EQ(session.violation(), "") << "the background stops the clock of every timed end";
    session.foreground();
    // One second short of the limit plus these two makes one second over.
    session.wait(2);
    // The cast drops the decimals that std::to_string would print for a floating value.
    const std::string expected = "the held touch blocker has lain " +
                                 std::to_string(static_cast<int>(play::Invariants::MAX_BLOCKER_SECONDS)) + " s";
    EXPECT_NE(session.violation().find(expected), std::string::npos)
        << session.violation();
}

TEST_F(InvariantsTest, TellsATornSaveFromAWholeOne) {
    const std::string folder = session.writablePath();
    for (const char* table : {"Item.csv", "Condition.csv"}) ASSERT_TRUE(CsvManager::getInstance()->getCsvData(table)->save());
    engine::Settings::getInstance()->setIntegerForKey("bgm", 40);
    ASSERT_TRUE(engine::Settings::getInstance()->flush());
    for (const char* name : {"Item.csv", "Condition.csv", "settings.json"})
        EXPECT_EQ(play::Invariants::damageOf(folder + name), "") << name;
    EXPECT_EQ(play::Invariants::damageOf(folder + "nothing.csv"), "") << "no save yet is no damage";

    std::string item;
    // With a NUL as delimiter getline runs on over the line breaks and takes in the whole file.
    std::getline(std::ifstream(folder + "Item.csv"), item, '\0');
    // The cuts below need some length: substr(16) throws on a text shorter than that.
    ASSERT_GT(item.size(), 100u);
    const struct {
        const char* name;
        std::string text;
        const char* damage;
    } cases[] = {
        {"Item.csv", item.substr(0, item.size() / 2), "Item.csv is torn: "},
        {"Item.csv", item.substr(0, item.rfind('\n')), "Item.csv is torn: 107 rows of 108"},
        {"Item.csv", "", "Item.csv is torn: no column names"},
        {"Item.csv", item.substr(0, 16) + "x" + item.substr(16), "Item.csv is torn at row 1001"},
        {"settings.json", "{\n  \"bgm\": \"70\",\n  \"se\"", "settings.json is torn"},
    };
    // Damage must stand at the very start: rfind from position 0 can only match there.
    for (const auto& c : cases) {
        write(c.name, c.text);
        EXPECT_EQ(play::Invariants::damageOf(folder + c.name).rfind(c.damage, 0), 0u)
            << c.name << ": " << play::Invariants::damageOf(folder + c.name);
    }
}

TEST_F(InvariantsTest, ATornSaveFailsTheFrameAfterTheWrite) {
    session.watchInvariants();
    session.wait(0.5);
    // Must be quiet first, or an older violation could pass for the one made below.
    ASSERT_EQ(session.violation(), "");
    write("Condition.csv", "id,isComplate\n2001,1\n");
    engine::Settings::getInstance()->setIntegerForKey("bgm", 30);
    session.stepFrames(1);
    EXPECT_NE(session.violation().find("Condition.csv is torn"), std::string::npos) << session.violation();
}
