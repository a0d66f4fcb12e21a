#pragma once
// What a script's lines do to the game: a seeded save before launch, a finger
// on the screen (through the real touch dispatch), the clock, the system
// (background, foreground, a new process life), the Java host's callbacks, the
// keyboard, and the driver's own (repeat, monkey, dump, hash, snapshot, watch
// invariants). Each fails, saying why, when it cannot be done.
#include "CommandTable.h"

namespace play {

class Session;

namespace Actions {

Outcome saveFrom(Session& session, const Call& call);
Outcome tap(Session& session, const Call& call);
Outcome touch(Session& session, const Call& call);
Outcome drag(Session& session, const Call& call);
Outcome dragThrough(Session& session, const Call& call);
Outcome wait(Session& session, const Call& call);
Outcome startScene(Session& session, const Call& call);
Outcome background(Session& session, const Call& call);
Outcome foreground(Session& session, const Call& call);
Outcome restart(Session& session, const Call& call);
Outcome hostCallback(Session& session, const Call& call);
Outcome type(Session& session, const Call& call);
Outcome key(Session& session, const Call& call);
Outcome repeat(Session& session, const Call& call);
Outcome dump(Session& session, const Call& call);
Outcome monkey(Session& session, const Call& call);
Outcome watchInvariants(Session& session, const Call& call);
Outcome hash(Session& session, const Call& call);
Outcome snapshot(Session& session, const Call& call);

}  // namespace Actions

}  // namespace play
