/*
 * Checks that with no text box attached the keyboard reads as closed and refuses each key with a
 * log line.
 */
#include "engine/Keyboard.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Log.h"

using engine::Keyboard;

namespace {
class KeyboardTest : public EngineTest {};
}  // namespace

TEST_F(KeyboardTest, WithNoBoxAttachedKeysDoNothingButSaySo) {
    engine::LogCapture log;
    EXPECT_FALSE(Keyboard::isOpen());
    EXPECT_FALSE(Keyboard::type("memo"));
    EXPECT_FALSE(Keyboard::deleteBackward());
    EXPECT_FALSE(Keyboard::pressReturn());
    EXPECT_FALSE(Keyboard::close());
    // Four refused calls give four lines; the isOpen query adds none.
    EXPECT_EQ(log.count("Keyboard: no text box is attached"), 4u);
}
