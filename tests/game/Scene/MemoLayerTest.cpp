/*
 * Tests the memo pad through injected touches and keyboard input: drawing, undo, clearing, typed
 * text, and sliding in and out. Each test starts with the pad open and its slide finished. A touch
 * becomes one numbered stroke, drawn in one DrawNode whose tag is that number, and undo counts the
 * number back down. Typing suspends drawing, and a slide blocks input and raises the shared flag
 * GameManager::isTouch, so tests step time between such phases. The pad survives being closed,
 * with drawing, text and tool kept.
 */
#include "Scene/MemoLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Common/BaseLayer.h"
#include "MemoTestFixture.h"
#include "engine/Audio.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageView.h"
#include "engine/Keyboard.h"
#include "engine/Log.h"
#include "engine/SceneRenderer.h"
#include "engine/Text.h"
#include "engine/WeakHandle.h"

namespace {

using engine::DrawNode;
using engine::TouchInjector;
using engine::Vec2;
using Kind = DrawNode::Primitive::Kind;

// Where the panel's buttons sit on screen once the pad is open.
const Vec2 PEN(60, 70);
const Vec2 ERASER(160, 70);
const Vec2 UNDO(260, 70);
const Vec2 TRASH(360, 70);
const Vec2 TEXT(460, 70);
const Vec2 CLOSE(580, 70);

constexpr engine::Color4F BLACK{0, 0, 0, 1};
// The eraser is a wide white pen: it adds a stroke of its own, which can be undone like another,
// and takes no earlier stroke away.
constexpr engine::Color4F WHITE{1, 1, 1, 1};

class MemoLayerTest : public MemoTest {
protected:
    void SetUp() override {
        MemoTest::SetUp();
        pad = openPad();
        // A fatal failure here keeps the test body from running, so the tests may use pad without
        // checking it.
        ASSERT_NE(pad, nullptr);
    }

    // One touch through the given points: began at the first, moved through the
    // rest, ended at the last.
    static void stroke(const std::vector<Vec2>& points) {
        TouchInjector::began(points.front());
        // n points give n - 1 moves, the last point being both moved to and ended at. The pad only
        // records the first move, so a stroke of n points draws n - 2 segments: four points, two
        // segments. The list must not be empty, since front() and back() are used unchecked.
        for (size_t i = 1; i < points.size(); ++i) TouchInjector::moved(points[i]);
        TouchInjector::ended(points.back());
    }
    static engine::Widget* panelChild(const MemoLayer* pad, const char* name) {
        // The tool panel's children lie two levels down, under "root" and then "obj". The mark
        // shown while typing is a direct child of "root" and is not found this way.
        auto* root = pad->getChildByName("root");
        return root->getChildByName("obj")->getChildByName<engine::Widget*>(name);
    }
    // The pad is a base layer too.
    size_t blockers() const { return childrenOfType<BaseLayer>(content) - 1; }
    static void typeNote(const std::string& text) {
        // The tap attaches the keyboard and Return sends it away. Drawing stays suspended for
        // another tenth of a second, so a test that draws next has to step past that first.
        tap(TEXT);
        engine::Keyboard::type(text);
        engine::Keyboard::pressReturn();
    }

    MemoLayer* pad = nullptr;
};

TEST_F(MemoLayerTest, TheFileHoldsEveryChildThePadLooksUp) {
    engine::LogCapture log;
    MemoLayer* another = MemoLayer::create();
    ASSERT_NE(another, nullptr);
    // The message is evaluated only if the check fails, and then the log has at least one line, so
    // front() is never called on an empty list.
    EXPECT_FALSE(log.contains("is missing")) << log.lines().front();
    EXPECT_FALSE(log.contains("not found"));
    EXPECT_EQ(another->getName(), "MemoLayer");
    EXPECT_EQ(another->getEditBox()->getParent(), another->getDrawingArea());
    // The edit box shares its parent with the strokes, which are tagged from 0 upwards, so its own
    // tag must stay outside their range.
    EXPECT_EQ(another->getEditBox()->getTag(), -2);
    // Made and dropped without a scene: its slide never ends, yet taps come back on.
    EXPECT_TRUE(GameManager::isTouch);
    // The new pad has no parent to keep it, so one frame ends it. Its end has to lower the flag
    // raised by its slide; otherwise widget taps would stay off for good.
    director()->step();
    EXPECT_FALSE(GameManager::isTouch);
}

TEST_F(MemoLayerTest, OpeningSlidesInFromTheRightWithWidgetTapsOffAndInputBlockedMeanwhile) {
    // SetUp has already opened the pad, and show() does nothing on a visible one. It is closed and
    // given time to slide away before the sounds are cleared, so the list holds just what the next
    // opening plays.
    pad->close();
    stepFor(0.4f);
    engine::Audio::getInstance()->clearPlayedEffects();

    pad->show();
    // True means that widget taps are ignored, the opposite of what the name suggests. It must be
    // down again when the slide ends.
    EXPECT_TRUE(GameManager::isTouch);
    EXPECT_EQ(blockers(), 1u);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->getChildByName("root")->getOpacity(), 0);
    const auto& effects = engine::Audio::getInstance()->getPlayedEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].name, SoundManager::fileName::PAPER);
    // The saved effect volume of 80 gives 0.8, and the paper sound has a factor of 0.7 on top:
    // 0.56.
    EXPECT_FLOAT_EQ(effects[0].volume, 0.8f * 0.7f);

    stepFor(0.15f);
    EXPECT_GT(pad->getPositionX(), 0.0f);
    EXPECT_LT(pad->getPositionX(), 640.0f);
    stepFor(0.2f);
    EXPECT_EQ(pad->getPositionX(), 0.0f);
    EXPECT_EQ(pad->getChildByName("root")->getOpacity(), 255);
    EXPECT_FALSE(GameManager::isTouch);
    EXPECT_EQ(blockers(), 0u);

    // A visible pad does not slide in again.
    pad->show();
    EXPECT_FALSE(GameManager::isTouch);
}

TEST_F(MemoLayerTest, ATapLeavesADotOfTheChosenToolAndMovesTheMarker) {
    struct Case {
        Vec2 tool;
        engine::Color4F color;
        float radius;
    };
    const engine::Widget* marker = panelChild(pad, "image");
    // A new pad already draws with the pen, so the eraser comes first: the pen's case then shows
    // that tapping a tool really switches back.
    for (const Case& c : {Case{ERASER, WHITE, 15}, Case{PEN, BLACK, 3}}) {
        SCOPED_TRACE(c.radius);
        // Also sets the stroke number back to 0, which is why the second round expects tag 0 and
        // number 1 again.
        pad->removeAll();
        tap(c.tool);
        // The marker's coordinates lie 100 above the screen's: over the eraser, at (160, 70) on
        // screen, its position is (160, 170).
        EXPECT_EQ(marker->getPosition() + Vec2(0, -100), c.tool);
        EXPECT_TRUE(strokes(pad).empty());

        tap(Vec2(300, 600));
        const auto drawn = strokes(pad);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0]->getTag(), 0);
        EXPECT_EQ(drawn[0]->getLocalZOrder(), MemoLayer::STROKE_Z);
        ASSERT_EQ(drawn[0]->getPrimitiveCount(), 1u);
        const DrawNode::Primitive& dot = drawn[0]->getPrimitives()[0];
        EXPECT_EQ(dot.kind, Kind::DOT);
        EXPECT_EQ(dot.points[0], Vec2(300, 600));
        EXPECT_EQ(dot.radius, c.radius);
        EXPECT_EQ(dot.fill, c.color);
        EXPECT_EQ(pad->getStrokeNumber(), 1);
    }
    EXPECT_EQ(probe->began, 0);  // the open pad keeps taps off the scene beneath
}

TEST_F(MemoLayerTest, ADragDrawsOneSegmentPerMoveFromTheSecondOnInOneNodeAndOneMoveLeavesADot) {
    engine::LogCapture log;
    // Three moves. The move to 310 is only recorded, the one to 320 draws from 310 and the one to
    // 330 draws from 320. The starting point at 300 therefore appears in no segment.
    stroke({Vec2(300, 600), Vec2(310, 600), Vec2(320, 605), Vec2(330, 610)});
    auto drawn = strokes(pad);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0]->getTag(), 0);
    EXPECT_EQ(drawn[0]->getLocalZOrder(), MemoLayer::STROKE_Z);
    ASSERT_EQ(drawn[0]->getPrimitiveCount(), 2u);
    for (const DrawNode::Primitive& segment : drawn[0]->getPrimitives()) {
        EXPECT_EQ(segment.kind, Kind::SEGMENT);
        EXPECT_EQ(segment.radius, 3.0f);
    }
    EXPECT_EQ(drawn[0]->getPrimitives()[0].points, (std::vector<Vec2>{Vec2(310, 600), Vec2(320, 605)}));
    EXPECT_EQ(drawn[0]->getPrimitives()[1].points, (std::vector<Vec2>{Vec2(320, 605), Vec2(330, 610)}));
    EXPECT_TRUE(log.contains("count 4"));
    EXPECT_TRUE(log.contains("draw count 1"));

    // One move only records its point: the touch ends as a dot where it ends.
    stroke({Vec2(100, 400), Vec2(120, 400), Vec2(140, 400)});
    TouchInjector::began(Vec2(100, 300));
    TouchInjector::moved(Vec2(110, 300));
    TouchInjector::ended(Vec2(115, 300));
    // strokes() returns a new list each time, so the earlier one does not contain the two strokes
    // just made. With two moves the first of them has a single segment; the second, with one move,
    // has a dot at its end point.
    drawn = strokes(pad);
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1]->getTag(), 1);
    EXPECT_EQ(drawn[1]->getPrimitiveCount(), 1u);
    EXPECT_EQ(drawn[2]->getTag(), 2);
    ASSERT_EQ(drawn[2]->getPrimitiveCount(), 1u);
    EXPECT_EQ(drawn[2]->getPrimitives()[0].kind, Kind::DOT);
    EXPECT_EQ(drawn[2]->getPrimitives()[0].points[0], Vec2(115, 300));
}

TEST_F(MemoLayerTest, AHundredStrokesKeepAHundredNodesAndTheDrawingShows) {
    // Each stroke: 61 points, so 60 moves and 59 segments, up a column of its own,
    // fifty columns 12 points apart in each of two rows.
    for (int s = 0; s < 100; ++s) {
        std::vector<Vec2> points;
        // The columns run from x = 20 to 20 + 12 * 49 = 608. Strokes 0 to 49 span y 150 to 450,
        // strokes 50 to 99 span 550 to 850, so the two rows do not touch.
        const float x = 20 + 12 * static_cast<float>(s % 50);
        const float bottom = s < 50 ? 150.0f : 550.0f;
        for (int i = 0; i <= 60; ++i) points.push_back(Vec2(x, bottom + 5 * static_cast<float>(i)));
        stroke(points);
    }
    const auto drawn = strokes(pad);
    ASSERT_EQ(drawn.size(), 100u);
    size_t segments = 0;
    for (size_t s = 0; s < drawn.size(); ++s) {
        EXPECT_EQ(drawn[s]->getTag(), static_cast<int>(s));
        segments += drawn[s]->getPrimitiveCount();
    }
    // 100 strokes of 59 segments each. A segment lost or drawn twice would change the sum even if
    // the count of nodes were right.
    EXPECT_EQ(segments, 5900u);
    EXPECT_EQ(pad->getStrokeNumber(), 100);

    // Black where the pen went, the sheet between two strokes and above them.
    const engine::Image frame = engine::SceneRenderer::snapshot();
    const engine::Color4B ink(0, 0, 0, 255);
    EXPECT_EQ(frame.at(20, 300), ink);
    EXPECT_EQ(frame.at(608, 300), ink);
    EXPECT_EQ(frame.at(20, 700), ink);
    EXPECT_EQ(frame.at(608, 700), ink);
    // x = 26 lies midway between the columns at 20 and 32, 6 points from each, while the pen
    // reaches 3 points to either side. y = 1000 is above the upper row, which ends at 850.
    EXPECT_NE(frame.at(26, 300), ink);
    EXPECT_NE(frame.at(20, 1000), ink);

    // The last stroke goes with one undo, the one beside it stays.
    pad->remove();
    EXPECT_EQ(strokes(pad).size(), 99u);
    const engine::Image undone = engine::SceneRenderer::snapshot();
    // Stroke 99 stood at x = 608 in the upper row, so its ink is gone. Stroke 98, at 20 + 12 * 48
    // = 596, must still show.
    EXPECT_NE(undone.at(608, 700), ink);
    EXPECT_EQ(undone.at(596, 700), ink);
}

TEST_F(MemoLayerTest, UndoTakesTheLastStrokeAndNeverANodeNoStrokeDrew) {
    engine::Widget* sheet = pad->getDrawingArea();
    // Nodes of the sheet that no stroke drew, tagged as a stroke would be or as
    // the stroke below the first.
    auto* belowFirst = engine::ImageView::create();
    belowFirst->setTag(-1);
    sheet->addChild(belowFirst);
    auto* likeFirst = engine::ImageView::create();
    likeFirst->setTag(0);
    sheet->addChild(likeFirst);
    // Counts the two planted nodes and whatever else the sheet holds besides strokes. The same
    // number must be left after all undos, so a tag alone may not decide what undo removes.
    const size_t foreign = sheet->getChildrenCount();

    // With the number at 0, the stroke to take back would be -1, the tag of one planted node. The
    // node must stay and the number must not go below 0.
    pad->remove();  // on an empty sheet
    EXPECT_EQ(sheet->getChildrenCount(), foreign);
    EXPECT_EQ(pad->getStrokeNumber(), 0);

    stroke({Vec2(300, 600), Vec2(310, 600), Vec2(320, 600)});
    tap(Vec2(200, 500));
    tap(Vec2(250, 500));
    ASSERT_EQ(strokes(pad).size(), 3u);
    tap(UNDO);
    EXPECT_EQ(strokes(pad).size(), 2u);
    EXPECT_EQ(pad->getStrokeNumber(), 2);
    tap(UNDO);
    tap(UNDO);
    EXPECT_TRUE(strokes(pad).empty());
    // A fourth undo for three strokes. It has to leave the number at 0; a negative one would give
    // the next strokes wrong tags.
    tap(UNDO);
    EXPECT_EQ(pad->getStrokeNumber(), 0);
    EXPECT_EQ(sheet->getChildrenCount(), foreign);
    EXPECT_EQ(belowFirst->getParent(), sheet);
    EXPECT_EQ(likeFirst->getParent(), sheet);
    EXPECT_EQ(pad->getEditBox()->getParent(), sheet);
}

TEST_F(MemoLayerTest, OneUndoTakesAStrokeWholeHoweverLong) {
    std::vector<Vec2> points;
    // 600 points along y = 500, then the rest along y = 501, so the long touch stays on the sheet.
    // The jump back to the left edge is a segment like any other.
    for (int i = 0; i < 1004; ++i) points.push_back(Vec2(10 + static_cast<float>(i % 600), 500 + static_cast<float>(i / 600)));
    stroke(points);  // 1002 segments: the first move only records
    ASSERT_EQ(strokes(pad).size(), 1u);
    EXPECT_EQ(strokes(pad)[0]->getPrimitiveCount(), 1002u);
    pad->remove();
    EXPECT_TRUE(strokes(pad).empty());
    EXPECT_EQ(pad->getStrokeNumber(), 0);
}

TEST_F(MemoLayerTest, ClearEmptiesSheetAndTextWithTheTrashSoundAndRestsTheButtonASecond) {
    typeNote("shelf 3");
    // Lets the suspension after typing run out; a stroke made sooner would be counted but not
    // drawn.
    stepFor(0.2f);
    stroke({Vec2(300, 600), Vec2(310, 600), Vec2(320, 600)});
    tap(Vec2(200, 500));
    engine::Audio::getInstance()->clearPlayedEffects();

    tap(TRASH);
    EXPECT_TRUE(strokes(pad).empty());
    EXPECT_EQ(pad->getStrokeNumber(), 0);
    EXPECT_EQ(pad->getTextLabel()->getString(), "");
    // The text is held twice, in the label and in the edit box. If the box kept its copy, the old
    // note could come back with the next typing.
    EXPECT_EQ(pad->getEditBox()->getString(), "");
    const auto& effects = engine::Audio::getInstance()->getPlayedEffects();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].name, SoundManager::fileName::TRASH);
    EXPECT_FLOAT_EQ(effects[0].volume, 0.8f);

    engine::Widget* trash = panelChild(pad, "trash");
    // The button is off from the tap on: still off after 0.9 s, on again by 1.1 s.
    EXPECT_FALSE(trash->isTouchEnabled());
    stepFor(0.9f);
    EXPECT_FALSE(trash->isTouchEnabled());
    stepFor(0.2f);
    EXPECT_TRUE(trash->isTouchEnabled());
}

TEST_F(MemoLayerTest, TypingSuspendsDrawingUntilATenthAfterTheKeyboardGoes) {
    engine::Widget* mark = pad->getChildByName("root")->getChildByName<engine::Widget*>("close");
    EXPECT_EQ(mark->getGlobalZOrder(), 110.0f);
    tap(TEXT);
    ASSERT_EQ(engine::Keyboard::getAttachedField(), pad->getEditBox());
    // While typing, the edit box stands in for the label; Return copies the text over and swaps
    // them back.
    EXPECT_TRUE(pad->getEditBox()->isVisible());
    EXPECT_FALSE(pad->getTextLabel()->isVisible());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getOpacity(), 0);
    stepFor(0.2f);
    EXPECT_EQ(mark->getOpacity(), 255);

    tap(Vec2(300, 600));  // counts as a stroke, draws nothing
    EXPECT_TRUE(strokes(pad).empty());
    EXPECT_EQ(pad->getStrokeNumber(), 1);

    engine::Keyboard::type("key under the rug");
    engine::Keyboard::pressReturn();
    EXPECT_EQ(pad->getTextLabel()->getString(), "key under the rug");
    EXPECT_TRUE(pad->getTextLabel()->isVisible());
    EXPECT_FALSE(pad->getEditBox()->isVisible());
    EXPECT_FALSE(mark->isVisible());
    EXPECT_EQ(pad->getTextLabel()->getScale(), 1.0f);
    EXPECT_EQ(pad->getTextLabel()->getFontName(), GameManager::getFontName());

    // The keyboard has gone, but the suspension lasts another 0.1 s, so this tap too is counted
    // without drawing anything.
    tap(Vec2(300, 600));
    EXPECT_TRUE(strokes(pad).empty());
    stepFor(0.1f);
    EXPECT_FALSE(pad->isDrawingSuspended());
    tap(Vec2(300, 600));
    ASSERT_EQ(strokes(pad).size(), 1u);
    // The two taps during the suspension used up numbers 0 and 1, so the first visible stroke has
    // tag 2. Three undos are needed to return to 0, and just the first of them removes a node.
    EXPECT_EQ(strokes(pad)[0]->getTag(), 2);

    // The undos of the empty strokes change nothing to be seen.
    pad->remove();
    EXPECT_TRUE(strokes(pad).empty());
    pad->remove();
    pad->remove();
    EXPECT_EQ(pad->getStrokeNumber(), 0);
}

TEST_F(MemoLayerTest, ATallTextIsShrunkToFitTheSheet) {
    struct Case {
        int lines;
        float scale;
    };
    // A line of font size 30 is 36 points high.
    for (const Case& c : {Case{26, 1.0f}, Case{52, 0.5f}, Case{1, 1.0f}}) {
        SCOPED_TRACE(c.lines);
        std::string text = "a";
        for (int i = 1; i < c.lines; ++i) text += "\na";
        typeNote(text);
        EXPECT_FLOAT_EQ(pad->getTextLabel()->getScale(), c.scale);
        tap(TRASH);
        // Longer than the second for which the trash button rests; otherwise the next round's tap
        // on it would be ignored and the text would stay.
        stepFor(1.1f);
    }
}

TEST_F(MemoLayerTest, ClosingSlidesAwayAndReopeningShowsTheSameDrawingTextAndTool) {
    tap(ERASER);
    tap(Vec2(300, 600));
    typeNote("blue, red, blue");
    stepFor(0.2f);

    tap(CLOSE);
    EXPECT_EQ(blockers(), 1u);
    // After the slide the pad is hidden beyond the right edge but not destroyed, which is what
    // lets the drawing, the text and the tool come back.
    stepFor(0.35f);
    EXPECT_FALSE(pad->isVisible());
    EXPECT_EQ(pad->getPositionX(), 640.0f);
    EXPECT_EQ(pad->getChildByName("root")->getOpacity(), 0);
    tap(Vec2(300, 600));
    EXPECT_EQ(probe->began, 1);  // a hidden pad lets taps through
    EXPECT_EQ(strokes(pad).size(), 1u);

    memo()->show();
    stepFor(0.35f);
    // The holder hands out the same object again, so the state checked below was kept and not
    // rebuilt.
    EXPECT_EQ(memo()->getMemoLayer(), pad);
    EXPECT_EQ(strokes(pad).size(), 1u);
    EXPECT_EQ(pad->getTextLabel()->getString(), "blue, red, blue");
    EXPECT_EQ(pad->getColor(), WHITE);
    EXPECT_EQ(pad->getRadius(), 15.0f);
    EXPECT_EQ(pad->getStrokeNumber(), 1);
}

TEST_F(MemoLayerTest, ACancelledTouchEndsItsStrokeSoTheNextStartsAfresh) {
    TouchInjector::began(Vec2(300, 600));
    TouchInjector::moved(Vec2(310, 600));
    TouchInjector::moved(Vec2(320, 600));
    TouchInjector::cancelled(Vec2(320, 600));
    EXPECT_EQ(pad->getStrokeNumber(), 1);

    // Had the cancelled stroke stayed open, this tap would carry on from (320, 600). It must
    // instead give a dot in a node of its own with the next tag.
    tap(Vec2(100, 200));
    const auto drawn = strokes(pad);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1]->getPrimitives()[0].kind, Kind::DOT);
    EXPECT_EQ(drawn[1]->getTag(), 1);
}

TEST_F(MemoLayerTest, APlaySceneReplacedDuringTheSlideLeavesWidgetTapsOn) {
    pad->close();
    stepFor(0.4f);
    pad->show();
    ASSERT_TRUE(GameManager::isTouch);
    // Replaces the scene while the slide still has the flag up. 0.1 s is too short for the slide
    // to end by itself, so the pad's removal has to lower the flag.
    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    stepFor(0.1f);
    EXPECT_FALSE(GameManager::isTouch);
}

}  // namespace
