/*
 * Plays the falling-block rules on plain board arrays and picks a column by trying all seven.
 * choose() copies the board for each column, lets drop() settle the copy with check() and
 * compact() in turn until a check removes nothing, scores the outcome with value(), and adds half
 * the mean of bestDrop() over the colours nextColours() allows. Nothing is kept between calls.
 * drop() changes the board it is given, so both searches hand it a fresh copy per column.
 */
#include "BlockSolver.h"

#include <algorithm>
#include <limits>

namespace play {

namespace {

constexpr int W = BlockSolver::WIDTH;
constexpr int H = BlockSolver::HEIGHT;
constexpr int EMPTY = BlockSolver::EMPTY;
constexpr int COLOURS = 3;
// Both lie far outside what value() gives a board with blocks left, so a lost drop ranks below it
// and a cleared board above. Half a mean of them can enter a score in choose(): 0.5 * 1e9 still
// stays under CLEAR, so clearing now beats clearing with the next block.
constexpr double GAME_OVER = -1e9;
constexpr double CLEAR = 1e9;

// Gives H, one past the last row, when the column is full.
int lowestEmpty(const BlockSolver::Board& board, int column) {
    int row = 0;
    while (row < H && board[static_cast<size_t>(row * W + column)] != EMPTY) ++row;
    return row;
}

// The game's group removal: neighbours left, right, up, down, depth first.
void removeGroup(BlockSolver::Board& board, int colour, int index, std::vector<int>& removed) {
    // The caller has already emptied the cell at `index`. A side off the board becomes -1; without
    // that, index 6 + 1 would be the first cell of the next row.
    const int column = index % W, row = index / W;
    const int neighbours[4] = {column > 0 ? index - 1 : -1, column < W - 1 ? index + 1 : -1,
                               row < H - 1 ? index + W : -1, row > 0 ? index - W : -1};
    for (int next : neighbours) {
        if (next < 0 || board[static_cast<size_t>(next)] != colour) continue;
        // Emptied before going deeper, so the search cannot come back to this cell and ends.
        board[static_cast<size_t>(next)] = EMPTY;
        removed.push_back(next);
        removeGroup(board, colour, next, removed);
    }
}

void removeRun(BlockSolver::Board& board, int first, int step, int run, std::vector<int>& removed) {
    for (int k = 0; k < run; ++k) {
        const int index = first + k * step;
        const int colour = board[static_cast<size_t>(index)];
        board[static_cast<size_t>(index)] = EMPTY;
        removed.push_back(index);
        // The first block's group usually takes the rest of the run with it. Those cells are then
        // EMPTY, start no search, and are listed a second time.
        if (colour != EMPTY) removeGroup(board, colour, index, removed);
    }
}

// One check: every line found in the game's order, with its groups.
std::vector<int> check(BlockSolver::Board& board) {
    std::vector<int> removed;
    // Removal happens at once, so a row line found here can take blocks a column line would have
    // needed; the column pass sees what is left.
    for (int row = 0; row < H; ++row)
        for (int start = 0; start <= W - 3; ++start) {
            const int first = row * W + start, colour = board[static_cast<size_t>(first)];
            if (colour == EMPTY) continue;
            int run = 1;
            while (start + run < W && board[static_cast<size_t>(first + run)] == colour) ++run;
            if (run >= 3) removeRun(board, first, 1, run, removed);
        }
    for (int start = 0; start <= H - 3; ++start)
        for (int column = 0; column < W; ++column) {
            const int first = start * W + column, colour = board[static_cast<size_t>(first)];
            if (colour == EMPTY) continue;
            int run = 1;
            while (start + run < H && board[static_cast<size_t>(first + run * W)] == colour) ++run;
            if (run >= 3) removeRun(board, first, W, run, removed);
        }
    // A run on cells 0, 1, 2 is listed as 0, 1, 2, 1, 2; without duplicates the size is the three
    // blocks removed.
    std::sort(removed.begin(), removed.end());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    return removed;
}

void compact(BlockSolver::Board& board) {
    for (int column = 0; column < W; ++column) {
        // `to` never passes `row`, so writing in place cannot overwrite a block not yet read.
        int to = 0;
        for (int row = 0; row < H; ++row) {
            const int colour = board[static_cast<size_t>(row * W + column)];
            if (colour != EMPTY) board[static_cast<size_t>(to++ * W + column)] = colour;
        }
        for (; to < H; ++to) board[static_cast<size_t>(to * W + column)] = EMPTY;
    }
}

}  // namespace

int BlockSolver::blocks(const Board& board) {
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](int c) { return c != EMPTY; }));
}

int BlockSolver::drop(Board& board, int column, int colour) {
    const int row = lowestEmpty(board, column);
    // Row 8 is the top and 9 a full column. Both leave before the block is placed, so a line it
    // would complete up there does not count.
    if (row >= H - 1) return -1;
    board[static_cast<size_t>(row * W + column)] = colour;
    int total = 0;
    // The fall can bring new lines together, hence another check; each round removes a block or
    // more, so the loop ends.
    for (std::vector<int> removed = check(board); !removed.empty(); removed = check(board)) {
        total += static_cast<int>(removed.size());
        compact(board);
    }
    return total;
}

std::vector<int> BlockSolver::nextColours(const Board& board) {
    int counts[COLOURS] = {0, 0, 0};
    for (int colour : board)
        if (colour >= 0 && colour < COLOURS) ++counts[colour];
    const int total = counts[0] + counts[1] + counts[2];
    if (total > 9) return {0, 1, 2};
    // A tie goes to the lower colour, and an empty board gives colour 0.
    if (total <= 3) return {static_cast<int>(std::max_element(counts, counts + COLOURS) - counts)};
    // With 4 to 9 blocks one missing colour is left out, the highest if two are missing: counts 5,
    // 0, 0 give colours 0 and 1.
    int absent = EMPTY;
    for (int c = 0; c < COLOURS; ++c)
        if (counts[c] == 0) absent = c;
    std::vector<int> colours;
    for (int c = 0; c < COLOURS; ++c)
        if (c != absent) colours.push_back(c);
    return colours;
}

double BlockSolver::value(const Board& board, int removed) {
    const int left = blocks(board);
    if (left == 0) return CLEAR;
    // Three removed and ten left give 120 - 1000 = -880 before the bonuses; a block in row 8 costs
    // 120 more.
    double score = removed * 40.0 - left * 100.0;
    for (int index = 0; index < W * H; ++index) {
        const int colour = board[static_cast<size_t>(index)];
        if (colour == EMPTY) continue;
        // Looking only right and up counts each pair once.
        const int column = index % W, row = index / W;
        // Pairs of a colour are lines in the making.
        if (column < W - 1 && board[static_cast<size_t>(index + 1)] == colour) score += 15.0;
        if (row < H - 1 && board[static_cast<size_t>(index + W)] == colour) score += 15.0;
        // High blocks come near the top row that deals again.
        if (row >= 5) score -= 30.0 * (row - 4);
    }
    return score;
}

// `column` may be null. Ties go to the leftmost column, and a board where each drop loses gives
// GAME_OVER.
double BlockSolver::bestDrop(const Board& board, int colour, int* column) {
    double best = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < W; ++c) {
        Board after = board;
        const int removed = drop(after, c, colour);
        const double score = removed < 0 ? GAME_OVER : value(after, removed);
        if (score > best) {
            best = score;
            if (column) *column = c;
        }
    }
    return best;
}

int BlockSolver::choose(const Board& board, int colour) {
    int chosen = 0;
    double best = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < W; ++c) {
        Board after = board;
        const int removed = drop(after, c, colour);
        if (removed < 0) {
            // Holds only until some column survives; if none does, the last column is returned.
            if (best == -std::numeric_limits<double>::infinity()) chosen = c;
            continue;
        }
        double score = value(after, removed);
        if (score < CLEAR) {
            // One block ahead: the mean of the best drop of each colour the game may give.
            const std::vector<int> next = nextColours(after);
            // nextColours() gives one colour at least, so the division below is never by zero.
            double ahead = 0.0;
            for (int colourNext : next) ahead += bestDrop(after, colourNext, nullptr);
            score += 0.5 * ahead / static_cast<double>(next.size());
        }
        if (score > best) {
            best = score;
            chosen = c;
        }
    }
    return chosen;
}

}  // namespace play
