// The actions on the game, run as a script line runs them.
#include "Actions.h"

#include <gtest/gtest.h>

#include "CommandFixture.h"
#include "engine/Keyboard.h"
#include "engine/TextField.h"

namespace {

class ActionsTest : public CommandTest {};

TEST_F(ActionsTest, TypingGoesIntoTheOpenTextBoxAndItsTextCanBeRead) {
    runContent();
    // The scene is running but has no open box, so typing and keys are refused rather than
    // dropped.
    EXPECT_EQ(run("type hello"), "failed: no text box is open (tap one first)");
    EXPECT_EQ(run("key return"), "failed: no text box is open (tap one first)");

    engine::TextField* box = engine::TextField::create();
    box->setName("box");
    SceneManager::getInstance()->getCurrentScene()->addChild(box);
    // The type and key commands below act on the box attached here, so the rest of the test
    // depends on it.
    ASSERT_TRUE(box->attachWithIME());
    EXPECT_EQ(run("type two words"), "ok");
    EXPECT_EQ(box->getString(), "two words");
    EXPECT_EQ(run("key delete"), "ok");
    // The delete key took off the last letter only: "two words" became "two word".
    EXPECT_EQ(run("expect text box two word"), "ok");
    EXPECT_EQ(run("expect text box two words"), "failed: \"two word\"");
    EXPECT_EQ(run("key return"), "ok");
    EXPECT_FALSE(engine::Keyboard::isOpen());

    box->setString("a\nb");
    // The script writes the line break as a backslash and an n.
    EXPECT_EQ(run("expect text box a\\nb"), "ok");
    EXPECT_EQ(run("expect text nothing x"), "failed: no node at nothing (searched Scene \"\")");
    // Without a node the check cannot be made, so "not" does not make it pass.
    EXPECT_EQ(run("expect not text nothing x"), "failed: no node at nothing (searched Scene \"\")");
}

}  // namespace
