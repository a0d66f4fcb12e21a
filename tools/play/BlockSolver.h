#pragma once
// The driver's player of the falling-block game: it reads the board and the
// waiting block's colour and picks the column to drop it into. It plays the
// game's rules out on a copy (the drop, lines of three or more with the blocks of
// their colour that touch them, the fall and the next check) and looks one block
// ahead, over the colours the game may offer next.
#include <array>
#include <vector>

namespace play {

class BlockSolver {
public:
    static constexpr int WIDTH = 7;
    static constexpr int HEIGHT = 9;
    static constexpr int EMPTY = -1;
    // Cell index row x 7 + column, row 0 at the bottom; a colour 0..2 or EMPTY.
    using Board = std::array<int, WIDTH * HEIGHT>;

    // Drops `colour` into `column` and plays the checks out. The blocks removed;
    // -1 when the block comes to rest in the top row (the game deals again) or the
    // column is full (the board is left as it was).
    static int drop(Board& board, int column, int colour);
    // The column for a block of `colour`.
    static int choose(const Board& board, int colour);
    // The colours the game may give the next block on this board.
    static std::vector<int> nextColours(const Board& board);
    static int blocks(const Board& board);

private:
    // How good the board is after a drop that removed `removed` blocks.
    static double value(const Board& board, int removed);
    // The best value one drop of `colour` reaches from `board`.
    static double bestDrop(const Board& board, int colour, int* column);
};

}  // namespace play
