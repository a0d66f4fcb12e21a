/*
 * Carries out the commands of a play script against a running session. Each action reads its
 * arguments from the parsed call, drives the session, keyboard or host, and answers with an
 * outcome: a pass with an optional note, or a failure with its reason. Actions aimed at a node
 * first resolve its path to a visible node and then touch the point at its centre. Arguments are
 * indexed without a count check here, so a call must already carry those its command needs. One
 * action runs another command through the command table, and one writes its events to a replay
 * script.
 */
#include "Actions.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Game.h"
#include "Host.h"
#include "Monkey.h"
#include "PathResolver.h"
#include "Script.h"
#include "Session.h"
#include "StateHash.h"
#include "engine/Keyboard.h"
#include "engine/Node.h"

namespace play {

namespace {

using Visibility = PathResolver::Visibility;

// The visible node at `path`, or null and why not in `failure`.
engine::Node* findVisible(Session& session, const std::string& path, Outcome& failure) {
    // Only a visible node is ever returned; the second, wider search serves the message, telling a
    // hidden node from one that does not exist.
    if (engine::Node* node = session.find(path, Visibility::VISIBLE)) return node;
    if (engine::Node* hidden = session.find(path, Visibility::ANY))
        failure = Outcome::fail(path + " is not visible: " + PathResolver::whyHidden(hidden));
    else
        failure = Outcome::fail("no node at " + path + " (searched " + session.describeSearch() + ")");
    return nullptr;
}

}  // namespace

namespace Actions {

Outcome saveFrom(Session& session, const Call& call) {
    std::string error;
    return session.copySave(call.args[0], error) ? Outcome::pass() : Outcome::fail(error);
}

Outcome tap(Session& session, const Call& call) {
    Outcome failure;
    engine::Node* node = findVisible(session, call.args[0], failure);
    if (!node) return failure;
    float x = 0, y = 0;
    PathResolver::worldCentre(node, x, y);
    // Built before the touch, because the game's reaction to it may remove the node that the label
    // is read from.
    const std::string note = "at (" + std::to_string(std::lround(x)) + ", " + std::to_string(std::lround(y)) +
                             ") on " + PathResolver::label(node);
    session.touch(engine::Vec2(x, y));
    return Outcome::pass(note);
}

Outcome touch(Session& session, const Call& call) {
    session.touch(engine::Vec2(call.number(0), call.number(1)));
    return Outcome::pass();
}

Outcome drag(Session& session, const Call& call) {
    session.drag(engine::Vec2(call.number(0), call.number(1)), engine::Vec2(call.number(2), call.number(3)),
                 call.number(4));
    return Outcome::pass();
}

// Every node found, visible, before the finger goes down.
Outcome dragThrough(Session& session, const Call& call) {
    // The paths are split at white space, so a path holding a space cannot be given here.
    std::istringstream in(call.args[1]);
    std::vector<engine::Vec2> points;
    for (std::string path; in >> path;) {
        Outcome failure;
        engine::Node* node = findVisible(session, path, failure);
        if (!node) return failure;
        float x = 0, y = 0;
        PathResolver::worldCentre(node, x, y);
        // Points are kept, not nodes: a node that moves during the drag does not bend the finger's
        // path.
        points.emplace_back(x, y);
    }
    // Points are counted, so the same node named twice is enough.
    if (points.size() < 2) return Outcome::fail("a drag goes through two nodes at least");
    session.dragThrough(points, call.number(0));
    return Outcome::pass("through " + std::to_string(points.size()) + " nodes");
}

Outcome wait(Session& session, const Call& call) {
    session.wait(call.number(0));
    return Outcome::pass();
}

Outcome startScene(Session& session, const Call& call) {
    if (!Game::startScene(call.args[0])) return Outcome::fail("no scene \"" + call.args[0] + "\"");
    // One frame runs before the next command looks at the session.
    session.stepFrames(1);
    return Outcome::pass();
}

Outcome background(Session& session, const Call&) {
    session.background();
    return Outcome::pass();
}

Outcome foreground(Session& session, const Call&) {
    session.foreground();
    return Outcome::pass();
}

Outcome restart(Session& session, const Call& call) {
    std::string error;
    session.restart(call.line, error);
    // Reaching this line is itself the failure, so there is no passing return.
    return Outcome::fail(error);
}

// The native callbacks, called from the Java host as the activity would.
Outcome hostCallback(Session&, const Call& call) {
    bool answer = false;
    std::string error;
    // A callback named without a text gets an empty one.
    const std::string text = call.args.size() > 1 ? call.args[1] : "";
    if (!Host::invoke(call.args[0], text, answer, error)) return Outcome::fail(error);
    return Outcome::pass(call.args[0] == "isJapan" ? std::string("answered ") + (answer ? "true" : "false") : "");
}

Outcome type(Session& session, const Call& call) {
    if (!engine::Keyboard::isOpen()) return Outcome::fail("no text box is open (tap one first)");
    const bool typed = engine::Keyboard::type(call.args[0]);
    // The frames run even when nothing was typed, but the verdict was taken before them.
    session.stepFrames(Session::FRAMES_AFTER_TOUCH);
    return typed ? Outcome::pass() : Outcome::fail("the text box took none of it");
}

Outcome key(Session& session, const Call& call) {
    if (!engine::Keyboard::isOpen()) return Outcome::fail("no text box is open (tap one first)");
    const std::string& key = call.args[0];
    // A name other than these three leaves this false and is reported as a key that changed
    // nothing.
    bool done = false;
    if (key == "return") done = engine::Keyboard::pressReturn();
    if (key == "delete") done = engine::Keyboard::deleteBackward();
    if (key == "close") done = engine::Keyboard::close();
    session.stepFrames(Session::FRAMES_AFTER_TOUCH);
    return done ? Outcome::pass() : Outcome::fail("the " + key + " key changed nothing");
}

// Runs the line N times; the first repetition that fails ends it.
Outcome repeat(Session& session, const Call& call) {
    // The repeated command is itself parsed as a script, of which only the first line is used; it
    // must hold at least one.
    const Script script = Script::parse(call.args[1]);
    Call inner;
    std::string error;
    const Command* command = CommandTable::match(script.lines().front(), inner, error);
    if (!command) return Outcome::fail(error);
    // The inner command takes the outer line's number, since some commands depend on it: monkey
    // copies the script only up to that line.
    inner.line = call.line;
    // With a count of zero or less the loop never runs and the action passes.
    const int times = call.integer(0);
    for (int n = 1; n <= times; ++n) {
        Outcome outcome = command->run(session, inner);
        // Judged with the inner line's own negation, so a negated command has to fail its check
        // every time for the repeat to pass.
        if (outcome.passes(inner.negated)) continue;
        return Outcome::fail("repetition " + std::to_string(n) + " of " + std::to_string(times) + ": " +
                             (outcome.found.empty() ? "the check did not hold" : outcome.found));
    }
    return Outcome::pass();
}

Outcome dump(Session& session, const Call&) {
    session.dump(std::cout);
    return Outcome::pass();
}

// The events go to monkey-SCRIPT-SEED.txt as they run, after the script's lines before
// this one: kept when the run fails (or the process dies), removed when it passes.
Outcome monkey(Session& session, const Call& call) {
    const Options& options = session.options();
    // Narrowed once, and this value is used for the file name, the replay's header and the player
    // alike, so the three agree.
    const uint32_t seed = static_cast<uint32_t>(options.seed);
    // Script tests/door.txt with seed 7 gives monkey-door-7.txt in the working directory; another
    // run with the same pair overwrites it.
    const std::string replayName =
        "monkey-" + std::filesystem::path(options.script).stem().string() + "-" + std::to_string(seed) + ".txt";
    std::ofstream replay(replayName);
    replay << "# Replays a failed monkey run: escape-play --seed " << seed << " --lang " << options.language
           << (options.failWrites ? " --fail-writes " + std::to_string(options.failWrites) : std::string()) << " "
           << replayName << "\n";
    Script script;
    std::string error;
    // If the script cannot be read again, the replay holds just its header, the watch line and the
    // events.
    if (Script::load(options.script, script, error))
        for (const ScriptLine& line : script.lines()) {
            // Stops before the monkey line itself, which would otherwise start a new random run
            // inside the replay.
            if (line.number >= call.line) break;
            // The path in the script is relative to the script, and the replay lies elsewhere, so
            // it is written out in full.
            if (line.words.front() == "save-from" && line.words.size() == 2)
                replay << "save-from " << std::filesystem::absolute(session.scriptRelative(line.words[1])).string() << "\n";
            else
                replay << line.text << "\n";
        }
    // Placed after the copied lines and before the events, so the replay checks the invariants
    // while the events run.
    replay << "watch invariants\n";
    Monkey player(session, seed);
    const bool held = player.run(call.integer(0), &replay);
    // Closed before the file is either removed or named in the failure, so its last lines are
    // written out.
    replay.close();
    std::string ran = std::to_string(player.eventsRun()) + " events, on top:";
    for (const std::string& screen : player.screensSeen()) ran += " " + screen;
    if (held) {
        // With the error code, a file that cannot be removed does not spoil a passing run.
        std::error_code ec;
        std::filesystem::remove(replayName, ec);
        return Outcome::pass(ran);
    }
    return Outcome::fail(session.violation() + " after " + ran + "; replay: " +
                         std::filesystem::absolute(replayName).string());
}

Outcome watchInvariants(Session& session, const Call&) {
    session.watchInvariants();
    return Outcome::pass();
}

// The hash is the outcome's note; nothing is compared here, so it passes whatever the state.
Outcome hash(Session&, const Call&) { return Outcome::pass(StateHash::compute().text()); }

Outcome snapshot(Session& session, const Call& call) {
    std::string error;
    return session.snapshot(call.args[0], error) ? Outcome::pass("wrote " + call.args[0]) : Outcome::fail(error);
}

}  // namespace Actions

}  // namespace play
