/*
 * Checks BlockSolver's model of the falling-block game: what a drop removes, which colours may
 * come next, and whether the solver's own choices clear a board. The first two tests compare small
 * hand-drawn boards with known results. The last one deals random boards and plays each to the
 * end, feeding nextColours and choose into drop.
 */
#include "BlockSolver.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using play::BlockSolver;

namespace {

// Rows from the bottom up, "." empty.
BlockSolver::Board board(const std::vector<std::string>& rows) {
    // Cells lie row by row from the bottom, at row * WIDTH + column. A short row leaves the rest
    // of its cells empty; a row longer than WIDTH would run into the one above.
    BlockSolver::Board b;
    b.fill(BlockSolver::EMPTY);
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t column = 0; column < rows[row].size(); ++column)
            if (rows[row][column] != '.') b[row * BlockSolver::WIDTH + column] = rows[row][column] - '0';
    return b;
}

}  // namespace

// In the chain, the dropped 0 completes 000 in the second row. The 2s above fall and make 222
// there, which also takes the 2 below: 3 + 4 = 7 blocks.
TEST(BlockSolverTest, ADropPlaysTheGamesChecksOut) {
    const struct {
        const char* what;
        std::vector<std::string> before;
        int column, colour, removed;
        std::vector<std::string> after;
    } cases[] = {
        {"a line with a fourth on top", {"00.....", ".0.....", ".1....."}, 2, 0, 4, {".1....."}},
        {"a chain", {"1212...", "200....", ".22...."}, 3, 0, 7, {"1.12..."}},
        {"no line", {"01....."}, 2, 1, 0, {"011...."}},
        {"the top row deals again", {"0", "1", "0", "1", "0", "1", "0", "1"}, 0, 2, -1,
         {"0", "1", "0", "1", "0", "1", "0", "1"}},
    };
    for (const auto& c : cases) {
        BlockSolver::Board b = board(c.before);
        EXPECT_EQ(BlockSolver::drop(b, c.column, c.colour), c.removed) << c.what;
        // A result of -1 means a new deal, so there is no settled board to compare.
        if (c.removed >= 0) {
            EXPECT_EQ(b, board(c.after)) << c.what;
        }
    }
}

TEST(BlockSolverTest, TheNextColoursFollowTheGamesBias) {
    // Ten blocks allow all three colours, nine only 0 and 1, even if the nine are of one colour.
    EXPECT_EQ(BlockSolver::nextColours(board({"0101010", "101"})), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(BlockSolver::nextColours(board({"0101010", "10"})), (std::vector<int>{0, 1}));
    EXPECT_EQ(BlockSolver::nextColours(board({"0000000", "00"})), (std::vector<int>{0, 1}));
    EXPECT_EQ(BlockSolver::nextColours(board({"2.1"})), std::vector<int>{1});
}

// Deals and blocks drawn as the game draws them, from another random source: the
// solver empties every board well inside the driver's limit.
TEST(BlockSolverTest, ItEmptiesDealtBoards) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        auto draw = [&random] { return static_cast<int>(random() % 3); };
        BlockSolver::Board b;
        b.fill(BlockSolver::EMPTY);
        for (size_t i = 0; i < 21; ++i) {
            auto repeats = [&](int c) {
                // At most two colours can be barred, one by the column and one by the row, so the
                // redraw below ends.
                return (i > 13 && b[i - 7] == c && b[i - 14] == c) || (i > 1 && b[i - 1] == c && b[i - 2] == c);
            };
            int c = draw();
            while (repeats(c)) c = draw();
            b[i] = c;
        }
        int drops = 0;
        while (BlockSolver::blocks(b) > 0 && drops < 100) {
            const std::vector<int> allowed = BlockSolver::nextColours(b);
            int colour = draw();
            while (std::find(allowed.begin(), allowed.end(), colour) == allowed.end()) colour = allowed.size() == 1 ? allowed[0] : draw();
            ASSERT_GE(BlockSolver::drop(b, BlockSolver::choose(b, colour), colour), 0) << "seed " << seed;
            ++drops;
        }
        EXPECT_EQ(BlockSolver::blocks(b), 0) << "seed " << seed << " after " << drops << " drops";
    }
}
