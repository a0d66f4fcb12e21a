/*
 * Pins message texts exactly, including line breaks, typographic characters and the entries that
 * are deliberately blank.
 */
#include <gtest/gtest.h>

#include <string>

#include "Constants/MessageConstants.h"

namespace {

namespace Frame = MessageConstants::FrameLayer;

TEST(MessageConstantsTest, TwinsAndEmptyTexts) {
    // EXPECT_STREQ tells an empty text from a null pointer, so these constants must point to a
    // real string.
    EXPECT_STREQ(Frame::HINT_MENU, "");
    EXPECT_STREQ(Frame::TUTORIAL_START, "");
    EXPECT_STREQ(Frame::EN_TUTORIAL_FINISH, "");
    EXPECT_STREQ(Frame::EN_NEW_GAME, "Saved game data will be deleted.\n\nIs it ok?");
    EXPECT_STREQ(Frame::ITEM_MAX, "アイテムがいっぱいです。");
    // The typographic apostrophe is part of the text.
    EXPECT_EQ(std::string(Frame::EN_GINGER).find("Let\u2019s"), 0u);
    EXPECT_STREQ(MessageConstants::GameMachine::EN_PLAY_MORE, "Do you play again?");
    EXPECT_STREQ(MessageConstants::Common::UNLOCKED, "UNLOCKED");
}

}  // namespace
