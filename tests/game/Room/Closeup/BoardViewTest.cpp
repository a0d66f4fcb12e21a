/*
 * Checks a view that mirrors two pads: the bars come from BoardInput's static list and the
 * swatches from SoftCreamInput's. Which view its cabinet opens, and whether the board is opaque,
 * depends on the BOARD_SOLVED and BOARD_DOWN records. The lists are static, so a test may write
 * them directly, but it must do so before pushBoard() if the new view is to show them.
 */
#include "Room/Closeup/BoardView.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/SoftCreamView.h"

namespace {

constexpr int BOARD_SOLVED = 2037;
constexpr int BOARD_DOWN = 2038;
constexpr int COLOURS_SOLVED = 2045;

class BoardViewTest : public CornerTest {
protected:
    BoardView* pushBoard() { return push(BoardView::create()); }
    // Swatches are numbered from 1, so n = 3 reads the colour of the child at "board/3".
    static engine::Color3B swatch(const ObjectLayer* view, int n) {
        return part(view, "board/" + std::to_string(n))->getColor();
    }
};

TEST_F(BoardViewTest, TheCabinetOpensTheBarPadUntilTheBoardIsDownThenTheSoftCreamCabinet) {
    BoardView* board = pushBoard();
    expectLooks(board, {{"board", "clear"}}, "up");
    tapPart(board, "obj");
    EXPECT_NE(dynamic_cast<BoardInput*>(top()), nullptr);
    pop();
    pop();
    // With both records present no fall is left to play, so the board is opaque as soon as the
    // view is pushed.
    seed({{BOARD_SOLVED, BOARD_DOWN}});
    board = pushBoard();
    expectLooks(board, {{"board", "opaque"}}, "down");
    tapPart(board, "obj");
    EXPECT_NE(dynamic_cast<SoftCreamView*>(top()), nullptr);
}

TEST_F(BoardViewTest, SolvedTheBoardFallsOnceASecondAfterTheReturn) {
    BoardView* board = pushBoard();
    tapPart(board, "obj");
    // Writing the answer into the list replaces the taps on the pad. The pad notices it while
    // frames are stepped and closes, and stepUntilTop() fails if that takes more than 3 seconds.
    BoardInput::currentBarList = BoardInput::CORRECT_BAR_LIST;
    stepUntilTop(board);
    // The record is already saved while the board is still at opacity 0, before the fade has
    // begun.
    EXPECT_TRUE(savedComplete(BOARD_DOWN));
    EXPECT_EQ(part(board, "board")->getOpacity(), 0);
    takeEffects();
    stepFor(1.05f);
    // The fade starts at 1 s and lasts 1 s, so 0.05 s in the opacity is about 13, well under 32.
    EXPECT_LT(part(board, "board")->getOpacity(), 32);
    // The fall is heard half a second into the board's fade.
    stepFor(0.4f);
    EXPECT_TRUE(takeEffects().empty());
    stepFor(0.1f);
    EXPECT_NEAR(part(board, "board")->getOpacity(), 128, 16);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"stone-rolls1.mp3"});
    stepFor(0.55f);
    EXPECT_EQ(part(board, "board")->getOpacity(), 255);
    pop();
    // A second visit finds BOARD_DOWN recorded: the board is there without a new fall or sound.
    board = pushBoard();
    stepFor(2.0f);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(part(board, "board")->getOpacity(), 255);
}

TEST_F(BoardViewTest, TheBoardShowsTheColourPadsEntriesUntilSolvedThenItsAnswer) {
    // Every element of the lists, the last included, lands on its own swatch.
    SoftCreamInput::currentColorTypes = {SoftCreamInput::BLUE, SoftCreamInput::GRAY, SoftCreamInput::PINK,
                                         SoftCreamInput::YELLOW, SoftCreamInput::BROWN, SoftCreamInput::PINK};
    BoardView* board = pushBoard();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(swatch(board, n), SoftCreamInput::getColor(SoftCreamInput::currentColorTypes[static_cast<size_t>(n - 1)]))
            << "swatch " << n;
    pop();
    complete(COLOURS_SOLVED);
    board = pushBoard();
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(swatch(board, n), SoftCreamInput::getColor(SoftCreamInput::CORRECT_COLOR_TYPES[static_cast<size_t>(n - 1)]))
            << "swatch " << n;
}

TEST_F(BoardViewTest, TheFrontShowsTheBarsAsEnteredEvenOnceSolved) {
    seed({{BOARD_SOLVED, BOARD_DOWN}});
    BoardInput::currentBarList = {4, 1, 2, 3};
    BoardView* board = pushBoard();
    // Each bar shows exactly one of its four pictures. Bar 1 is entered as 4 here, so "1/4" is
    // visible and "1/1" to "1/3" are not.
    for (int bar = 1; bar <= 4; ++bar)
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(part(board, std::to_string(bar) + "/" + std::to_string(k))->isVisible(),
                      k == BoardInput::currentBarList[static_cast<size_t>(bar - 1)])
                << bar << "/" << k;
}

}  // namespace
