/*
 * Draws into small off-screen canvases and reads single pixels back to check placement, tint,
 * opacity, clipping and polygon filling, then sends an image through a file and back. Sample
 * points sit away from edges, so the results do not hang on edge rounding.
 */
#include "engine/Canvas.h"

#include <gtest/gtest.h>

#include "EngineTest.h"

using engine::AffineTransform;
using engine::Canvas;
using engine::Color3B;
using engine::Color4B;
using engine::Image;
using engine::Size;
using engine::Vec2;

namespace {

const Color4B RED(255, 0, 0, 255);
const Color4B BLUE(0, 0, 255, 255);

// Scale and translation only; the other two matrix terms keep their defaults.
AffineTransform at(float x, float y, float scaleX = 1, float scaleY = 1) {
    AffineTransform t;
    t.a = scaleX;
    t.d = scaleY;
    t.tx = x;
    t.ty = y;
    return t;
}

// Left half red, right half blue, so a mirror shows.
Image halves(int w, int h) {
    Image picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.set(x, y, x < w / 2 ? RED : BLUE);
    return picture;
}

}  // namespace

class CanvasTest : public EngineTest {};

TEST_F(CanvasTest, PicturesLandWhereTheirTransformPutsThemMirrorsIncluded) {
    Canvas canvas(100, 100);
    canvas.drawPicture(halves(20, 10), Size(20, 10), at(10, 10), Color3B::white(), 255);
    // The picture covers x 10 to 30 and changes colour at 20, so 12 is red, 27 blue and 31
    // outside.
    EXPECT_EQ(canvas.image().at(12, 12), RED);
    EXPECT_EQ(canvas.image().at(27, 12), BLUE);
    EXPECT_EQ(canvas.image().at(31, 12), Color4B(0, 0, 0, 255)) << "nothing right of the picture";

    // Scaled by -1 about x = 60: the blue half comes first.
    canvas.drawPicture(halves(20, 10), Size(20, 10), at(80, 50, -1, 1), Color3B::white(), 255);
    // Canvas x is 80 minus picture x: 62 shows column 18 or so, in the blue half, and 77 shows
    // column 3, in the red.
    EXPECT_EQ(canvas.image().at(62, 52), BLUE);
    EXPECT_EQ(canvas.image().at(77, 52), RED);
}

TEST_F(CanvasTest, TintAndOpacityMultiplyThePicture) {
    Canvas canvas(10, 10);
    canvas.clear(Color4B(0, 0, 0, 255));
    Image white(10, 10, Color4B(255, 255, 255, 255));
    canvas.drawPicture(white, Size(10, 10), at(0, 0), Color3B(255, 0, 0), 128);
    const Color4B seen = canvas.image().at(5, 5);
    // Full red at 128 of 255 over black gives about 128; the tolerance of 1 allows for either
    // rounding.
    EXPECT_NEAR(seen.r, 128, 1);
    EXPECT_EQ(seen.g, 0);
    EXPECT_EQ(seen.b, 0);
    canvas.drawPicture(white, Size(10, 10), at(0, 0), Color3B::white(), 0);
    EXPECT_EQ(canvas.image().at(5, 5), seen) << "opacity 0 paints nothing";
}

TEST_F(CanvasTest, ClipsNestAndPolygonsFillEvenOdd) {
    Canvas canvas(40, 40);
    std::vector<uint8_t> left(40 * 40, 0), bottom(40 * 40, 0);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            left[static_cast<size_t>(y * 40 + x)] = x < 20;
            bottom[static_cast<size_t>(y * 40 + x)] = y < 20;
        }
    // Nested clips intersect: paint lands where x and y are both below 20. (5, 30) fails the inner
    // mask and (30, 5) the outer.
    canvas.pushClip(left);
    canvas.pushClip(bottom);
    canvas.fillRect(Size(40, 40), at(0, 0), RED);
    canvas.popClip();
    canvas.popClip();
    EXPECT_EQ(canvas.image().at(5, 5), RED);
    EXPECT_NE(canvas.image().at(5, 30), RED) << "outside the inner clip";
    EXPECT_NE(canvas.image().at(30, 5), RED) << "outside the outer clip";

    // A square drawn twice round (two loops of one polygon) has its hole.
    Canvas rings(40, 40);
    // Both loops run the same way round, so a winding rule would fill the middle. Under even-odd,
    // a ray from (20, 20) crosses two edges and counts as outside, while one from (5, 20)
    // leftwards crosses one.
    rings.fillPolygon({Vec2(0, 0), Vec2(40, 0), Vec2(40, 40), Vec2(0, 40), Vec2(0, 0), Vec2(10, 10), Vec2(30, 10),
                       Vec2(30, 30), Vec2(10, 30), Vec2(10, 10)},
                      at(0, 0), BLUE);
    EXPECT_EQ(rings.image().at(5, 20), BLUE);
    EXPECT_NE(rings.image().at(20, 20), BLUE);
}

TEST_F(CanvasTest, ImagesSurviveAWriteAndADecode) {
    const Image picture = halves(8, 4);
    const std::string path = writablePath() + "halves.png";
    ASSERT_TRUE(picture.write(path));
    const Image back = Image::decode(engine::FileUtils::getInstance()->getDataFromFile(path));
    ASSERT_EQ(back.width(), 8);
    ASSERT_EQ(back.height(), 4);
    EXPECT_EQ(back.at(0, 3), RED);
    EXPECT_EQ(back.at(7, 0), BLUE);
    // Bytes that are no picture give an empty image.
    EXPECT_TRUE(Image::decode({1, 2, 3}).empty());
}
