/*
 * Checks that an image view takes its content size from the picture given to create or
 * loadTexture, and that a missing picture is logged by name and still leaves a usable view.
 */
#include "engine/ImageView.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Log.h"

using engine::ImageView;
using engine::Size;

namespace {
class ImageViewTest : public WidgetFixture {};
}  // namespace

TEST_F(ImageViewTest, TakesItsSizeFromThePicture) {
    ImageView* view = ImageView::create("icon.png");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getTextureFile(), "icon.png");
    EXPECT_EQ(view->getContentSize(), Size(64, 48));
    EXPECT_EQ(view->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(view->isTouchEnabled());

    view->loadTexture("frame.png");
    EXPECT_EQ(view->getTextureFile(), "frame.png");
    EXPECT_EQ(view->getContentSize(), Size(400, 300));
}

TEST_F(ImageViewTest, AMissingPictureIsLoggedAndLeavesTheViewEmpty) {
    engine::LogCapture log;
    ImageView* missing = ImageView::create("warning.png");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(log.contains("warning.png"));
    EXPECT_EQ(missing->getTextureFile(), "");
    EXPECT_EQ(missing->getContentSize(), Size());

    ImageView* view = ImageView::create("icon.png");
    view->loadTexture("warning.png");
    // A failed reload clears the file name but keeps the 64 by 48 of the earlier picture; only a
    // view that never had one reports the default size.
    EXPECT_EQ(view->getTextureFile(), "");
    EXPECT_EQ(view->getContentSize(), Size(64, 48));
}
