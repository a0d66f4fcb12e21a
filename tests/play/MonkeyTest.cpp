/*
 * Runs the random event maker on a launched game and checks what it promises about seeds, replays
 * and trips to the background. Some tests take lines from nextEvent and compare them as text;
 * others call run, which plays the events and writes the same kind of lines to a stream. Each test
 * launches a session and lets the game run a moment before it makes a monkey. The events are
 * script lines, so the script parser and the command table serve to prove that a recorded run can
 * be played again.
 */
#include "Monkey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PlayFixture.h"
#include "Script.h"
#include "Session.h"
#include "CommandTable.h"
#include "TempDir.h"
#include "Manager/GameManager.h"
#include "engine/Application.h"

namespace {

class MonkeyTest : public PlayTest {};

// The lines keep the order in which they were drawn, which the background test needs, as it
// follows the state from one line to the next.
std::vector<std::string> events(play::Monkey& monkey, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back(monkey.nextEvent());
    return lines;
}

}  // namespace

TEST_F(MonkeyTest, ASeedChoosesTheEventsEachAScriptLine) {
    play::Options options;
    play::Session session(options, "");
    launch(session);
    std::string error;
    session.wait(6);

    // Two monkeys share seed 7, so equal lists show that the seed alone decides; the third shows
    // that the seed is not ignored.
    play::Monkey seven(session, 7), again(session, 7), eight(session, 8);
    const std::vector<std::string> first = events(seven, 80);
    EXPECT_EQ(events(again, 80), first);
    EXPECT_NE(events(eight, 80), first);

    std::ostringstream replay;
    play::Monkey player(session, 7);
    ASSERT_TRUE(player.run(80, &replay)) << session.violation();
    EXPECT_EQ(player.eventsRun(), 80);
    std::istringstream lines(replay.str());
    int count = 0;
    // Each recorded line is parsed by itself. Taking front() needs one command in it, and match
    // returns null with a reason in error when the table has no such command.
    for (std::string line; std::getline(lines, line); ++count) {
        play::Call call;
        EXPECT_NE(play::CommandTable::match(play::Script::parse(line).lines().front(), call, error), nullptr)
            << line << ": " << error;
    }
    EXPECT_EQ(count, 80);
}

TEST_F(MonkeyTest, AFailedRunLeavesAScriptThatReplaysIt) {
    TempDir folder;
    const std::string script = folder.path() + "run.txt";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // session is made.
    std::ofstream(script) << "wait 1\nmonkey 400\n";
    play::Options options;
    options.script = script;
    options.seeded = true;
    options.seed = 5;
    play::Session session(options, folder.path());
    launch(session);
    std::string error;
    session.wait(1);
    // A blocker nothing lifts: the watch trips within the run.
    GameManager::getInstance()->beginIgnoringInteractionEvents();

    play::Call call;
    const play::Command* monkey = play::CommandTable::match(play::Script::parse("\nmonkey 400").lines().front(), call, error);
    ASSERT_NE(monkey, nullptr) << error;
    const play::Outcome outcome = monkey->run(session, call);
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.found.find("the held touch blocker has lain"), std::string::npos) << outcome.found;
    EXPECT_NE(outcome.found.find("monkey-run-5.txt"), std::string::npos) << outcome.found;

    play::Script replay;
    // The replay is written to the working directory, not to the temporary folder, and its name
    // carries the seed. It is removed as soon as it is in memory, before a later assertion can end
    // the test.
    ASSERT_TRUE(play::Script::load("monkey-run-5.txt", replay, error)) << error;
    std::filesystem::remove("monkey-run-5.txt");
    ASSERT_GT(replay.lines().size(), 3u);
    EXPECT_EQ(replay.lines()[0].text, "wait 1") << "the script's lines before the monkey's first";
    EXPECT_EQ(replay.lines()[1].text, "watch invariants");
    // The bound is the wait line, the watch line and fewer than 400 events.
    EXPECT_LT(replay.lines().size(), 2u + 400u) << "it stops at the violation";
}

// A device delivers no touch to an app in the background, and a trip there is short.
TEST_F(MonkeyTest, ATripToTheBackgroundComesBackSoonAndTouchesNothing) {
    play::Options options;
    play::Session session(options, "");
    launch(session);
    session.wait(6);

    play::Monkey monkey(session, 11);
    bool away = false;
    int sinceBackground = 0, trips = 0, eventsAway = 0;
    for (const std::string& line : events(monkey, 10000)) {
        // For a line without a space find gives npos, and substr then takes the whole line, so a
        // bare "foreground" still matches.
        const std::string word = line.substr(0, line.find(' '));
        if (word == "background") {
            EXPECT_FALSE(away) << "background twice";
            away = true;
            sinceBackground = 0;
            ++trips;
            continue;
        }
        if (!away) {
            EXPECT_NE(word, "foreground") << "foreground while in the foreground";
            continue;
        }
        ++eventsAway;
        // The foreground counts too: background, wait, wait, foreground ends at 3, while a third
        // wait would push the foreground to 4.
        ++sinceBackground;
        EXPECT_TRUE(word == "wait" || word == "foreground") << line << " while in the background";
        EXPECT_LE(sinceBackground, 3) << "a foreground within 3 events of the background";
        if (word == "foreground") away = false;
    }
    EXPECT_GE(trips, 100) << "the monkey still goes to the background";
    EXPECT_LT(eventsAway, 10000 / 10) << "events sent to the background: " << eventsAway;
}

TEST_F(MonkeyTest, ARunLeavesTheGameInTheForeground) {
    play::Options options;
    play::Session session(options, "");
    launch(session);
    session.wait(6);
    engine::Application* application = engine::Application::getInstance();

    // Sent to the background before the run: it comes back first.
    session.background();
    std::ostringstream replay;
    play::Monkey first(session, 3);
    ASSERT_TRUE(first.run(3, &replay)) << session.violation();
    EXPECT_NE(replay.str().find("foreground\n"), std::string::npos) << replay.str();
    EXPECT_FALSE(application->isInBackground());

    // A run that ends in the middle of a trip closes it, past its count of events.
    bool closed = false;
    // Seeds are tried until a run stops during a trip, at most 200 of them. The runs share one
    // session, so each starts where the one before left the game.
    for (uint32_t seed = 1; seed <= 200 && !closed; ++seed) {
        std::ostringstream lines;
        play::Monkey monkey(session, seed);
        ASSERT_TRUE(monkey.run(20, &lines)) << session.violation();
        EXPECT_EQ(monkey.eventsRun(), 20);
        EXPECT_FALSE(application->isInBackground()) << "seed " << seed << ":\n" << lines.str();
        const std::string text = lines.str();
        // Twenty events write 20 lines, so a 21st is the closing one, which eventsRun does not
        // count.
        closed = std::count(text.begin(), text.end(), '\n') == 21;
        if (closed) {
            // The text ends in a line break, so the search starts one character before it and
            // finds the break that precedes the last line.
            EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1), "foreground\n") << text;
        }
    }
    EXPECT_TRUE(closed) << "no run of 20 events ended in the background";
}
