/*
 * Drives the phone's pattern lock with injected touches and checks which dots a trace captures,
 * how the bars are drawn, and what a wrong or an accepted pattern does to the label, the input and
 * the phone beneath. Setup pushes a phone and keeps a pointer to its lock; the tests press, move
 * and release in screen points and read back the pattern's tags and count. A finished trace blocks
 * input for a while, so a test that traces again first steps the clock past that time. The
 * accepted pattern also takes the lock off the phone.
 */
#include "Phone/PassCodeDisplay.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PhoneFixture.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {

using Tags = std::array<int, PassCodeDisplay::DOT_COUNT>;

class PassCodeDisplayTest : public PhoneViewTest {
protected:
    void SetUp() override {
        PhoneViewTest::SetUp();
        pushPhone();
        lock = phone->getPassCodeDisplay();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null lock.
        ASSERT_NE(lock, nullptr);
    }

    // Tags run from 1 to 9 and the list from 0, so dot 5 is entry 4. A tag of 0 would wrap to a
    // huge index.
    engine::Widget* dot(int tag) const { return lock->getDots().at(static_cast<size_t>(tag - 1)); }
    // Dot positions count as points in the view and touches as points on the screen: a dot at
    // (320, 380) is pressed at (320, 580).
    engine::Vec2 dotOnScreen(int tag) const { return onScreen(dot(tag)->getPosition()); }
    engine::Node* part(int tag, const char* name) const { return dot(tag)->getChildByName(name); }

    // Down on the first dot, then the finger jumps to each further dot's centre.
    void traceByJumps(const std::vector<int>& tags) {
        // The list must hold at least one tag, as the first is read without a check. The finger is
        // left down, so the caller decides whether and where to release.
        press(dotOnScreen(tags.front()));
        for (size_t i = 1; i < tags.size(); ++i) moveTo(dotOnScreen(tags[i]));
    }

    PassCodeDisplay* lock = nullptr;
};

TEST_F(PassCodeDisplayTest, TheLockLiesOverThePhoneAndStartsIdle) {
    EXPECT_EQ(lock->getParent(), phone);
    EXPECT_EQ(lock->getDots().size(), 9u);
    // Tags{} is all zeros, and a 0 marks a place in the pattern that has not been filled.
    EXPECT_EQ(lock->getPatternTags(), Tags{});
    EXPECT_EQ(shown(lock->getLabel()), "Trace the pattern using your finger.");
    // The icons beneath cannot be tapped while the lock is on.
    tapOn(phone->getIcon3());
    EXPECT_EQ(childrenOfType<StoreInput>(phone), 0u);
}

TEST_F(PassCodeDisplayTest, MovesBeforeAnyDotWasTouchedChangeNothing) {
    // This press lands on no dot, so the moves over dots 5 and 8 have no pattern to extend. The
    // release then has nothing to reject, which is why no input block follows.
    press(onScreen(engine::Vec2(320, 700)));
    moveTo(dotOnScreen(5));
    moveTo(dotOnScreen(8));
    release(dotOnScreen(8));
    EXPECT_EQ(lock->getPatternCount(), 0);
    EXPECT_FALSE(ignoringInput());
}

TEST_F(PassCodeDisplayTest, AFreeDotIsCapturedCloserThanSeventyPoints) {
    struct Case {
        float distance;
        int count;
    };
    // The limit is strict: 69 points captures dot 8 and 70 does not. Dot 5 is already counted from
    // the press, hence counts of 2 and 1.
    for (const Case& c : {Case{69.0f, 2}, Case{70.0f, 1}}) {
        SCOPED_TRACE(c.distance);
        ASSERT_NE(phone->getPassCodeDisplay(), nullptr);
        // From dot 5 toward dot 8, 180 points to its right; no other free dot is near.
        press(dotOnScreen(5));
        moveTo(dotOnScreen(8) - engine::Vec2(c.distance, 0));
        EXPECT_EQ(lock->getPatternCount(), c.count);
        EXPECT_EQ(lock->getPatternTags()[1], c.count == 2 ? 8 : 0);
        release(dotOnScreen(8) - engine::Vec2(c.distance, 0));
        // Each release rejects the short pattern and blocks input; 1.7 s outlasts that, so the
        // next case starts on an idle lock.
        stepFor(1.7f);
    }
}

TEST_F(PassCodeDisplayTest, OfTwoDotsInReachTheLowerTagIsTakenNotTheNearer) {
    // Dots 3 and 9 brought within reach of one point, 9 the nearer.
    dot(3)->setPosition(engine::Vec2(320, 380));
    // The finger will be at x 380, 60 points from dot 3 and 40 from dot 9. Both are under 70, so
    // choosing by distance would give 9.
    dot(9)->setPosition(engine::Vec2(420, 380));
    press(dotOnScreen(5));
    moveTo(onScreen(engine::Vec2(380, 380)));
    EXPECT_EQ(lock->getPatternCount(), 2);
    EXPECT_EQ(lock->getPatternTags()[1], 3);
    EXPECT_TRUE(dot(9)->isTouchEnabled());
}

TEST_F(PassCodeDisplayTest, ADotInThePatternIsNeverCapturedAgain) {
    traceByJumps({5, 8});
    moveTo(dotOnScreen(5));
    EXPECT_EQ(lock->getPatternCount(), 2);
    EXPECT_EQ(lock->getPatternTags()[2], 0);
}

TEST_F(PassCodeDisplayTest, TheBarFollowsTheFingerFromTheLastDot) {
    press(dotOnScreen(5));
    // 50 points straight up from dot 5, which is far from any other dot.
    moveTo(dotOnScreen(5) + engine::Vec2(0, 50));
    engine::Node* bar = part(5, "bar");
    // A bar at scale 1 spans 100 points: 50 points of finger travel give 0.5, and the 180 points
    // between dots 5 and 8 give 1.8.
    EXPECT_FLOAT_EQ(bar->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(bar->getRotation(), 270.0f);
    EXPECT_EQ(bar->getOpacity(), 255);
    // Reaching dot 8 sets it to span the two dots.
    moveTo(dotOnScreen(8));
    EXPECT_FLOAT_EQ(bar->getScaleX(), 1.8f);
    EXPECT_FLOAT_EQ(bar->getRotation(), 0.0f);
}

TEST_F(PassCodeDisplayTest, TheAngleTurnsABarClockwiseTowardThePoint) {
    struct Case {
        engine::Vec2 to;
        float angle;
    };
    // Positions have y upward but rotation turns clockwise, so straight down is 90 degrees and
    // straight up is 270, not -90.
    for (const Case& c : {Case{{100, 0}, 0.0f}, Case{{0, -100}, 90.0f}, Case{{-100, 0}, 180.0f},
                          Case{{0, 100}, 270.0f}, Case{{100, -100}, 45.0f}}) {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(PassCodeDisplay::getAngle(engine::Vec2(0, 0), c.to), c.angle, 0.001f);
    }
}

TEST_F(PassCodeDisplayTest, AWrongNinthDotShowsTheErrorAtOnceAndResetsTheDots) {
    // This trace holds all nine dots in an order that is not the accepted one. Capturing the ninth
    // brings the verdict while the finger is still down.
    traceByJumps({1, 2, 3, 4, 5, 6, 7, 8, 9});
    EXPECT_EQ(lock->getPatternTags(), Tags{});
    EXPECT_FALSE(done(LOCK_SOLVED));
    EXPECT_TRUE(ignoringInput());
    EXPECT_EQ(shown(lock->getLabel()), "not matched.");
    for (int tag = 1; tag <= 9; ++tag) EXPECT_TRUE(dot(tag)->isTouchEnabled()) << tag;
    EXPECT_EQ(part(4, "ring")->getColor(), engine::Color3B(255, 0, 0));
    // The release after it changes nothing more.
    release(dotOnScreen(9));

    // The error text is still there at 0.95 s and gone at 1.05 s. At 1.55 s the ring has faded and
    // has its blue back but input is still blocked; at 1.65 s it is free.
    stepFor(0.95f);
    EXPECT_EQ(shown(lock->getLabel()), "not matched.");
    stepFor(0.1f);
    EXPECT_EQ(shown(lock->getLabel()), "Trace the pattern using your finger.");
    stepFor(0.5f);
    EXPECT_TRUE(ignoringInput());
    EXPECT_EQ(part(4, "ring")->getOpacity(), 0);
    EXPECT_EQ(part(4, "ring")->getColor(), engine::Color3B(0, 161, 255));
    EXPECT_FLOAT_EQ(part(1, "bar")->getScaleX(), 0.01f);
    EXPECT_FLOAT_EQ(part(1, "bar")->getRotation(), 0.0f);
    stepFor(0.1f);
    EXPECT_FALSE(ignoringInput());
}

TEST_F(PassCodeDisplayTest, AReleaseBeforeTheNinthDotShowsTheErrorAndTheDotsTakeANewTrace) {
    traceByJumps({5, 8, 2});
    // Lifting the finger after three of nine dots counts as a wrong pattern. The new trace has to
    // wait until the error's input block has run out.
    release(dotOnScreen(2));
    EXPECT_EQ(shown(lock->getLabel()), "not matched.");
    EXPECT_EQ(lock->getPatternCount(), 0);
    EXPECT_TRUE(ignoringInput());
    stepFor(1.7f);
    EXPECT_FALSE(ignoringInput());

    traceByJumps({5, 8});
    EXPECT_EQ(lock->getPatternCount(), 2);
}

TEST_F(PassCodeDisplayTest, TheAcceptedOrderSavesTheLockSolvedAndTheLockGoesHalfASecondLater) {
    std::vector<int> order(PassCodeDisplay::PASSWORD.begin(), PassCodeDisplay::PASSWORD.end());
    traceByJumps(order);
    // The condition is set and saved at the ninth dot, before the finger lifts and before the lock
    // goes, so neither has to happen for the progress to be kept.
    EXPECT_TRUE(done(LOCK_SOLVED));
    EXPECT_TRUE(savedComplete(LOCK_SOLVED));
    EXPECT_TRUE(ignoringInput());
    EXPECT_EQ(lock->getTracePoint(), engine::Vec2(0, 0));
    // The lift after an accepted ninth dot must not be taken for an early release, which would put
    // up the error text.
    release(dotOnScreen(4));
    EXPECT_EQ(shown(lock->getLabel()), "Trace the pattern using your finger.");

    stepFor(0.45f);
    ASSERT_NE(phone->getPassCodeDisplay(), nullptr);
    stepFor(0.1f);
    // The phone is asked again because the fixture's own pointer still holds the address of the
    // lock that has been taken off.
    EXPECT_EQ(phone->getPassCodeDisplay(), nullptr);
    // The icons beneath take taps now, and a phone opened later has no lock.
    stepFor(0.5f);
    tapOn(phone->getIcon3());
    EXPECT_EQ(childrenOfType<StoreInput>(phone), 1u);
    pop();
    stepFor(0.5f);
    pushPhone();
    EXPECT_EQ(phone->getPassCodeDisplay(), nullptr);
}

TEST_F(PassCodeDisplayTest, OneStraightStrokeBetweenNeighboursTracesTheAcceptedOrder) {
    // The finger goes from dot centre to dot centre in steps of 10 points, never lifted.
    std::vector<engine::Vec2> corners;
    for (int tag : PassCodeDisplay::PASSWORD) corners.push_back(dotOnScreen(tag));
    press(corners.front());
    for (size_t i = 1; i < corners.size(); ++i) {
        const engine::Vec2 from = corners[i - 1], to = corners[i];
        // Cutting the count to a whole number makes each step 10 points or slightly more; 180
        // points give 18 steps. On the last step t is 1, so the finger ends on the dot's centre.
        const int steps = static_cast<int>(from.distance(to) / 10.0f);
        for (int s = 1; s <= steps; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(steps);
            moveTo(engine::Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t));
        }
        // A count of i + 1 after corner i means that no dot was missed and no other was caught on
        // the way. The last corner solves the lock, so the saved condition is the check for that
        // one.
        if (!done(LOCK_SOLVED)) {
            ASSERT_EQ(lock->getPatternCount(), static_cast<int>(i) + 1);
            EXPECT_EQ(lock->getPatternTags()[i], PassCodeDisplay::PASSWORD[i]);
        }
    }
    release(corners.back());
    EXPECT_TRUE(done(LOCK_SOLVED));
}

TEST_F(PassCodeDisplayTest, ALockWhoseSceneFileCannotBeReadSaysSoAndLeavesThePhonesIconsToTheFinger) {
    // The phone from SetUp already has a working lock, so it has to go before the file is
    // replaced; the next push then loads the broken one.
    pop();
    stepFor(0.5f);
    // A scene file that does not parse stands first in the search paths.
    const std::string folder = writablePath() + "broken";
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "/PassCodeDisplay.csb") << "{ not a scene";
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), folder);
    engine::FileUtils::getInstance()->setSearchPaths(paths);

    // The capture has to stand before the push, because the message is logged while the phone and
    // its lock are being built.
    engine::LogCapture log;
    pushPhone();
    EXPECT_TRUE(log.contains("PassCodeDisplay: PassCodeDisplay.csb could not be loaded; nothing of it is shown"));
    ASSERT_NE(phone->getPassCodeDisplay(), nullptr);
    // With no dots there is no pattern to trace, so a lock that still held back taps would shut
    // the phone for good.
    EXPECT_TRUE(phone->getPassCodeDisplay()->getDots().empty());
    stepFor(0.5f);
    tapOn(phone->getIcon3());
    EXPECT_EQ(childrenOfType<StoreInput>(phone), 1u);
}

}  // namespace
