/*
 * Takes a script through one session in two passes over the same lines. validate() matches each
 * line against the command table before the game is touched; run() matches them again, launches in
 * front of the first line that is not set-up, and turns the outcomes into an exit code. Progress
 * goes to _out and failures to _err. Between lines, the player itself remembers just the key of
 * the last screen pictured.
 */
#include "Player.h"

#include <cstdio>
#include <filesystem>

#include "CommandTable.h"
#include "Session.h"

namespace play {

Player::Player(Session& session, const std::string& scriptName, std::ostream& out, std::ostream& err)
    : _session(session), _scriptName(scriptName), _out(out), _err(err) {}

bool Player::validate(const Script& script) {
    bool setupOver = false;
    for (const ScriptLine& line : script.lines()) {
        Call call;
        std::string error;
        const Command* command = CommandTable::match(line, call, error);
        // One command of another kind closes the set-up block for good: set-up, action, set-up
        // fails at the third line, even if that line fits its usage.
        if (command && command->kind == Command::Kind::SETUP && setupOver)
            error = std::string(command->name().front()) + " only at the top of the script, before other commands";
        if (!command || !error.empty()) {
            _err << _scriptName << ":" << line.number << ": " << line.text << "\n  " << error << "\n";
            return false;
        }
        if (command->kind != Command::Kind::SETUP) setupOver = true;
    }
    return true;
}

// Without a snapshot folder this does nothing. The key is kept before the picture is written, so a
// failed write is reported once for that screen, and it does not fail the run.
void Player::snapshotNewScreen(int line) {
    const std::string& dir = _session.options().snapshotDir;
    if (dir.empty()) return;
    const std::string key = _session.screenKey();
    if (key == _lastScreen) return;
    _lastScreen = key;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // Named by the line, so a restarted process life goes on numbering where the last stopped.
    char name[32];
    std::snprintf(name, sizeof name, "line-%04d.png", line);
    std::string error;
    if (_session.snapshot((std::filesystem::path(dir) / name).string(), error)) {
        _out << "    snapshot " << name << "\n";
    } else {
        _err << "    " << error << "\n";
    }
}

int Player::run(const Script& script, int resumeAfter) {
    if (!validate(script)) return BAD_SCRIPT;
    if (resumeAfter > 0) _out << "-- new process life on the same save, going on after line " << resumeAfter << "\n";

    bool launched = false;
    for (const ScriptLine& line : script.lines()) {
        if (line.number <= resumeAfter) continue;
        Call call;
        std::string error;
        const Command* command = CommandTable::match(line, call, error);
        // Set before the launch, so the launch step is booked on the line that triggered it.
        if (Profile* profile = _session.profile()) profile->setLine(line.number, line.text);
        if (command->kind != Command::Kind::SETUP && !launched) {
            if (!_session.launch(error)) {
                _err << _scriptName << ": launch failed: " << error << "\n";
                printLogTail();
                return FAILED;
            }
            launched = true;
            printHostCalls();
        }
        _out << line.number << ": " << line.text << "\n";
        // Flushed before the command runs, so the line is on record even if the command never
        // returns.
        _out.flush();
        Outcome outcome = command->run(_session, call);
        // A frame this line stepped broke what every frame must keep.
        if (outcome.ok && !_session.violation().empty() && command->kind != Command::Kind::SETUP)
            outcome = Outcome::cannotCheck(_session.violation());
        const bool ok = outcome.passes(call.negated);
        if (!outcome.note.empty()) _out << "    " << outcome.note << "\n";
        // Picture and host calls come before the verdict, so a failing line still shows what it
        // did.
        if (command->kind == Command::Kind::ACTION) snapshotNewScreen(line.number);
        printHostCalls();
        if (ok) continue;
        _err << _scriptName << ":" << line.number << ": " << line.text << "\n";
        if (command->kind == Command::Kind::CHECK) {
            _err << "  expected: " << line.restFrom(1) << "\n";
            _err << "  found:    " << outcome.found << "\n";
        } else {
            _err << "  failed:   " << outcome.found << "\n";
        }
        printLogTail();
        return FAILED;
    }
    // Only set-up lines were left, or none at all. The game is launched all the same, so "ok"
    // means that a launch succeeded.
    if (!launched) {
        std::string error;
        if (!_session.launch(error)) {
            _err << _scriptName << ": launch failed: " << error << "\n";
            printLogTail();
            return FAILED;
        }
    }
    _out << "ok: " << _scriptName << "\n";
    return OK;
}

void Player::printHostCalls() {
    for (const std::string& call : _session.takeNewHostCalls()) _out << "    host: " << call << "\n";
}

void Player::printLogTail() {
    const std::vector<std::string> lines = _session.log().tail();
    if (lines.empty()) return;
    _err << "  last log lines:\n";
    for (const std::string& line : lines) _err << "    " << line << "\n";
}

}  // namespace play
