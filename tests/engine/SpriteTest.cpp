/*
 * Creates sprites from picture files, directly and through a subclass that loads its picture in
 * its own init, and reads back size, anchor, file name and the opacity passed to a child. Loading
 * a picture also sets the content size, which the other steps build on.
 */
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "engine/Log.h"

using engine::Size;
using engine::Sprite;

namespace {

class SpriteTest : public WidgetFixture {};

// A sprite subclass sets itself up in its own init, as the game's do.
class Gauge : public Sprite {
public:
    bool init() override {
        if (!Sprite::initWithFile("bar.png")) return false;
        // Has to follow initWithFile, because loading a picture sets the content size and would
        // replace this one.
        setContentSize(Size(40, 450));
        return true;
    }
};

}  // namespace

TEST_F(SpriteTest, ShowsAPictureByItsCentreAndFadesItsChildren) {
    Sprite* sprite = Sprite::create("frame.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(400, 300));
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTextureFile(), "frame.png");

    engine::Node* child = engine::Node::create();
    sprite->addChild(child);
    sprite->setOpacity(0);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);

    // Changing the picture resizes the sprite too, here from 400 x 300 to 64 x 48.
    sprite->setTexture("icon.png");
    EXPECT_EQ(sprite->getContentSize(), Size(64, 48));
}

TEST_F(SpriteTest, AMissingPictureIsLoggedAndLeavesTheSpriteEmpty) {
    // Opened before the sprite is made, so that it catches the line logged while loading. The
    // failed load still yields a sprite, not null.
    engine::LogCapture log;
    Sprite* sprite = Sprite::create("clear.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(log.contains("clear.png"));
    EXPECT_EQ(sprite->getTextureFile(), "");
}

TEST_F(SpriteTest, ASubclassCanLoadItsPictureFromItsOwnInit) {
    Gauge* gauge = engine::createAutoreleased<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->getTextureFile(), "bar.png");
    EXPECT_EQ(gauge->getContentSize(), Size(40, 450));
}
