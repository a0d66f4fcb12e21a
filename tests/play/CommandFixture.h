#pragma once
// A script line's command run on the game as it stands, as the player runs it.
#include <gtest/gtest.h>

#include <string>

#include "../game/Scene/PlayScreenFixture.h"
#include "CommandTable.h"
#include "Script.h"
#include "Session.h"

class CommandTest : public PlayScreenTest {
protected:
    // "ok", or "failed: " and what was found.
    std::string run(const std::string& text) {
        const play::Script script = play::Script::parse(text);
        EXPECT_EQ(script.lines().size(), 1u);
        play::Call call;
        std::string error;
        const play::Command* command = play::CommandTable::match(script.lines().front(), call, error);
        if (!command) return "bad line: " + error;
        const play::Outcome outcome = command->run(session, call);
        const bool ok = outcome.passes(call.negated);
        return ok ? "ok" : "failed: " + outcome.found;
    }
    GameScene* startGame() {
        GameScene* game = runGame();
        stepFor(GameScene::START_DELAY + 0.1f);
        return game;
    }

    play::Options options;
    play::Session session{options, ""};
};
