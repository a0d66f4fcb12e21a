/*
 * Tests the script language from a line's text to its effect: how lines bind to commands, how bad
 * ones are refused, whether the table is consistent, and what the commands do to a game. The early
 * tests need only the table, while the refusals also go through validate to see the same message
 * come out with its line number. In the later tests, run parses a line, matches it and runs the
 * command on one session kept for the whole test. State builds up there, so the order of the
 * checks matters.
 */
#include "CommandTable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../game/Scene/PlayScreenFixture.h"
#include "Common/Hint.h"
#include "Game.h"
#include "PlayFixture.h"
#include "Room/SampleLayer.h"
#include "Scene/HintViewLayer.h"
#include "Script.h"
#include "Session.h"
#include "engine/Keyboard.h"
#include "engine/TextField.h"

using play::Call;
using play::Command;
using play::CommandTable;

namespace {

// Parses the text as a script of one line and matches that line. On success call holds the
// arguments and the negation; on a refusal the result is null and error says why.
const Command* match(const std::string& text, Call& call, std::string& error) {
    const play::Script script = play::Script::parse(text);
    EXPECT_EQ(script.lines().size(), 1u);
    return CommandTable::match(script.lines().front(), call, error);
}

}  // namespace

TEST(CommandTableTest, BindsALineToItsCommandAndArguments) {
    // Each row gives a line, the usage it must land on and the values bound to that usage's
    // placeholders. Literal words are left out of args, and "not" shows up only in negated. A
    // closing TEXT takes the rest of the line with its spacing kept, as in "res/CsvData  and
    // more". "repeat 3600 wait 1" sits right on the limit of 3600 seconds over all repetitions.
    const struct {
        const char* line;
        const char* usage;
        std::vector<std::string> args;
        bool negated;
    } cases[] = {
        {"tap Menu/Hint", "tap PATH", {"Menu/Hint"}, false},
        {"touch 320 568.5", "touch X Y", {"320", "568.5"}, false},
        // Below the picture: the letterbox band of a tall screen.
        {"touch 20 -50", "touch X Y", {"20", "-50"}, false},
        {"drag 600 500 40 500 0.5", "drag X1 Y1 X2 Y2 SECONDS", {"600", "500", "40", "500", "0.5"}, false},
        {"drag 80 -50 80 300 0.1", "drag X1 Y1 X2 Y2 SECONDS", {"80", "-50", "80", "300", "0.1"}, false},
        {"drag 0 0 9 9 3600", "drag X1 Y1 X2 Y2 SECONDS", {"0", "0", "9", "9", "3600"}, false},
        {"drag through 1.5 lock/5 lock/8  lock/2", "drag through SECONDS PATHS", {"1.5", "lock/5 lock/8  lock/2"}, false},
        {"wait 0", "wait SECONDS", {"0"}, false},
        {"wait 3600", "wait SECONDS", {"3600"}, false},
        {"repeat 100000 wait 0", "repeat N COMMAND", {"100000", "wait 0"}, false},
        {"repeat 3600 wait 1", "repeat N COMMAND", {"3600", "wait 1"}, false},
        {"monkey 1", "monkey N", {"1"}, false},
        {"monkey 1000000", "monkey N", {"1000000"}, false},
        {"restart", "restart", {}, false},
        {"save-from saves/seen", "save-from DIR", {"saves/seen"}, false},
        {"expect scene title", "expect scene title|game|clear|credit|splash", {"title"}, false},
        {"scene splash", "scene splash|credit", {"splash"}, false},
        {"expect item 1001 held", "expect item ID got|used|held|selected", {"1001", "held"}, false},
        {"expect not condition 2002", "expect condition ID", {"2002"}, true},
        {"expect log  res/CsvData  and  more", "expect log TEXT", {"res/CsvData  and  more"}, false},
        {"expect setting bgm 100", "expect setting KEY VALUE", {"bgm", "100"}, false},
        {"expect setting line some text", "expect setting KEY VALUE", {"line", "some text"}, false},
        {"expect not visible Cover", "expect visible PATH", {"Cover"}, true},
        {"expect host jumpUrl https://a.b/c", "expect host TEXT", {"jumpUrl https://a.b/c"}, false},
        {"host isJapan", "host provideIncentive|showFrameLayer|isJapan", {"isJapan"}, false},
        {"repeat 3 touch 320 700", "repeat N COMMAND", {"3", "touch 320 700"}, false},
        {"repeat 2 expect not condition 2003", "repeat N COMMAND", {"2", "expect not condition 2003"}, false},
        {"dump board", "dump board", {}, false},
        {"expect board row 0 0.12...", "expect board row N CELLS", {"0", "0.12..."}, false},
        {"expect not blocks 0", "expect blocks N", {"0"}, true},
        {"open minigame 2", "open minigame 1|2", {"2"}, false},
        {"play falling-block", "play falling-block", {}, false},
        // Rows sharing their words: the one whose choices fit.
        {"host showAlert Two words", "host executeCpp|showAlert TEXT", {"showAlert", "Two words"}, false},
    };
    for (const auto& c : cases) {
        Call call;
        std::string error;
        const Command* command = match(c.line, call, error);
        ASSERT_NE(command, nullptr) << c.line << ": " << error;
        // Compares the characters; EXPECT_EQ on two C strings would compare their addresses.
        EXPECT_STREQ(command->usage, c.usage) << c.line;
        EXPECT_EQ(call.args, c.args) << c.line;
        EXPECT_EQ(call.negated, c.negated) << c.line;
        EXPECT_EQ(call.line, 1);
    }
}

// Each is also a bad script: refused before launch, with its line and status 2.
TEST(CommandTableTest, RefusesLinesThatBreakTheirUsage) {
    // Here error is only a part of the expected message. Some repeat rows break a limit on the
    // product: 2 times 2000 seconds is 4000, above 3600, and 2 times 600000 is 1200000, above
    // 1000000, though each value alone would pass.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"fly away", "unknown command \"fly\""},
        {"expect", "unknown check"},
        {"expect colour red", "unknown check \"expect colour\""},
        {"expect not", "unknown check"},
        {"tap", "usage: tap PATH"},
        {"tap a b", "usage: tap PATH"},
        {"tap a//b", "bad path"},
        {"drag through 1 a b//c", "bad path \"b//c\""},
        {"touch 1", "usage: touch X Y"},
        {"touch 1 y", "Y must be a number"},
        {"wait -1", "SECONDS must not be negative"},
        {"wait inf", "SECONDS must be a number"},
        {"expect scene menu", "title|game|clear|credit|splash expected"},
        {"scene title", "splash|credit expected"},
        {"expect item abc got", "ID must be a whole number"},
        {"expect item 1001 lost", "got|used|held|selected expected"},
        {"expect condition 99999999999", "ID must be a whole number"},
        {"expect log", "usage: expect log TEXT"},
        {"dump now", "usage: dump"},
        {"host dance", "provideIncentive|showFrameLayer|isJapan expected, not \"dance\" (usage: host provideIncentive"
                       "|showFrameLayer|isJapan) or host executeCpp|showAlert TEXT"},
        {"host showAlert", "usage: host executeCpp|showAlert TEXT"},
        {"expect not host", "usage: expect host TEXT"},
        {"repeat 3", "usage: repeat N COMMAND"},
        {"repeat x tap a", "N must be a whole number"},
        {"repeat 3 fly away", "unknown command \"fly\""},
        {"repeat 3 touch 1", "usage: touch X Y"},
        {"repeat 2 save-from saves/a", "a set-up command cannot be repeated"},
        {"open minigame 3", "1|2 expected"},
        // Counts and durations within bounds, so a typo neither hangs nor does nothing.
        {"wait 1e20", "SECONDS must be at most 3600, not \"1e20\""},
        {"wait 3600.5", "SECONDS must be at most 3600"},
        {"drag 0 0 10 10 1e12", "SECONDS must be at most 3600, not \"1e12\" (usage: drag X1 Y1 X2 Y2 SECONDS)"},
        {"drag 0 0 10 10 -0.5", "SECONDS must not be negative"},
        {"drag through 4000 a b", "SECONDS must be at most 3600"},
        {"repeat -1 touch 1 1", "N must be at least 1, not \"-1\" (usage: repeat N COMMAND)"},
        {"repeat 0 touch 1 1", "N must be at least 1, not \"0\""},
        {"repeat 100001 touch 1 1", "N must be at most 100000"},
        {"repeat 2 wait 1e20", "SECONDS must be at most 3600"},
        {"repeat 100000 wait 3600", "SECONDS must be at most 3600 over all repetitions, not 100000 times 3600"},
        {"repeat 2 drag 0 0 1 1 2000", "SECONDS must be at most 3600 over all repetitions, not 2 times 2000"},
        {"repeat 2 repeat 3 wait 1", "a repeat cannot be repeated"},
        {"repeat 2 monkey 600000", "N must be at most 1000000 over all repetitions"},
        {"monkey -1", "N must be at least 1, not \"-1\" (usage: monkey N)"},
        {"monkey 0", "N must be at least 1"},
        {"monkey 1000001", "N must be at most 1000000"},
    };
    for (const auto& c : cases) {
        Call call;
        std::string error;
        EXPECT_EQ(match(c.line, call, error), nullptr) << c.line;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.line << ": " << error;
        const Played checked = validate(std::string("wait 1\n") + c.line + "\n");
        EXPECT_EQ(checked.status, play::Player::BAD_SCRIPT) << c.line;
        // The report must quote the line and then carry the whole message that match gave,
        // indented by two spaces, so both ways of checking agree word for word.
        EXPECT_NE(checked.err.find(std::string("s.txt:2: ") + c.line + "\n  " + error), std::string::npos)
            << c.line << ": " << checked.err;
    }
}

TEST(CommandTableTest, TheHelpStatesTheBounds) {
    const std::string help = CommandTable::help();
    for (const char* bound : {"SECONDS: 0 to 3600", "repeat N: 1 to 100000", "monkey N: 1 to 1000000"})
        EXPECT_NE(help.find(bound), std::string::npos) << bound << " in\n" << help;
}

// Commands may share their words only when their first choices have no option in
// common, so no line fits two of them.
TEST(CommandTableTest, NoLineFitsTwoCommandsAndEveryOneIsInTheHelp) {
    // Gives the options of a command's first placeholder, or nothing when that placeholder is not
    // a choice or there is none. Only the first counts, because it has to tell apart commands with
    // the same words.
    const auto options = [](const Command& command) {
        std::vector<std::string> out;
        const std::vector<std::string> holders = command.placeholders();
        if (holders.empty() || holders.front().find('|') == std::string::npos) return out;
        std::string choice = holders.front();
        // Cuts off one option a round: "provideIncentive|showFrameLayer|isJapan" gives the first
        // two and stops with isJapan left over, which is added after the loop.
        for (size_t bar; (bar = choice.find('|')) != std::string::npos; choice = choice.substr(bar + 1))
            out.push_back(choice.substr(0, bar));
        out.push_back(choice);
        return out;
    };
    const std::string help = CommandTable::help();
    const std::vector<Command>& all = CommandTable::all();
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_FALSE(all[i].name().empty()) << all[i].usage;
        EXPECT_NE(help.find(all[i].usage), std::string::npos) << all[i].usage;
        // Stopping below i compares each pair once and never a command with itself.
        for (size_t j = 0; j < i; ++j) {
            if (all[i].name() != all[j].name()) continue;
            const std::vector<std::string> mine = options(all[i]), theirs = options(all[j]);
            // An empty list would mean a command whose first value is no fixed choice, so it could
            // also take a line meant for the other.
            EXPECT_FALSE(mine.empty() || theirs.empty()) << all[i].usage << " and " << all[j].usage;
            for (const std::string& option : mine)
                EXPECT_EQ(std::count(theirs.begin(), theirs.end(), option), 0) << all[i].usage << " and " << all[j].usage;
        }
    }
}

TEST(CommandTableTest, CallReadsNumbers) {
    Call call;
    call.args = {"2002", "-0.25"};
    EXPECT_EQ(call.integer(0), 2002);
    EXPECT_FLOAT_EQ(call.number(1), -0.25f);
}

// ---- the checks on the play screen, run as a script line runs them

namespace {

class CommandTableCheckTest : public PlayScreenTest {
protected:
    // The line's command run on the game as it stands; "ok", or "failed: " and what was found.
    std::string run(const std::string& text) {
        Call call;
        std::string error;
        const Command* command = match(text, call, error);
        // A line that does not bind gets a prefix of its own, so a typo in a test is not taken for
        // a check that ran and failed.
        if (!command) return "bad line: " + error;
        const play::Outcome outcome = command->run(session, call);
        // The negation is left to passes, because "not" must not simply flip the result: a check
        // that could not be made fails either way.
        const bool ok = outcome.passes(call.negated);
        return ok ? "ok" : "failed: " + outcome.found;
    }
    // Steps 0.1 s past the start delay. The tests seed their records before this call, so that the
    // game starts with them.
    GameScene* startGame() {
        GameScene* game = runGame();
        stepFor(GameScene::START_DELAY + 0.1f);
        return game;
    }

    // Has to stay above session: members are initialised in the order they are declared, and
    // session is built from options.
    play::Options options;
    play::Session session{options, ""};
};

TEST_F(CommandTableCheckTest, TheWallIsTheRoomsPointWhileTheRoomIsTheTopView) {
    EXPECT_EQ(run("expect wall front"), "failed: not on the play screen");
    seedConditions({TUTORIAL_SEEN});
    GameScene* game = startGame();
    EXPECT_EQ(run("expect wall front"), "ok");
    EXPECT_EQ(run("expect wall left"), "failed: front");
    // The last object layer is the room here; one step to the previous point leads from front to
    // left.
    game->getObjectLayers().back()->switchThePoint(ObjectLayer::PREVIOUS);
    stepFor(0.3f);
    EXPECT_EQ(run("expect wall left"), "ok");

    game->addObjectLayer(SampleLayer::create());
    // Nothing has turned the room since the last check, but its wall counts only while the room is
    // on top.
    EXPECT_EQ(run("expect wall left"), "failed: the top view is SampleLayer, not the room");
    EXPECT_EQ(run("expect not wall left"), "failed: the top view is SampleLayer, not the room")
        << "a check that cannot be made fails negated too";
}

TEST_F(CommandTableCheckTest, HeldIsInTheBarSelectedIsTheBarsSelection) {
    // The first list is got and still held, the second got and used.
    seedItems({1001, 1002}, {1003});
    // Off the play screen the records answer for the bar.
    EXPECT_EQ(run("expect item 1001 held"), "ok");
    EXPECT_EQ(run("expect item 1003 held"), "failed: got, used (no item bar)");
    EXPECT_EQ(run("expect slot 1 1001"), "failed: no item bar (not on the play screen)");

    seedConditions({TUTORIAL_SEEN});
    GameScene* game = startGame();
    ItemListLayer* bar = game->getItemListLayer();
    EXPECT_EQ(run("expect item 1002 held"), "ok");
    // Slots count from 1 in the order of the seeded items, so 1002 is in slot 2; asking for 0
    // means an empty slot.
    EXPECT_EQ(run("expect slot 2 1002"), "ok");
    EXPECT_EQ(run("expect slot 3 0"), "ok");
    EXPECT_EQ(run("expect slot 7 0"), "failed: the bar has slots 1 to 6");
    EXPECT_EQ(run("expect item 1001 selected"), "failed: nothing selected");

    // showButton counts from 0, so this picks 1001, which the script calls slot 1.
    bar->showButton(0);
    EXPECT_EQ(run("expect item 1001 selected"), "ok");
    EXPECT_EQ(run("expect item 1002 selected"), "failed: 1001 selected");

    // Taken from the bar without being used: still got, no longer held.
    bar->removeItem(1002, false);
    EXPECT_EQ(run("expect item 1002 got"), "ok");
    // The bar answers for held and the records for got, so the two differ here. The message shows
    // both: one item and five dashes for the six slots, then the record.
    EXPECT_EQ(run("expect item 1002 held"), "failed: slots 1001 - - - - -; got, not used");
}

TEST_F(CommandTableCheckTest, TheCounterShowsTheAnimalsFound) {
    EXPECT_EQ(run("expect counter 0"), "failed: no bonus counter (not on the play screen)");
    seedConditions({TUTORIAL_SEEN, CLEARED});
    seedItems({1101, 1102});
    GameScene* game = startGame();
    EXPECT_EQ(run("expect counter 2"), "ok");
    game->getBonusListLayer()->addGinger(ItemManager::BonusAnimal{1103});
    EXPECT_EQ(run("expect counter 3"), "ok");
    EXPECT_EQ(run("expect counter 2"), "failed: shows number_3.png, 3 animals found");
}

TEST_F(CommandTableCheckTest, AHintIsShowingWhileACardShowsItsText) {
    seedConditions({TUTORIAL_SEEN});
    startGame();
    // Asks which hint is current rather than fixing a number, so the test holds for whatever hint
    // this progress leads to.
    const int hint = ProgressManager::getInstance()->getHint()->getHintId();
    EXPECT_EQ(run("expect hint " + std::to_string(hint)), "failed: no hint card open");
    ProgressManager::getInstance()->provideIncentive();
    EXPECT_EQ(run("expect hint " + std::to_string(hint)), "ok");
    // A card is open, so the check can be made, and it passes because the text is not the next
    // hint's.
    EXPECT_EQ(run("expect not hint " + std::to_string(hint + 1)), "ok");
}

TEST_F(CommandTableCheckTest, HintCardsShowTheFixedEnglishTextsOfThreeHints) {
    // Before the switch to Japanese the text for 3005 is the layer's constant; after it, the text
    // comes from the hint itself. Looking in the wrong source would make a hint check miss an open
    // card.
    EXPECT_EQ(play::Game::hintText(3005), HintViewLayer::EN_HINT_3005);
    setLanguage(engine::LanguageType::JAPANESE);
    EXPECT_EQ(play::Game::hintText(3005), Hint::createWithId("3005")->getHintText());
}

TEST_F(CommandTableCheckTest, VolumesAreReadWithALittleSlack) {
    audio()->setMusicVolume(0.2f);
    audio()->setEffectsVolume(0.35f);
    EXPECT_EQ(run("expect volume music 0.2"), "ok");
    // A volume 0.004 away passes and one 0.01 away does not, so the slack lies between. Floats
    // such as 0.2f are not exact, so some slack is needed to compare them with a script's decimal
    // number.
    EXPECT_EQ(run("expect volume music 0.204"), "ok");
    EXPECT_EQ(run("expect volume music 0.21"), "failed: 0.2");
    EXPECT_EQ(run("expect volume effects 0.35"), "ok");
    EXPECT_EQ(run("expect volume effects 0.2"), "failed: 0.35");
}

TEST_F(CommandTableCheckTest, ASoundCheckSeesTheEffectsSinceTheOneBefore) {
    EXPECT_EQ(run("expect sound knock.m4a"), "failed: no sound");
    audio()->playEffect("knock.m4a");
    audio()->playEffect("dial.m4a");
    // The sound is found although dial.m4a was played after it: the check looks through the whole
    // batch, not just the last effect.
    EXPECT_EQ(run("expect sound knock.m4a"), "ok");
    // The check above used up both effects, so nothing is left to find, not even dial.m4a.
    EXPECT_EQ(run("expect sound knock.m4a"), "failed: no sound");
    audio()->playEffect("dial.m4a");
    EXPECT_EQ(run("expect not sound knock.m4a"), "ok");
}

TEST_F(CommandTableCheckTest, TypingGoesIntoTheOpenTextBoxAndItsTextCanBeRead) {
    runContent();
    EXPECT_EQ(run("type hello"), "failed: no text box is open (tap one first)");
    EXPECT_EQ(run("key return"), "failed: no text box is open (tap one first)");

    engine::TextField* box = engine::TextField::create();
    box->setName("box");
    SceneManager::getInstance()->getCurrentScene()->addChild(box);
    ASSERT_TRUE(box->attachWithIME());
    EXPECT_EQ(run("type two words"), "ok");
    EXPECT_EQ(box->getString(), "two words");
    EXPECT_EQ(run("key delete"), "ok");
    EXPECT_EQ(run("expect text box two word"), "ok");
    EXPECT_EQ(run("expect text box two words"), "failed: \"two word\"");
    EXPECT_EQ(run("key return"), "ok");
    EXPECT_FALSE(engine::Keyboard::isOpen());

    box->setString("a\nb");
    // The script holds a backslash and an n, which stand for the real line break in the box, as a
    // script line cannot contain one.
    EXPECT_EQ(run("expect text box a\\nb"), "ok");
    EXPECT_EQ(run("expect text nothing x"), "failed: no node at nothing (searched Scene \"\")");
    // No node means no text to compare, so "not" does not turn this into a pass.
    EXPECT_EQ(run("expect not text nothing x"), "failed: no node at nothing (searched Scene \"\")");
}

}  // namespace
