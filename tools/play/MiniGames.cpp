/*
 * Plays and inspects the falling-block game through its live view. The board commands look the
 * game up anew on each call and turn its cells into text or into a solver board, so no state is
 * kept here between commands. Playing to the clear repeats one cycle: step frames until a block
 * waits, copy the board, let BlockSolver choose a column, then drag the block there through the
 * session.
 */
#include "MiniGames.h"

#include <iostream>
#include <string>

#include "BlockSolver.h"
#include "Game.h"
#include "Session.h"
#include "Common/PlayScreen.h"
#include "Manager/GameManager.h"
#include "Phone/FirstGameLayer.h"
#include "Phone/GameLayer.h"
#include "Phone/SmartPhoneLayer.h"
#include "engine/ImageView.h"
#include "engine/WeakHandle.h"

namespace play {

namespace {

// Bounds the playing loop, so a game that is never cleared ends as a failure and not as an endless
// run.
constexpr int MAX_DROPS = 300;
// Longest from a release to the next block: a game over's re-deal takes 5 s.
constexpr float MAX_WAIT = 12.0f;
// Where the finger slides the block, on screen: the block's own height.
constexpr float DRAG_Y = 850.0f;
constexpr float DRAG_SECONDS = 0.2f;

const char* const NO_GAME = "the falling-block game is not the top view (open it first)";

// Null when the top room view is no GameLayer or when its host holds another game. A dynamic_cast
// of null gives null, so a missing view or game needs no test of its own.
FirstGameLayer* fallingBlocks() {
    auto* host = dynamic_cast<GameLayer*>(Game::topRoomView());
    return host ? dynamic_cast<FirstGameLayer*>(host->getGame()) : nullptr;
}

// The cell index is passed on unchanged, so the solver and the game must agree on width, height
// and cell order.
BlockSolver::Board readBoard(const FirstGameLayer* game) {
    BlockSolver::Board board{};
    for (int i = 0; i < BlockSolver::WIDTH * BlockSolver::HEIGHT; ++i) board[static_cast<size_t>(i)] = game->colourAt(i);
    return board;
}

// One character a cell in column order: cells holding 0, empty and 2 give "0.2". Adding the colour
// to '0' yields a digit only for colours 0 to 9.
std::string rowText(const FirstGameLayer* game, int row) {
    std::string text;
    for (int column = 0; column < FirstGameLayer::WIDTH; ++column) {
        const int colour = game->colourAt(row * FirstGameLayer::WIDTH + column);
        text += colour == FirstGameLayer::EMPTY ? '.' : static_cast<char>('0' + colour);
    }
    return text;
}

// The game waits for the finger: a block above the board and input free.
bool ready(const FirstGameLayer* game) {
    return game->isBlockWaiting() && !game->isFinished() && !GameManager::getInstance()->getInteractionBlocker();
}

// Steps until the game is ready or finished; false when neither came in time or the game went.
bool waitForBlock(Session& session, const engine::WeakHandle<FirstGameLayer>& game) {
    // 12 s at 60 frames a second is 720 steps. The state is tested before each step, so a game
    // that is already ready costs no frame.
    for (long frame = 0; frame < static_cast<long>(MAX_WAIT * 60); ++frame) {
        // A step can take the layer away, so the handle is tested before each use of the game.
        if (!game) return false;
        if (game->isFinished() || ready(game.get())) return true;
        session.stepFrames(1);
    }
    return false;
}

}  // namespace

namespace MiniGames {

Outcome open(Session& session, const Call& call) {
    PlayScreen* screen = PlayScreen::running();
    if (!screen) return Outcome::fail("not on the play screen");
    GameLayer* host = GameLayer::createWithItemType(call.integer(0));
    if (!host) return Outcome::fail("the mini-game host could not be made");
    screen->addObjectLayer(host);
    // Frames are stepped once the host is on the screen, so the next command meets a layer that
    // has already run.
    session.stepFrames(Session::FRAMES_AFTER_TOUCH);
    return Outcome::pass();
}

Outcome openPhone(Session& session, const Call&) {
    PlayScreen* screen = PlayScreen::running();
    if (!screen) return Outcome::fail("not on the play screen");
    SmartPhoneLayer* phone = SmartPhoneLayer::create();
    if (!phone) return Outcome::fail("the phone could not be made");
    screen->addObjectLayer(phone);
    session.stepFrames(Session::FRAMES_AFTER_TOUCH);
    return Outcome::pass();
}

Outcome dumpBoard(Session&, const Call&) {
    const FirstGameLayer* game = fallingBlocks();
    if (!game) return Outcome::fail(NO_GAME);
    std::cout << "    falling-block board, top row first (. empty, 0 1 2 colours):\n";
    // Row 0 is the bottom one, so counting down prints the board the way it stands on screen.
    for (int row = FirstGameLayer::HEIGHT - 1; row >= 0; --row)
        std::cout << "    " << row << " " << rowText(game, row) << "\n";
    // The pointer is used only in the branch where a block is waiting.
    engine::ImageView* block = game->getCurrentBlock();
    if (game->isBlockWaiting())
        std::cout << "    waiting: colour " << block->getTag() << " at x " << block->getPositionX() << "\n";
    else
        std::cout << "    no block waiting\n";
    return Outcome::pass();
}

Outcome expectBoardRow(Session&, const Call& call) {
    const FirstGameLayer* game = fallingBlocks();
    if (!game) return Outcome::cannotCheck(NO_GAME);
    const int row = call.integer(0);
    // Must come before rowText(), which turns the row into cell indices without a range check.
    if (row < 0 || row >= FirstGameLayer::HEIGHT) return Outcome::cannotCheck("rows are 0 (the bottom) to 8");
    const std::string shown = rowText(game, row);
    // The whole row is compared, so a text giving only its first cells does not match. The row as
    // read goes into the outcome.
    return Outcome::check(shown == call.args[1], shown);
}

Outcome expectBlocks(Session&, const Call& call) {
    const FirstGameLayer* game = fallingBlocks();
    if (!game) return Outcome::cannotCheck(NO_GAME);
    const int blocks = BlockSolver::blocks(readBoard(game));
    return Outcome::check(blocks == call.integer(0), std::to_string(blocks) + " blocks");
}

Outcome playFallingBlocks(Session& session, const Call&) {
    // Held weakly because the game can go away while frames are stepped between drops.
    engine::WeakHandle<FirstGameLayer> game = fallingBlocks();
    if (!game) return Outcome::fail(NO_GAME);
    if (!game->isStarted()) return Outcome::fail("the game has not begun (tap start and turn the tutorial's pages)");
    int redeals = 0;
    // Runs one pass more than MAX_DROPS: the last pass only sees whether the 300th drop cleared
    // the game, and leaves before dragging again.
    for (int drops = 0; drops <= MAX_DROPS; ++drops) {
        // A false result has two causes, told apart by whether the handle still points to a game.
        if (!waitForBlock(session, game))
            return Outcome::fail(game ? "no block came within " + std::to_string(static_cast<int>(MAX_WAIT)) + " s"
                                      : "the game went before its clear");
        if (game->isFinished())
            return Outcome::pass("cleared in " + std::to_string(drops) + " drops" +
                                 (redeals ? ", " + std::to_string(redeals) + " boards dealt again" : ""));
        if (drops == MAX_DROPS) break;
        const BlockSolver::Board board = readBoard(game.get());
        const int colour = game->getCurrentBlock()->getTag();
        const int column = BlockSolver::choose(board, colour);
        BlockSolver::Board after = board;
        // The drop is tried on a copy, for its result alone. A negative result counts as a board
        // dealt again; the count comes from the solver, not from watching the game.
        if (BlockSolver::drop(after, column, colour) < 0) ++redeals;
        // The finger moves level from x 320 to the column's x: column 0 is at 80, column 3 at 320.
        session.drag(engine::Vec2(320, DRAG_Y), engine::Vec2(80.0f * static_cast<float>(column + 1), DRAG_Y),
                     DRAG_SECONDS);
    }
    return Outcome::fail("not cleared after " + std::to_string(MAX_DROPS) + " drops");
}

}  // namespace MiniGames

}  // namespace play
