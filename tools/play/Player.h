#pragma once
// Runs a script on a session: every line checked before anything runs, set-up
// lines, the launch, then one command after another, each printed with its line
// number. Stops at the first failure, naming the line, what was expected and what
// was found.
#include <ostream>
#include <string>

#include "Script.h"

namespace play {

class Session;

class Player {
public:
    static constexpr int OK = 0;
    static constexpr int FAILED = 1;
    static constexpr int BAD_SCRIPT = 2;

    Player(Session& session, const std::string& scriptName, std::ostream& out, std::ostream& err);

    // Lines up to `resumeAfter` belong to an earlier process life and are skipped.
    int run(const Script& script, int resumeAfter);
    // Every line names a command and fits its usage; set-up lines come first.
    bool validate(const Script& script);

private:
    // The host calls made since the last report, one line each.
    void printHostCalls();
    void printLogTail();
    // With --snapshots: a picture when the screen is not the one pictured last.
    void snapshotNewScreen(int line);

    Session& _session;
    std::string _scriptName;
    std::ostream& _out;
    std::ostream& _err;
    std::string _lastScreen;
};

}  // namespace play
