/*
 * Checks which of a button's pictures is current as touches, brightness and the enabled flag
 * change, and what happens when a picture cannot be found.
 */
#include "engine/Button.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"

using engine::Button;

namespace {
class ButtonTest : public WidgetFixture {};
}  // namespace

TEST_F(ButtonTest, ShowsThePictureOfItsState) {
    Button* button = put(Button::create("button.png", "button_pressed.png", "button_disabled.png"));
    button->setPosition(300, 300);
    EXPECT_EQ(button->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(button->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(button->getCurrentFile(), "button.png");

    engine::TouchInjector::began({300, 300});
    EXPECT_EQ(button->getCurrentFile(), "button_pressed.png");
    // Centred on (300, 300) and 100 wide, the button ends at x = 350, so this drags the held touch
    // off it.
    engine::TouchInjector::moved({600, 300});
    EXPECT_EQ(button->getCurrentFile(), "button.png");
    engine::TouchInjector::ended({600, 300});

    button->setBright(false);
    EXPECT_EQ(button->getCurrentFile(), "button_disabled.png");
    // Brightness is restored first, so the next check rests on the enabled flag alone.
    button->setBright(true);
    button->setEnabled(false);
    EXPECT_EQ(button->getCurrentFile(), "button_disabled.png");
}

TEST_F(ButtonTest, AMissingPictureIsLoggedAndLeavesThatStateEmpty) {
    engine::LogCapture log;
    Button* button = Button::create("button.png", "nowhere.png");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(log.contains("nowhere.png"));
    EXPECT_EQ(button->getPressedFile(), "");
    // With no pressed picture to show, a highlighted button falls back to its normal one.
    button->setHighlighted(true);
    EXPECT_EQ(button->getCurrentFile(), "button.png");
}
