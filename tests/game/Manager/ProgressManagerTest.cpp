/*
 * Checks which hint counts as current for a given state of the item, condition and hint flags, and
 * what a new game and the bonus hunt reset clear. The tests set flags through Item, Condition and
 * Hint objects or directly in the CSV tables, then ask ProgressManager for the outcome. Where
 * saving matters they call restart() in between, so that what they read afterwards has to come
 * from the saved files. The hint rules are tried on small tables written by the test itself; other
 * tests read the shipped tables and hold both languages to the same steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Common/TableTestFixture.h"
#include "Common/Condition.h"
#include "Common/CsvData.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "Manager/ProgressManager.h"
#include "Phone/StoreInput.h"
#include "Room/Pad/BoardInput.h"
#include "Room/Pad/CrocodileDrawerBottomInput.h"
#include "Room/Pad/CrocodileDrawerCenterInput.h"
#include "Room/Pad/CrocodileDrawerTopInput.h"
#include "Room/Pad/CurryDrawerInput.h"
#include "Room/Pad/DoorInput.h"
#include "Room/Pad/GreenBoxInput.h"
#include "Room/Pad/InputLeft.h"
#include "Room/Pad/InputRight.h"
#include "Room/Pad/RainbowDrawerCenterInput.h"
#include "Room/Pad/RainbowDrawerTopInput.h"
#include "Room/Pad/RangeInput.h"
#include "Room/Pad/SheepDrawerInput.h"
#include "Room/Pad/SofaDrawerInput.h"
#include "Room/Pad/SoftCreamInput.h"
#include "Scene/BlueRemocon.h"
#include "Scene/RedRemocon.h"
#include "engine/Log.h"

namespace {

// The helpers call getInstance() each time instead of keeping a pointer, so they can still be used
// after a restart() in the middle of a test.
class ProgressManagerTest : public TableTest {
protected:
    ProgressManager* progress() { return ProgressManager::getInstance(); }
    CsvData* table(const char* name) { return CsvManager::getInstance()->getCsvData(name); }

    // Writes the value into every row of the four flag columns. The rows come from the table's own
    // id column, so this works on the short tables as well as on the shipped ones.
    void setEveryFlag(const char* value) {
        // Only the first entry has to spell out std::pair: the element type of the list is deduced
        // from it, and the plain braces after it convert to that type.
        for (auto [name, key] : {std::pair{"Item.csv", "isGet"}, {"Item.csv", "isUse"},
                                 {"Condition.csv", "isComplate"}, {"Hint.csv", "isOpen"}}) {
            CsvData* t = table(name);
            for (const std::string& id : t->getValues("id")) t->setValue(id, key, value);
        }
    }

    // Every flag cell of the table under the key, as one text.
    std::string flags(const char* name, const char* key) {
        // Three rows holding 0, 1 and 0 give "010". With one character per cell the length is the
        // row count, so one comparison with a string of equal digits checks the whole column.
        std::string all;
        for (const std::string& cell : table(name)->getValues(key)) all += cell;
        return all;
    }
};

// A small hint table whose steps each wait on one kind of id.
class HintChoiceTest : public ProgressManagerTest {
protected:
    void SetUp() override {
        ProgressManagerTest::SetUp();
        useOwnResources();
        writeResource("Item.csv", "id,isGet,isUse\n1001,0,0\n1002,0,0");
        writeResource("Condition.csv", "id,isComplate\n2001,0\n2002,0\n2003,0\n2004,0");
        // Ids and keys are lists split at '|' and paired by position: in row 3002, 1002 goes with
        // isUse and 2003 with isComplate. Row 3003 waits on another hint being opened, not on an
        // item or a condition. The empty field is fileName.
        writeResource("Hint.csv",
                      "id,text,fileName,conditionId,conditionKey,isOpen\n"
                      "3001,get the key,,1001,isGet,0\n"
                      "3002,use the match,,1002|2003,isUse|isComplate,0\n"
                      "3003,read the first hint,,3001,isOpen,0\n"
                      "3004,clear the game,,2004,isComplate,0");
    }
};

// A hint counts as met once one of its ids has the flag its key asks for. The first unmet hint in
// table order is current, and when none is left unmet the last one is given.
TEST_F(HintChoiceTest, TheFirstHintWithNoMetIdIsCurrent) {
    using Step = std::function<void()>;
    // These four helpers only build a step; nothing happens until the loop below calls it. The
    // lambdas copy the pointer to a string literal, which lives as long as the program, so running
    // them later is valid.
    auto got = [](const char* id) -> Step { return [id] { Item::createWithId(id)->obtainItem(); }; };
    auto used = [](const char* id) -> Step { return [id] { Item::createWithId(id)->use(); }; };
    auto done = [](const char* id) -> Step { return [id] { Condition::createWithId(id)->complate(); }; };
    auto opened = [](const char* id) -> Step { return [id] { Hint::createWithId(id)->releaseHint(); }; };
    struct Case {
        const char* name;
        std::vector<Step> progress;
        int hint;
    };
    // In "item only got where isUse is asked", 1001 has isGet set, so 3001 is met. 3002 then asks
    // isUse of 1002, which was only obtained, or isComplate of 2003, which is still 0, so 3002
    // stays current. In the case with only 2004 done, 3004 is met, but 3001 is not and comes
    // first.
    const std::vector<Case> cases = {
        {"nothing done", {}, 3001},
        {"item got where isGet is asked", {got("1001")}, 3002},
        {"item only got where isUse is asked", {got("1001"), got("1002")}, 3002},
        {"item used where isUse is asked (first id met)", {got("1001"), used("1002")}, 3003},
        {"second id met, first not", {got("1001"), done("2003")}, 3003},
        {"hint id opened", {got("1001"), done("2003"), opened("3001")}, 3004},
        {"a later hint met does not skip an earlier one", {done("2004")}, 3001},
        {"every hint met gives the last", {got("1001"), done("2003"), opened("3001"), done("2004")}, 3004},
    };
    for (const Case& c : cases) {
        // The cases share the same tables, so each has to start from zero. This also closes hint
        // 3001 again after a case that opened it.
        setEveryFlag("0");
        for (const Step& step : c.progress) step();
        EXPECT_EQ(progress()->getHint()->getHintId(), c.hint) << c.name;
    }
}

// First a row with two ids but a single key, which leaves 1002 without a key of its own, then a
// table with no rows at all.
TEST_F(HintChoiceTest, ShortKeyListsAndEmptyTablesDoNotCrash) {
    writeResource("Hint.csv", "id,text,fileName,conditionId,conditionKey,isOpen\n3001,short,,1001|1002,isGet,0");
    // The restart makes the managers load the rewritten table instead of going on with the one
    // from SetUp().
    restart();
    // Use and get are tried in turn, with a reset between them, so that 1002 carries a different
    // flag each time. With a single row the answer is 3001 whether or not the hint is met; the
    // point is that the lookup copes with the missing key.
    Item::createWithId("1002")->use();
    EXPECT_EQ(progress()->getHint()->getHintId(), 3001);
    Item::createWithId("1002")->reset();
    Item::createWithId("1002")->obtainItem();
    EXPECT_EQ(progress()->getHint()->getHintId(), 3001);

    // Only the header line is left, so the table has its columns but no hint.
    writeResource("Hint.csv", "id,text,fileName,conditionId,conditionKey,isOpen");
    restart();
    engine::LogCapture log;
    // The caller still gets a Hint object, one with an empty text, and so needs no null check.
    Hint* none = progress()->getHint();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getHintText(), "");
    EXPECT_TRUE(log.contains("Hint.csv: the hint table has no hints"));
    // Nothing is expected of this call but that it returns when there is no hint to open.
    progress()->provideIncentive();
}

// Opening 3001 does not meet it, as it waits for item 1001 to be obtained. The second call
// therefore lands on the same hint, which is why its message is counted twice.
TEST_F(HintChoiceTest, ProvideIncentiveOpensTheCurrentHintAndSaves) {
    engine::LogCapture log;
    progress()->provideIncentive();
    progress()->provideIncentive();
    EXPECT_EQ(log.count("Hint 3001 is open, but there is no scene to show its card on"), 2u);
    EXPECT_EQ(table("Hint.csv")->getValue("3001", "isOpen"), "1");
    // isOpen is the last column, so the closing 1 shows that the opened flag reached the saved
    // file and not just the table in memory.
    EXPECT_NE(saved("Hint.csv").find("3001,get the key,,1001,isGet,1"), std::string::npos);
}

TEST_F(ProgressManagerTest, TheShippedTablesStartAtTheFirstHintInBothLanguages) {
    for (auto language : {engine::LanguageType::JAPANESE, engine::LanguageType::ENGLISH}) {
        restart();
        setLanguage(language);
        Hint* hint = progress()->getHint();
        EXPECT_EQ(hint->getHintId(), 3001);
        EXPECT_FALSE(hint->getHintText().empty());
    }
}

TEST_F(ProgressManagerTest, TheShippedHintTablesNameRealSteps) {
    CsvData* japanese = table("Hint.csv");
    CsvData* english = table("Hint_English.csv");
    // Row 3044 is read at the end of the test, and with ids counting up from 3001 that is the 44th
    // row.
    ASSERT_GE(japanese->getCount(), 44);
    ASSERT_EQ(english->getCount(), japanese->getCount());
    const std::vector<std::string> ids = japanese->getValues("id");
    for (size_t i = 0; i < ids.size(); ++i) {
        const std::string& id = ids[i];
        // The ids run without a gap: index 0 is 3001 and index 43 is 3044.
        EXPECT_EQ(id, std::to_string(3001 + i));
        // These columns steer the progress, so they have to agree row by row, or the two languages
        // would lead the player differently. Only the text has to differ.
        for (const char* key : {"conditionId", "conditionKey", "isOpen"}) {
            EXPECT_EQ(english->getValue(id, key), japanese->getValue(id, key)) << id << ' ' << key;
        }
        EXPECT_EQ(japanese->getValue(id, "isOpen"), "0") << id;
        EXPECT_NE(english->getValue(id, "text"), japanese->getValue(id, "text")) << id;
        const std::vector<std::string> targets = japanese->getNestData(japanese->getValue(id, "conditionId"));
        const std::vector<std::string> keys = japanese->getNestData(japanese->getValue(id, "conditionKey"));
        // This has to stop the test on a mismatch, because keys is indexed below with positions
        // taken from targets.
        ASSERT_EQ(targets.size(), keys.size()) << id;
        for (size_t k = 0; k < targets.size(); ++k) {
            const int n = std::stoi(targets[k]);
            // Numbers below 2000 are items, in the two ranges 1001 to 1034 and 1101 to 1108, and
            // can only be asked for isGet or isUse. Everything else must be a condition from 2001
            // to 2106, so a shipped hint that waited on a hint id such as 3001 would fail here.
            if (n < 2000) {
                EXPECT_TRUE((n >= 1001 && n <= 1034) || (n >= 1101 && n <= 1108)) << id << ": " << n;
                EXPECT_TRUE(keys[k] == "isGet" || keys[k] == "isUse") << id << ": " << keys[k];
            } else {
                EXPECT_TRUE(n >= 2001 && n <= 2106) << id << ": " << n;
            }
        }
    }
    // The three hints whose English texts the hint card replaces.
    EXPECT_EQ(japanese->getValue("3005", "conditionId").substr(0, 4), "2039");
    // The first four characters are the first id of the list, whether or not more follow after a
    // '|'.
    EXPECT_EQ(japanese->getValue("3030", "conditionId").substr(0, 4), "2043");
    EXPECT_EQ(japanese->getValue("3044", "conditionId").substr(0, 4), "2023");
}

// The exit door's chain: the pad solved (2005), the door swung open by itself on the
// next look (2006), the escape tapped and the clear scene reached (2002). The
// door's hint stays until the player is really out, in both tables.
TEST_F(ProgressManagerTest, TheDoorsHintLastsUntilThePlayerHasReallyEscaped) {
    for (auto language : {engine::LanguageType::JAPANESE, engine::LanguageType::ENGLISH}) {
        SCOPED_TRACE(language == engine::LanguageType::JAPANESE ? "Hint.csv" : "Hint_English.csv");
        // The English round expects 3046 again before 2005 is done, so it relies on the restart
        // dropping the flags that the Japanese round set without saving them.
        restart();
        setLanguage(language);
        // Everything of the first playthrough done but the door.
        CsvData* items = table("Item.csv");
        for (int id = 1001; id <= 1026; ++id) {
            items->setValue(std::to_string(id), "isGet", "1");
            items->setValue(std::to_string(id), "isUse", "1");
        }
        // Completes 97 of the first 100 conditions. 2101 to 2106 and the items above 1026 stay
        // open.
        for (int id = 2001; id <= 2100; ++id)
            if (id != 2002 && id != 2005 && id != 2006) progress()->getCondition(id)->complate();

        struct Step {
            int condition;  // completed before the hint is asked for; 0: none
            int hint;
        };
        // The steps add up, since nothing is reset between them. 2005 moves the hint from 3046 to
        // 3047, 2006 leaves it at 3047, and only 2002 brings 3048.
        const Step chain[] = {{0, 3046}, {2005, 3047}, {2006, 3047}, {2002, 3048}};
        for (const Step& step : chain) {
            if (step.condition) progress()->getCondition(step.condition)->complate();
            EXPECT_EQ(progress()->getHint()->getHintId(), step.hint) << "after " << step.condition;
        }
    }
}

// A condition is expected at a fixed place in the table, counted from 2001. The empty log shows
// that none of the 106 lookups found its row out of place.
TEST_F(ProgressManagerTest, EveryConditionSitsAtItsPlace) {
    ProgressManager* p = progress();
    engine::LogCapture log;
    for (int id = 2001; id <= 2106; ++id) EXPECT_EQ(p->getCondition(id)->getId(), std::to_string(id));
    EXPECT_TRUE(log.lines().empty());
}

// The manager saves the English table under its own name. After that the name "Hint.csv" stands
// for the table of the current language: the same lookup gives 0 in Japanese and 1 in English.
TEST_F(ProgressManagerTest, TheLanguageChoosesWhichHintTableCounts) {
    setLanguage(engine::LanguageType::ENGLISH);
    progress()->provideIncentive();
    EXPECT_TRUE(exists(saveDir.file("Hint_English.csv")));
    EXPECT_EQ(table("Hint_English.csv")->getValue("3001", "isOpen"), "1");

    // Each language is chosen after a fresh start, so the table is looked up anew and not taken
    // from the round before.
    restart();
    setLanguage(engine::LanguageType::JAPANESE);
    EXPECT_EQ(table("Hint.csv")->getValue("3001", "isOpen"), "0");
    restart();
    setLanguage(engine::LanguageType::ENGLISH);
    EXPECT_EQ(table("Hint.csv")->getValue("3001", "isOpen"), "1");
}

TEST_F(ProgressManagerTest, ComplateConditionSavesAtOnce) {
    ProgressManager* p = progress();
    EXPECT_FALSE(p->getCondition(2031)->isComplate());
    p->complateCondition(2031);
    EXPECT_TRUE(p->getCondition(2031)->isComplate());
    // No other save is asked for between the completion and the restart, so the flag can only
    // survive if complateCondition() wrote it out itself.
    restart();
    EXPECT_TRUE(ProgressManager::getInstance()->getCondition(2031)->isComplate());
    // The last row is still found under its id, so saving and loading the table kept the rows
    // complete.
    EXPECT_EQ(ProgressManager::getInstance()->getCondition(2106)->getId(), "2106");
}

TEST_F(ProgressManagerTest, LookupsOffTheTableAreLoggedAndReadAsAMissingRow) {
    useOwnResources();
    // A short table with a gap: 2002 is missing, so 2003 sits where 2002 should.
    writeResource("Condition.csv", "id,isComplate\n2001,0\n2003,0");
    restart();
    struct Case {
        int id;
        // A row that does not exist reads as complete, while an existing row reads its own cell,
        // which is 0 here.
        bool complete;
        // A part of the expected log line; null means that the lookup must log nothing.
        const char* logged;
    };
    ProgressManager* p = progress();
    // With two rows, 2001 is in its place. 2003 belongs third but sits second, so it is reported
    // and still found by its id. 2002 has another row in its place and no row of its own. The
    // remaining ids lie outside the table on either side, one of them negative.
    const Case cases[] = {
        {2001, false, nullptr},
        {2003, false, "condition 2003 is not at its place"},
        {2002, true, "getByID:2002file :Condition.csv"},
        {2050, true, "condition 2050 is not at its place"},
        {2000, true, "condition 2000 is not at its place"},
        {-5, true, "condition -5 is not at its place"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps a message logged by one lookup from satisfying the
        // check of the next.
        engine::LogCapture log;
        Condition* condition = p->getCondition(c.id);
        ASSERT_NE(condition, nullptr) << c.id;
        EXPECT_EQ(condition->isComplate(), c.complete) << c.id;
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged)) << c.id;
        } else {
            EXPECT_TRUE(log.lines().empty()) << c.id;
        }
    }
    // The write goes to the row with the id, even though that row is out of place.
    progress()->complateCondition(2003);
    EXPECT_EQ(table("Condition.csv")->getValue("2003", "isComplate"), "1");
}

// Changes state of every kind first, resets, and then checks the tables twice: in memory straight
// after the reset and again after a restart, which shows that the cleared flags were saved too.
TEST_F(ProgressManagerTest, NewGameClearsFlagsCountersPadsAndRemotes) {
    setEveryFlag("1");
    DataManager* data = DataManager::getInstance();
    data->saveBgmVolume(30);
    data->saveSeVolume(0);
    data->saveTime(500);
    data->saveTouchCount(60);
    data->saveHintCount(3);
    data->saveLineAt();
    data->saveReviewFlg();
    // The pads keep what was entered in static members, which can be set without opening a pad. No
    // destructor clears them, so the reset has to put each one back itself.
    DoorInput::currentColorTypes[0] = DoorInput::RED;
    BoardInput::currentBarList = BoardInput::CORRECT_BAR_LIST;
    RangeInput::currentBarList[2] = 2;
    StoreInput::currentPassword[3] = "P";
    GreenBoxInput::currentColorTypes[5] = GreenBoxInput::PINK;
    SoftCreamInput::currentColorTypes[1] = SoftCreamInput::BLUE;
    SofaDrawerInput::currentBarList[4] = 1;
    CurryDrawerInput::currentColorTypes = CurryDrawerInput::CORRECT_COLOR_TYPES;
    SheepDrawerInput::currentFlags[2] = {1, 6};
    CrocodileDrawerCenterInput::currentColorTypes[0] = CrocodileDrawerCenterInput::PURPLE;
    CrocodileDrawerTopInput::currentPasswords = {5, 9, 1};
    CrocodileDrawerBottomInput::currentColorTypes[3] = CrocodileDrawerBottomInput::GREEN;
    RainbowDrawerCenterInput::currentPasswords[1] = 8.0f;
    RainbowDrawerTopInput::currentBarList[0] = 3;
    InputRight::currentPasswords[3] = 4.0f;
    InputLeft::currentPasswords[0] = 4.0f;
    BlueRemocon::batteryCount = 2;
    RedRemocon::batteryCount = 2;
    progress()->setFusumaValue(1, 7);

    progress()->resetAllData();

    for (auto [name, key] : {std::pair{"Item.csv", "isGet"}, {"Item.csv", "isUse"},
                             {"Condition.csv", "isComplate"}, {"Hint.csv", "isOpen"}}) {
        const std::string cells = flags(name, key);
        EXPECT_EQ(cells, std::string(cells.size(), '0')) << name << ' ' << key;
    }
    restart();
    // The fixed lengths also show that no row was lost in saving: 108 items and 106 conditions.
    EXPECT_EQ(flags("Item.csv", "isGet"), std::string(108, '0'));
    EXPECT_EQ(flags("Condition.csv", "isComplate"), std::string(106, '0'));

    data = DataManager::getInstance();
    EXPECT_EQ(data->getTime(), 0);
    EXPECT_EQ(data->getTouchCount(), 0);
    EXPECT_EQ(data->getHintCount(), 0);
    // Both volumes, the LINE and review flags are the player's settings and outlast a new game,
    // while time, touches and hint count go back to 0.
    EXPECT_EQ(data->getBgmVolume(), 30);
    EXPECT_EQ(data->getSeVolume(), 0);
    EXPECT_TRUE(data->isShowLineAt());
    EXPECT_TRUE(data->isReview());
    EXPECT_TRUE(data->isInitialSetting());

    EXPECT_EQ(DoorInput::currentColorTypes, DoorInput::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(BoardInput::currentBarList, BoardInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(RangeInput::currentBarList, RangeInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(StoreInput::currentPassword, StoreInput::DEFAULT_PASSWORDS);
    EXPECT_EQ(GreenBoxInput::currentColorTypes, GreenBoxInput::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(SoftCreamInput::currentColorTypes, SoftCreamInput::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(SofaDrawerInput::currentBarList, SofaDrawerInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(CurryDrawerInput::currentColorTypes, CurryDrawerInput::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(SheepDrawerInput::currentFlags, SheepDrawerInput::DEFAULT_FLAGS);
    EXPECT_EQ(CrocodileDrawerCenterInput::currentColorTypes, CrocodileDrawerCenterInput::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(CrocodileDrawerTopInput::currentPasswords, CrocodileDrawerTopInput::DEFAULT_PASSWORDS);
    EXPECT_EQ(CrocodileDrawerBottomInput::currentColorTypes, CrocodileDrawerBottomInput::DEFAULT_COLOR_TYPES);
    EXPECT_EQ(RainbowDrawerCenterInput::currentPasswords, RainbowDrawerCenterInput::DEFAULT_PASSWORDS);
    EXPECT_EQ(RainbowDrawerTopInput::currentBarList, RainbowDrawerTopInput::DEFAULT_BAR_LIST);
    EXPECT_EQ(InputRight::currentPasswords, InputRight::DEFAULT_PASSWORDS);
    EXPECT_EQ(InputLeft::currentPasswords, InputLeft::DEFAULT_PASSWORDS);
    EXPECT_EQ(BlueRemocon::batteryCount, 0);
    EXPECT_EQ(RedRemocon::batteryCount, 0);
    // The value 7 given to slot 1 above is gone, so the name ends in 00 again.
    EXPECT_EQ(ProgressManager::getInstance()->getFusumaFileName(1), "fusuma100.png");
}

TEST_F(ProgressManagerTest, NewGameWritesTheThreeTablesToTheLog) {
    engine::LogCapture log;
    progress()->resetAllData();
    const auto lines = log.lines();
    // Gives the index of the first log line that equals the text exactly, or -1 if there is none.
    auto at = [&](const std::string& line) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == line) return static_cast<long>(i);
        return -1L;
    };
    EXPECT_LT(at("Hint.csv"), at("Item.csv"));
    EXPECT_LT(at("Item.csv"), at("Condition.csv"));
    // Needed because -1 would pass as smaller in the first comparison. With the hint line known to
    // exist, the two comparisons above prove the other two lines exist as well.
    EXPECT_GE(at("Hint.csv"), 0);
}

// Every flag starts at 1, so a 1 found afterwards was left alone by the reset. The restart in
// between makes the checks read the saved state.
TEST_F(ProgressManagerTest, BonusHuntResetKeepsTheSolvedRoom) {
    setEveryFlag("1");
    progress()->setFusumaValue(2, 3);
    progress()->resetGingerBread();
    restart();

    struct Case {
        const char* id;
        bool cleared;
    };
    // The ids sit at the edges of the cleared ranges: 1026 is kept and 1027 cleared, 1034 is
    // cleared and 1035 kept, 1100 is kept and 1101 cleared.
    const Case items[] = {{"1001", false}, {"1026", false}, {"1027", true}, {"1030", true}, {"1034", true},
                          {"1035", false}, {"1100", false}, {"1101", true}, {"1108", true}};
    for (const Case& c : items) {
        Item* item = Item::createWithId(c.id);
        EXPECT_EQ(item->isGet(), !c.cleared) << c.id;
        EXPECT_EQ(item->isUse(), !c.cleared) << c.id;
    }
    const Case conditions[] = {{"2002", false}, {"2054", false}, {"2100", false}, {"2101", true}, {"2106", true}};
    for (const Case& c : conditions) {
        EXPECT_EQ(Condition::createWithId(c.id)->isComplate(), !c.cleared) << c.id;
    }
    // As many 1s as the table has rows: this reset leaves all hints open.
    EXPECT_EQ(flags("Hint.csv", "isOpen"), std::string(static_cast<size_t>(table("Hint.csv")->getCount()), '1'));
}

TEST_F(ProgressManagerTest, FusumaSlots) {
    ProgressManager* p = progress();
    engine::LogCapture log;
    EXPECT_EQ(p->getFusumaFileName(1), "fusuma100.png");
    EXPECT_EQ(p->getFusumaFileName(2), "fusuma200.png");
    EXPECT_TRUE(log.contains("fusuma200.png"));

    p->setFusumaValue(2, 5);
    // The value is read as bits. 5 is 101 in binary, so bits 0 and 2 are set and bit 1 is not. Bit
    // 31 and the negative bit read as not set.
    const std::pair<int, bool> bits[] = {{0, true}, {1, false}, {2, true}, {3, false}, {31, false}, {-1, false}};
    for (auto [bit, set] : bits) EXPECT_EQ(p->getFusumaFlg(2, bit), set) << bit;
    // The name is made of the slot and the value in two digits: slot 2 with value 5 gives 205.
    EXPECT_EQ(p->getFusumaFileName(2), "fusuma205.png");
    EXPECT_FALSE(p->getFusumaFlg(1, 0));

    // Only slots 1 and 2 exist. Writing to another one is logged and has no effect, and reading it
    // gives false.
    p->setFusumaValue(3, 1);
    EXPECT_TRUE(log.contains("fusuma 3 does not exist"));
    EXPECT_FALSE(p->getFusumaFlg(3, 0));
    p->resetGingerBread();
    EXPECT_EQ(p->getFusumaFileName(2), "fusuma200.png");
}

}  // namespace
