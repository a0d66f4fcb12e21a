/*
 * Builds small scenes of flat-coloured pictures, has SceneRenderer::snapshot() draw the running
 * scene into an Image, and compares its pixels with the colours the tree should give. The fixture
 * writes two PNG files, and picture() loads them by bare name through the search path and adds
 * them to the scene. A snapshot shows the tree as it stands at the call, so nodes are placed first
 * and a changed tree needs a new snapshot. The fade test also steps the director, because what it
 * draws depends on time.
 */
#include "engine/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EngineTest.h"
#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/ImageView.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

using engine::Color3B;
using engine::Color4B;
using engine::Image;
using engine::SceneRenderer;
using engine::Vec2;

namespace {

const Color4B BLACK(0, 0, 0, 255);
// Neither picture colour has any blue, so a high blue value in the fade test can come from white
// alone.
const Color4B GREEN(0, 200, 0, 255);
const Color4B ORANGE(250, 120, 0, 255);

// x1 and y1 are exclusive, so (0, 0, 640, 1136) is the whole frame. The match is exact, alpha
// included: a blended pixel does not count.
bool hasColour(const Image& frame, int x0, int y0, int x1, int y1, const Color4B& colour) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (frame.at(x, y) == colour) return true;
    return false;
}

}  // namespace

class SceneRendererTest : public EngineTest {
protected:
    // A failed ASSERT here keeps googletest from running the test body, so no test meets a null
    // scene.
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(writablePath());
        ASSERT_TRUE(Image(40, 20, GREEN).write(writablePath() + "green.png"));
        ASSERT_TRUE(Image(40, 20, ORANGE).write(writablePath() + "orange.png"));
        scene = runScene();
    }

    engine::ImageView* picture(const char* file, float x, float y) {
        engine::ImageView* view = engine::ImageView::create(file);
        view->setPosition(x, y);  // by its centre
        scene->addChild(view);
        return view;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(SceneRendererTest, APictureShowsWhereItStandsAndNowhereElse) {
    // Centred on (100, 200), the 40x20 picture covers x 80 to 120 and y 190 to 210. The samples
    // lie just inside and just outside. Rows counted from the opposite edge would put it near y
    // 936, so the direction of y is checked too.
    picture("green.png", 100, 200);
    const Image frame = SceneRenderer::snapshot();
    ASSERT_EQ(frame.width(), 640);
    ASSERT_EQ(frame.height(), 1136);
    EXPECT_EQ(frame.at(81, 191), GREEN);
    EXPECT_EQ(frame.at(118, 208), GREEN);
    EXPECT_EQ(frame.at(78, 200), BLACK);
    EXPECT_EQ(frame.at(100, 212), BLACK);
}

TEST_F(SceneRendererTest, HiddenNodesAndTheirChildrenAreDrawnNowhereOpacityZeroIsInvisible) {
    engine::ImageView* hidden = picture("green.png", 100, 100);
    engine::ImageView* child = engine::ImageView::create("orange.png");
    child->setPosition(20, 10);
    hidden->addChild(child);
    hidden->setVisible(false);
    picture("orange.png", 300, 300)->setOpacity(0);

    const Image frame = SceneRenderer::snapshot();
    EXPECT_FALSE(hasColour(frame, 0, 0, 640, 1136, GREEN));
    EXPECT_FALSE(hasColour(frame, 0, 0, 640, 1136, ORANGE));
}

TEST_F(SceneRendererTest, LaterSiblingsAndHigherZDrawOnTopNegativeZBeneathTheParent) {
    // The z order changes after picture() has added the node, so the drawing order must follow
    // later changes as well.
    picture("green.png", 100, 100)->setLocalZOrder(1);
    picture("orange.png", 100, 100);
    EXPECT_EQ(SceneRenderer::snapshot().at(100, 100), GREEN) << "z 1 above z 0 whatever the arrival";

    engine::ImageView* parent = picture("orange.png", 400, 400);
    engine::ImageView* under = engine::ImageView::create("green.png");
    under->setPosition(20, 10);
    parent->addChild(under, -1);
    EXPECT_EQ(SceneRenderer::snapshot().at(400, 400), ORANGE);
}

TEST_F(SceneRendererTest, AColourLayerVeilsWhatIsBelowWithoutFadingItsChildren) {
    picture("green.png", 100, 100);
    engine::LayerColor* veil = engine::LayerColor::create(Color4B(0, 0, 0, 128));
    scene->addChild(veil);
    engine::ImageView* onVeil = engine::ImageView::create("orange.png");
    onVeil->setPosition(300, 100);
    veil->addChild(onVeil);

    const Image frame = SceneRenderer::snapshot();
    // Black at alpha 128 leaves 200 * (1 - 128/255), about 99.6, of the green. The tolerance of 2
    // allows for rounding.
    const Color4B veiled = frame.at(100, 100);
    EXPECT_NEAR(veiled.g, 100, 2) << "half of the green shows through";
    EXPECT_EQ(frame.at(300, 100), ORANGE);
}

TEST_F(SceneRendererTest, TheIrisShowsItsChildrenOnlyInsideTheCircleTheStencilCovers) {
    engine::DrawNode* circle = engine::DrawNode::create();
    circle->drawDot(Vec2(0, 0), 100, engine::Color4F(1, 1, 1, 1));
    circle->setPosition(320, 568);
    engine::ClippingNode* iris = engine::ClippingNode::create(circle);
    scene->addChild(iris);
    engine::LayerColor* inside = engine::LayerColor::create(ORANGE);
    iris->addChild(inside);

    const Image frame = SceneRenderer::snapshot();
    // The radius is 100: the first three points lie 0, 80 and 88 from the centre, and 420.5 is
    // just outside at 100.5. Hit test and drawing must agree on all six.
    for (const Vec2& p : {Vec2(320, 568), Vec2(400, 568), Vec2(320, 480), Vec2(420.5f, 568), Vec2(100, 100),
                          Vec2(320, 700)}) {
        const bool shown = iris->isWorldPointShown(p);
        EXPECT_EQ(frame.at(int(p.x), int(p.y)) == ORANGE, shown) << p.x << "," << p.y;
    }

    iris->setInverted(true);
    const Image inverted = SceneRenderer::snapshot();
    EXPECT_EQ(inverted.at(320, 568), BLACK);
    EXPECT_EQ(inverted.at(100, 100), ORANGE);
}

TEST_F(SceneRendererTest, TextIsDrawnInsideItsLabelsBox) {
    engine::Text* label = engine::Text::create("Hint 3 / ヒント / 힌트", "", 24);
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setPosition(Vec2(320, 300));
    scene->addChild(label);

    const Image frame = SceneRenderer::snapshot();
    const engine::Rect box = label->getWorldBoundingBox();
    int inside = 0, outside = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            // Anything not pure black counts, so faint glyph edges must stay in the box too.
            // Pixels are judged by their centres, hence the 0.5.
            if (frame.at(x, y) == BLACK) continue;
            (box.containsPoint(Vec2(x + 0.5f, y + 0.5f)) ? inside : outside)++;
        }
    EXPECT_GT(inside, 50) << "the glyphs of all three scripts are drawn";
    EXPECT_EQ(outside, 0);
}

TEST_F(SceneRendererTest, AFadeGoesOutThroughItsColourAndComesBackWithTheNewScene) {
    picture("green.png", 100, 100);
    engine::Scene* next = engine::Scene::create();
    // picture() would add to the old scene, so the new scene's picture is put together by hand.
    engine::ImageView* there = engine::ImageView::create("orange.png");
    there->setPosition(100, 100);
    next->addChild(there);
    director()->replaceSceneWithFade(next, 1.0f, Color3B::white());
    director()->step(0);

    stepFor(0.5f);
    const Color4B middle = SceneRenderer::snapshot().at(100, 100);
    EXPECT_GT(middle.r, 240) << "all but white halfway";
    EXPECT_GT(middle.b, 240);
    // By now 1.1 s of the 1 s fade have passed, so the colour must be exact again, with no white
    // left over.
    stepFor(0.6f);
    EXPECT_EQ(SceneRenderer::snapshot().at(100, 100), ORANGE);
}
