#pragma once
// The driver's commands for the phone and its games: opening the phone, or a
// game's host as the phone's icons would, reading the falling-block board, and playing that game to its
// clear with real drags, each drop chosen by the solver from the board it reads.
#include "CommandTable.h"

namespace play {

class Session;

namespace MiniGames {

Outcome open(Session& session, const Call& call);
Outcome openPhone(Session& session, const Call& call);
Outcome dumpBoard(Session& session, const Call& call);
Outcome expectBoardRow(Session& session, const Call& call);
Outcome expectBlocks(Session& session, const Call& call);
Outcome playFallingBlocks(Session& session, const Call& call);

}  // namespace MiniGames

}  // namespace play
