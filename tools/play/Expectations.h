#pragma once
// The script's checks ("expect ..."): what the game shows and holds now, read
// off the scene graph, the records, the audio engine, the settings, the log, the
// writable folder and the Java host. Each says what it found instead when it
// does not hold; one with nothing to look at cannot be made, negated or not.
#include "CommandTable.h"

namespace play {

class Session;

namespace Expectations {

Outcome expectScene(Session& session, const Call& call);
Outcome expectVisible(Session& session, const Call& call);
Outcome expectHidden(Session& session, const Call& call);
Outcome expectText(Session& session, const Call& call);
Outcome expectCondition(Session& session, const Call& call);
Outcome expectItem(Session& session, const Call& call);
Outcome expectSlot(Session& session, const Call& call);
Outcome expectWall(Session& session, const Call& call);
Outcome expectCounter(Session& session, const Call& call);
Outcome expectHint(Session& session, const Call& call);
Outcome expectVolume(Session& session, const Call& call);
Outcome expectMusic(Session& session, const Call& call);
Outcome expectSound(Session& session, const Call& call);
Outcome expectLog(Session& session, const Call& call);
Outcome expectSetting(Session& session, const Call& call);
Outcome expectFile(Session& session, const Call& call);
Outcome expectHost(Session& session, const Call& call);

}  // namespace Expectations

}  // namespace play
