/*
 * Plays the falling-block game from its title to its clear by injecting touches and stepping
 * frames. LaidGame puts a known board in place and reads it back as text; the fixture hosts the
 * game, offers a block of a chosen colour, drops it and steps until the next one waits. The cells
 * change at the landing while the pictures still move, so tests check the colours and the
 * positions separately. Many steps stop just before and just after a moment at which something is
 * due, and those times count from the release of the finger.
 */
#include "Phone/FirstGameLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/ChildLookup.h"
#include "Constants/MessageConstants.h"
#include "MiniGameFixture.h"
#include "engine/Text.h"
#include "engine/ImageView.h"
#include "engine/ParticleSystem.h"

namespace {

// The game with a board the test lays: rows from the bottom up, "." an empty cell,
// "0".."2" a block of that colour.
class LaidGame : public FirstGameLayer {
public:
    static LaidGame* create() { return engine::createAutoreleased<LaidGame>(); }

    void lay(const std::vector<std::string>& rows) {
        for (int i = 0; i < WIDTH * HEIGHT; ++i) {
            // Each cell holds a view, even an empty one, so this needs no null check. The old view
            // must leave its parent before setCell puts another in its place.
            getCells().at(static_cast<size_t>(i))->removeFromParent();
            const size_t row = static_cast<size_t>(i / WIDTH), column = static_cast<size_t>(i % WIDTH);
            // Missing rows and columns count as empty, so lay({"0"}) sets one block at the bottom
            // left and lay({}) clears the board.
            const char cell = row < rows.size() && column < rows[row].size() ? rows[row][column] : '.';
            engine::ImageView* view = cell == '.' ? createEmptyObj() : makeBlock(cell - '0');
            view->setPosition(cellCentre(i));
            view->setScale(BLOCK_SCALE);
            setCell(i, view);
            // Only coloured blocks get a parent here, which is why the tests can count blocks by
            // the children of getObj().
            if (cell != '.') getObj()->addChild(view);
        }
    }
    // The board as `lay` takes it, the empty rows at the top left out.
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int row = 0; row < HEIGHT; ++row) {
            std::string line;
            for (int column = 0; column < WIDTH; ++column) {
                const int colour = colourAt(row * WIDTH + column);
                line += colour == EMPTY ? '.' : static_cast<char>('0' + colour);
            }
            out.push_back(line);
        }
        while (!out.empty() && out.back() == ".......") out.pop_back();
        return out;
    }
    int blocks() const {
        int n = 0;
        // Counts cells only: a block that waits or still falls is not in it.
        for (int i = 0; i < WIDTH * HEIGHT; ++i) n += colourAt(i) != EMPTY;
        return n;
    }
};

using LaidHost = TestHost<LaidGame>;

}  // namespace

class FirstGameLayerTest : public MiniGameTest {
protected:
    void SetUp() override {
        MiniGameTest::SetUp();
        host = push(LaidHost::create());
        game = host->hosted();
        // Lets the push finish before a test touches the game.
        stepFor(0.5f);
    }

    // A finger from the middle of the board to x, released there.
    static void dropAt(float x) {
        // A frame passes between the events, but none after the release, so the steps that follow
        // a drop start counting at the release itself.
        engine::TouchInjector::began(engine::Vec2(320, 850));
        frame();
        engine::TouchInjector::moved(engine::Vec2(x, 850));
        frame();
        engine::TouchInjector::ended(engine::Vec2(x, 850));
    }
    // Play as after the tutorial, with a block of `colour` waiting.
    void offer(int colour) {
        game->setup();
        stepFor(0.6f);
        game->createBlock();
        // createBlock picks a colour by itself; the tag decides what the block counts as once it
        // lands, so overwriting it makes the drop predictable.
        game->getCurrentBlock()->setTag(colour);
    }
    // Steps until the next block waits (input back), at most `seconds`.
    bool settle(float seconds = 8.0f) {
        // Counts frames at 60 a second, so the default is 480 at most. It steps before it looks,
        // and running out of frames gives false, which callers assert on.
        for (long n = 0; n < std::lround(seconds * 60); ++n) {
            frame();
            if (game->isBlockWaiting() && !inputHeld()) return true;
        }
        return false;
    }

    LaidHost* host = nullptr;
    LaidGame* game = nullptr;
};

TEST_F(FirstGameLayerTest, ADealHasTwentyOneBlocksInTheBottomRowsWithNoThreeInAColumnOrInIndexOrder) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        engine::Random::seed(seed);
        game->shuffle();
        for (int i = 0; i < FirstGameLayer::WIDTH * FirstGameLayer::HEIGHT; ++i) {
            const int colour = game->colourAt(i);
            // Checks both directions: cells 0 to 20, three full rows of seven, are filled and the
            // rest are empty.
            ASSERT_EQ(colour == FirstGameLayer::EMPTY, i >= FirstGameLayer::DEALT_BLOCKS) << "seed " << seed << " cell " << i;
            if (colour == FirstGameLayer::EMPTY) continue;
            // Compares a cell with the two below it, from the third row up: cell 16 with 9 and 2.
            const bool column = i > 13 && game->colourAt(i - 7) == colour && game->colourAt(i - 14) == colour;
            // Index order runs on over the row ends, so cell 7, the left end of the second row, is
            // compared with 6 and 5 at the right end of the first.
            const bool order = i > 1 && game->colourAt(i - 1) == colour && game->colourAt(i - 2) == colour;
            EXPECT_FALSE(column || order) << "seed " << seed << " cell " << i;
        }
        // Still 21 after each further deal, so a new deal has to take the old blocks off.
        EXPECT_EQ(game->getObj()->getChildren().size(), 21u);
    }
}

TEST_F(FirstGameLayerTest, AReleaseFallsIntoTheColumnNearestTheFinger) {
    // Column centres lie 80 apart, from 80 to 560, and a tie goes right: 119.9 is still column 0
    // and 120 is column 1. Beyond the outer centres the end columns take the block, as with 0 and
    // 600.
    const struct {
        float x;
        int column;
    } cases[] = {{100, 0}, {120, 1}, {600, 6}, {0, 0}, {119.9f, 0}, {199, 1}, {200, 2}, {560, 6}, {439, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(FirstGameLayer::dropColumn(c.x), c.column) << c.x;
        game->lay({});
        offer(1);
        dropAt(c.x);
        ASSERT_TRUE(settle()) << c.x;
        // The expected row is built from the column: column 2 gives "..1....".
        EXPECT_EQ(game->rows(), std::vector<std::string>{std::string(static_cast<size_t>(c.column), '.') + "1" +
                                                         std::string(static_cast<size_t>(6 - c.column), '.')})
            << c.x;
        // The landed block sits on its cell.
        engine::ImageView* landed = game->getCells().at(static_cast<size_t>(c.column));
        EXPECT_EQ(landed->getPosition(), FirstGameLayer::cellCentre(c.column)) << c.x;
    }
}

TEST_F(FirstGameLayerTest, ADraggedBlockFollowsTheFingerWithinTheBoardAndKeepsItsHeight) {
    game->lay({"0"});
    offer(2);
    engine::TouchInjector::began(engine::Vec2(320, 850));
    for (float x : {10.0f, 333.0f, 639.0f}) {
        engine::TouchInjector::moved(engine::Vec2(x, 700));
        frame();
        // The finger's x is held between the outer column centres: 10 gives 80, 333 stays and 639
        // gives 560. The height remains 650 although the finger is at 700.
        EXPECT_EQ(game->getCurrentBlock()->getPositionX(), std::min(560.0f, std::max(80.0f, x)));
        EXPECT_EQ(game->getCurrentBlock()->getPositionY(), 650.0f);
    }
    engine::TouchInjector::cancelled(engine::Vec2(639, 700));
}

// A second stroke while the released block falls: below the picture (a tall phone,
// the desktop's letterbox), or after the held blocker was lifted early.
TEST_F(FirstGameLayerTest, AStrokeDuringTheFallNeitherSendsTheBlockAgainNorMovesIt) {
    const struct {
        const char* what;
        bool letGo;
    } cases[] = {{"below the picture", false}, {"with input let go", true}};
    for (const auto& c : cases) {
        game->lay({"0"});
        offer(1);
        dropAt(560);  // column 6
        stepFor(0.3f);
        // Lifts the blocker laid for the fall, so the second stroke reaches the game itself.
        if (c.letGo) GameManager::getInstance()->endIgnoringInteractionEvents();
        tap(engine::Vec2(20, -50));
        // This stroke runs up column 0. If it took hold of the falling block, the 1 would land on
        // the 0 at the left instead of in column 6.
        engine::TouchInjector::began(engine::Vec2(80, -50));
        for (float y : {0.0f, 150.0f, 300.0f}) {
            frame();
            engine::TouchInjector::moved(engine::Vec2(80, y));
        }
        engine::TouchInjector::ended(engine::Vec2(80, 300));
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(game->rows(), std::vector<std::string>{"0.....1"}) << c.what;
        EXPECT_EQ(game->getCells().at(6)->getPosition(), engine::Vec2(560, 75)) << c.what;
        EXPECT_EQ(game->getObj()->getChildren().size(), 3u) << c.what << ": two on the board, one waiting";
        EXPECT_EQ(game->getCurrentBlock()->getPosition(), engine::Vec2(320, 650)) << c.what;
        // lay() replaces only the cells, so the waiting block is removed here to keep it out of
        // the next case's count of children.
        game->getCurrentBlock()->removeFromParent();
    }
}

TEST_F(FirstGameLayerTest, ALineWithABlockOfItsColourOnTopGoesWholeAndTheColumnCompacts) {
    // The drop completes "000" in the bottom row, and the 0 above its middle goes along. That
    // frees rows 0 and 1 of column 1, so the 1 moves from row 2 to row 0.
    game->lay({"00.....", ".0.....", ".1....."});
    offer(0);
    dropAt(240);  // column 2
    // Just after the landing at 1.1 s: the cells are already compacted, while the final position
    // is checked only after settling.
    stepFor(1.15f);
    EXPECT_EQ(game->rows(), std::vector<std::string>{".1....."}) << "removed and compacted at the landing";
    ASSERT_TRUE(settle());
    EXPECT_EQ(game->rows(), std::vector<std::string>{".1....."});
    // The block above fell the two rows it lost.
    EXPECT_EQ(game->getCells().at(1)->getPosition(), FirstGameLayer::cellCentre(1));
    EXPECT_EQ(game->blocks(), 1);
}

TEST_F(FirstGameLayerTest, ALineThatTheFallFormsGoesAtTheNextCheck) {
    // The dropped 0 makes row 1 "2000". Its three 0s go, and the two 2s above drop in to make
    // "222". In the second check the 2 in column 3 of the bottom row stays, because it does not
    // touch the group.
    game->lay({"1212...", "200....", ".22...."});
    offer(0);
    dropAt(320);  // column 3, onto row 1
    stepFor(1.15f);
    EXPECT_EQ(game->rows(), (std::vector<std::string>{"1212...", "222...."})) << "the first line gone, its row refilled";
    ASSERT_TRUE(settle());
    // The new line of 2 goes with the 2 below its middle.
    EXPECT_EQ(game->rows(), std::vector<std::string>{"1.12..."});
}

TEST_F(FirstGameLayerTest, TheCheckRemovesLinesAndTheirGroupsOnlyWithinTheBoard) {
    // The first two cases guard the row ends: cells 6 and 7 are neighbours by index but lie at
    // opposite ends of two rows, so neither a line nor a group may run across them.
    const struct {
        const char* what;
        std::vector<std::string> before, after;
    } cases[] = {
        {"a line at the right end leaves a block of its colour above the row's other end",
         {"1...000", "0......"},
         {"1......", "0......"}},
        {"two at a row's right end and one at the next row's left end are no line",
         {"2....00", "0......"},
         {"2....00", "0......"}},
        {"a column losing rows 1 and 4 keeps its order",
         {"212....", "000....", "121....", "212....", "000....", "1......", "2......", "1......"},
         {"212....", "121....", "212....", "1......", "2......", "1......"}},
        {"a vertical line with its group",
         {"02.....", "01.....", "00.....", "2......"},
         {"22.....", ".1....."}},
    };
    for (const auto& c : cases) {
        game->lay(c.before);
        // The check is called here without a drop, so the input hold is laid by hand; settle()
        // then also requires the game to give input back.
        GameManager::getInstance()->beginIgnoringInteractionEvents();
        game->remove();
        ASSERT_TRUE(settle()) << c.what;
        EXPECT_EQ(game->rows(), c.after) << c.what;
        for (int i = 0; i < FirstGameLayer::WIDTH * FirstGameLayer::HEIGHT; ++i) {
            if (game->colourAt(i) == FirstGameLayer::EMPTY) continue;
            // The cells can be right while a picture hangs at its old height, so the positions are
            // compared as well.
            EXPECT_EQ(game->getCells().at(static_cast<size_t>(i))->getPosition(), FirstGameLayer::cellCentre(i))
                << c.what << " cell " << i;
        }
    }
}

TEST_F(FirstGameLayerTest, RemovedBlocksShowStarsForTwoSeconds) {
    game->lay({"000...."});
    game->remove();
    frame();
    EXPECT_EQ(childrenOfType<engine::ParticleSystem>(game), 3u);
    stepFor(2.1f);
    EXPECT_EQ(childrenOfType<engine::ParticleSystem>(game), 0u);
}

TEST_F(FirstGameLayerTest, FewBlocksBiasTheNextColour) {
    const struct {
        const char* what;
        std::vector<std::string> board;
        std::vector<int> allowed;
    } cases[] = {
        {"nine blocks without colour 2", {"0101010", "10"}, {0, 1}},
        {"nine blocks without 1 and 2: only 2 is avoided", {"0000000", "00"}, {0, 1}},
        {"ten blocks: any colour", {"0101010", "101"}, {0, 1, 2}},
        {"three blocks, most of colour 1", {"11.2"}, {1}},
        {"a tie goes to the lower colour", {"2.1"}, {1}},
        {"one block", {"..2"}, {2}},
    };
    for (const auto& c : cases) {
        game->lay(c.board);
        std::vector<bool> seen(3, false);
        // The seeds are fixed, so the result repeats. Colours seen must equal colours allowed, so
        // one that should turn up and does not fails as well.
        for (uint32_t seed = 1; seed <= 60; ++seed) {
            engine::Random::seed(seed);
            game->createBlock();
            seen[static_cast<size_t>(game->getCurrentBlock()->getTag())] = true;
            // Takes the block off again so that the sixty created here do not pile up on the
            // board.
            game->getCurrentBlock()->removeFromParent();
        }
        for (int colour = 0; colour < 3; ++colour) {
            const bool allowed = std::find(c.allowed.begin(), c.allowed.end(), colour) != c.allowed.end();
            EXPECT_EQ(seen[static_cast<size_t>(colour)], allowed) << c.what << ", colour " << colour;
        }
    }
}

TEST_F(FirstGameLayerTest, ALandingInTheTopRowDealsAgainAtThreeSecondsAndGivesInputBackAtFive) {
    // The colours alternate so that the column holds no line, and the 2 dropped on it matches
    // nothing. It lands in row 8 as the ninth block.
    game->lay({"0", "1", "0", "1", "0", "1", "0", "1"});
    offer(2);
    dropAt(80);
    stepFor(0.3f);  // 0.1 s across, 0.2 s up to row 8
    EXPECT_EQ(game->blocks(), 9);
    EXPECT_TRUE(inputHeld());
    // Brings the time since the release to 3.2 s; the new deal is then seen at 3.4 s. Input is
    // still held at 5.2 s and back at 5.4 s.
    stepFor(2.9f);
    EXPECT_EQ(game->blocks(), 9) << "still the old board";
    stepFor(0.2f);
    EXPECT_EQ(game->blocks(), 21);
    EXPECT_EQ(game->getObj()->getChildren().size(), 21u);
    EXPECT_FALSE(game->isBlockWaiting());
    stepFor(1.8f);
    EXPECT_TRUE(inputHeld());
    stepFor(0.2f);
    EXPECT_FALSE(inputHeld());
    EXPECT_TRUE(game->isBlockWaiting());
    // A board that filled up must not count as a clear.
    EXPECT_FALSE(isComplete(2003));
}

TEST_F(FirstGameLayerTest, EmptyingTheBoardSavesTheClearAtOnceAndPopsTheHostAboutSixSecondsLater) {
    game->lay({"00....."});
    offer(0);
    dropAt(240);
    // Landing at 1.1 s, the emptied board checked again 0.8 s later.
    stepFor(1.85f);
    EXPECT_FALSE(isComplete(2003));
    stepFor(0.1f);
    ASSERT_TRUE(game->isFinished());
    EXPECT_TRUE(isComplete(2003));
    // Drops both managers so that the next answer has to come from the saved table and not from
    // memory.
    ProgressManager::destroyInstanceForTests();
    CsvManager::destroyInstanceForTests();
    EXPECT_TRUE(isComplete(2003)) << "read back from the saved table";
    // Finished: the finger moves nothing.
    engine::TouchInjector::began(engine::Vec2(320, 850));
    engine::TouchInjector::moved(engine::Vec2(500, 850));
    engine::TouchInjector::ended(engine::Vec2(500, 850));
    stepFor(2.0f);
    EXPECT_EQ(effects(SoundManager::fileName::CLAP), 1u);
    // The steps since the release now add up to 7.75 s, with the host still there; at 7.95 s it is
    // gone, about 6 s after the clear.
    stepFor(3.8f);
    EXPECT_TRUE(onStack(host));
    stepFor(0.2f);
    EXPECT_FALSE(onStack(host));
    EXPECT_FALSE(inputHeld());
    stepFor(1.1f);
    EXPECT_EQ(music(), SoundManager::fileName::BGM_GAME);
}

TEST_F(FirstGameLayerTest, TheTitleAndTheThreePagesLeadToTheFirstBlock) {
    tapOn(ChildLookup::byName<engine::Node>(game->getChildren().at(0), "start", "test"));
    EXPECT_EQ(effects(SoundManager::fileName::GAME_PUSH), 1u);
    stepFor(2.1f);  // 0.6 s, then the first page fades in over 1 s
    auto tapBlack = [] { tap(engine::Vec2(320, 600)); };
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(game->getPageIndex(), page);
        tapBlack();
        // Counted from the tap, the page is gone at 1 s and the next fades in from 1.5 s to 2.5 s.
        // The early tap below comes at 1.8 s and must be lost; the next round taps at 2.8 s.
        stepFor(1.1f);  // the page fades out; the next waits 0.5 s, then fades in
        EXPECT_EQ(game->getPageIndex(), page + 1);
        if (page < 2) {
            stepFor(0.7f);
            tapBlack();  // still fading in: lost
            stepFor(1.0f);
            EXPECT_EQ(game->getPageIndex(), page + 1);
        }
    }
    // The hand-over: play at 1 s, input at 1.5 s, the first block at 2.5 s.
    EXPECT_FALSE(game->isStarted());
    // The hand-over times count from the end of the last page's fade, 1 s after its tap. The
    // checks therefore come at about 1.1, 2.1, 2.7 and 3.7 s after that tap.
    stepFor(1.0f);
    EXPECT_TRUE(game->isStarted());
    EXPECT_TRUE(inputHeld());
    stepFor(0.6f);
    EXPECT_FALSE(inputHeld());
    EXPECT_EQ(game->getCurrentBlock(), nullptr);
    stepFor(1.0f);
    EXPECT_TRUE(game->isBlockWaiting());
}

TEST_F(FirstGameLayerTest, EnglishDevicesReadTheEnglishTexts) {
    // No language is set in this test, so it rests on the one the fixture leaves in force.
    engine::Node* root = game->getChildren().at(0);
    auto* label = ChildLookup::byName<engine::Text>(ChildLookup::byName<engine::Node>(root, "tutorial_1", "test"),
                                                     "label", "test");
    EXPECT_EQ(label->getString(), MessageConstants::FrameLayer::EN_GAME_1_1);
    EXPECT_EQ(ChildLookup::byName<engine::Text>(root, "message", "test")->getString(), FirstGameLayer::MESSAGE_EN);
    EXPECT_EQ(ChildLookup::byName<engine::ImageView>(root, "title", "test")->getTextureFile(), "title_en_1.png");
}
