#include "CommandTable.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "Host.h"
#include "Monkey.h"
#include "StateHash.h"
#include "MiniGames.h"
#include "PathResolver.h"
#include "Game.h"
#include "Session.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Keyboard.h"
#include "engine/Node.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/TextField.h"

namespace play {

namespace {

using Visibility = PathResolver::Visibility;

enum class Placeholder { CHOICE, INTEGER, NUMBER, PATH, REST, WORD };

bool isPlaceholder(const std::string& token) {
    return token.find('|') != std::string::npos || std::isupper(static_cast<unsigned char>(token[0]));
}

Placeholder kindOf(const std::string& token) {
    if (token.find('|') != std::string::npos) return Placeholder::CHOICE;
    if (token == "ID" || token == "N") return Placeholder::INTEGER;
    if (token == "X" || token == "Y" || token == "SECONDS" ||
        ((token[0] == 'X' || token[0] == 'Y') && token.size() == 2 && std::isdigit(static_cast<unsigned char>(token[1]))))
        return Placeholder::NUMBER;
    if (token == "PATH") return Placeholder::PATH;
    if (token == "TEXT" || token == "VALUE" || token == "COMMAND" || token == "PATHS") return Placeholder::REST;
    return Placeholder::WORD;
}

std::vector<std::string> tokens(const char* usage) {
    std::istringstream in(usage);
    std::vector<std::string> out;
    for (std::string token; in >> token;) out.push_back(token);
    return out;
}

bool parseInteger(const std::string& text, long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return *end == '\0' && value >= -2147483647L && value <= 2147483647L;
}

bool parseNumber(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// A script line of its own, one that runs after launch.
std::string misfitCommand(const std::string& value) {
    const Script script = Script::parse(value);
    if (script.lines().size() != 1) return "COMMAND must be one script line";
    // Before matching it, so a line of nested repeats costs no deeper a search.
    if (script.lines().front().words.front() == "repeat") return "a repeat cannot be repeated (multiply the counts)";
    Call inner;
    std::string error;
    const Command* command = CommandTable::match(script.lines().front(), inner, error);
    if (!command) return error;
    if (command->kind == Command::Kind::SETUP) return "a set-up command cannot be repeated";
    return "";
}

// Why the value does not fit the placeholder; "" when it does.
std::string misfit(const std::string& token, const std::string& value) {
    long integer = 0;
    float number = 0;
    switch (kindOf(token)) {
    case Placeholder::CHOICE: {
        std::string options = token;
        for (char& c : options)
            if (c == '|') c = ' ';
        std::istringstream in(options);
        for (std::string option; in >> option;)
            if (option == value) return "";
        return token + " expected, not \"" + value + "\"";
    }
    case Placeholder::INTEGER:
        return parseInteger(value, integer) ? "" : token + " must be a whole number, not \"" + value + "\"";
    case Placeholder::NUMBER:
        return parseNumber(value, number) ? "" : token + " must be a number, not \"" + value + "\"";
    case Placeholder::PATH:
        return PathResolver::split(value).empty() ? "bad path \"" + value + "\" (names joined by /)" : "";
    case Placeholder::REST:
        if (token == "PATHS") {
            std::istringstream in(value);
            for (std::string path; in >> path;)
                if (PathResolver::split(path).empty()) return "bad path \"" + path + "\" (names joined by /)";
        }
        return token == "COMMAND" ? misfitCommand(value) : "";
    case Placeholder::WORD:
        return "";
    }
    return "";
}

// Every count and duration a line may ask for, by command (null: any) and
// placeholder: enough for any script, so a typo (1e12, -1) is told of rather than
// run for ever or for nothing.
struct Bound {
    const char* command;
    const char* placeholder;
    double least;
    double most;
};

const Bound BOUNDS[] = {
    {nullptr, "SECONDS", 0, 3600},
    {"repeat", "N", 1, 100000},
    {"monkey", "N", 1, 1000000},
};

std::string boundText(double value) {
    std::ostringstream text;
    text << std::fixed;
    text.precision(0);
    text << value;
    return text.str();
}

const Bound* boundOf(const Command& command, const std::string& token) {
    for (const Bound& bound : BOUNDS)
        if (token == bound.placeholder && (!bound.command || command.name().front() == bound.command)) return &bound;
    return nullptr;
}

// Why a value that fits its placeholder is out of its bounds, `times` over (a
// repeated line's in all); "" when it is within. `before` holds the line's values
// bound so far.
std::string outOfBounds(const Command& command, const std::vector<std::string>& before, const std::string& token,
                        const std::string& value, double times = 1) {
    // The repeated line fits its usage (and holds no repeat): its counts and durations N times over.
    if (token == "COMMAND") {
        Call inner;
        std::string error;
        const Command* repeated = CommandTable::match(Script::parse(value).lines().front(), inner, error);
        const std::vector<std::string>& holders = repeated->placeholders();
        for (size_t i = 0; i < holders.size(); ++i) {
            const std::string why =
                outOfBounds(*repeated, inner.args, holders[i], inner.args[i], std::strtod(before.front().c_str(), nullptr));
            if (!why.empty()) return why;
        }
        return "";
    }
    const Bound* bound = boundOf(command, token);
    if (!bound) return "";
    const double number = std::strtod(value.c_str(), nullptr);
    if (number < bound->least)
        return bound->least == 0 ? token + " must not be negative"
                                 : token + " must be at least " + boundText(bound->least) + ", not \"" + value + "\"";
    if (number * times <= bound->most) return "";
    if (times == 1) return token + " must be at most " + boundText(bound->most) + ", not \"" + value + "\"";
    return token + " must be at most " + boundText(bound->most) + " over all repetitions, not " + boundText(times) +
           " times " + value;
}

// The line's words after the command's own fitted to its placeholders, into `call`.
bool bindArguments(const Command& command, size_t nameLength, const std::vector<std::string>& words,
          const std::vector<size_t>& positions, const ScriptLine& line, Call& call, std::string& error) {
    const std::vector<std::string>& holders = command.placeholders();
    const size_t given = words.size() - nameLength;
    const bool rest = !holders.empty() && kindOf(holders.back()) == Placeholder::REST;
    if (rest ? given < holders.size() : given != holders.size()) {
        error = std::string("usage: ") + command.usage;
        return false;
    }
    for (size_t i = 0; i < holders.size(); ++i) {
        const size_t at = nameLength + i;
        const bool last = i + 1 == holders.size();
        std::string value = rest && last ? line.restFrom(positions[at]) : words[at];
        std::string why = misfit(holders[i], value);
        if (why.empty()) why = outOfBounds(command, call.args, holders[i], value);
        if (!why.empty()) {
            error = why + " (usage: " + command.usage + ")";
            return false;
        }
        call.args.push_back(std::move(value));
    }
    return true;
}

// ---- actions

Outcome saveFrom(Session& session, const Call& call) {
    std::string error;
    return session.copySave(call.args[0], error) ? Outcome::pass() : Outcome::fail(error);
}

// The visible node at `path`, or null and why not in `failure`.
engine::Node* findVisible(Session& session, const std::string& path, Outcome& failure) {
    if (engine::Node* node = session.find(path, Visibility::VISIBLE)) return node;
    if (engine::Node* hidden = session.find(path, Visibility::ANY))
        failure = Outcome::fail(path + " is not visible: " + PathResolver::whyHidden(hidden));
    else
        failure = Outcome::fail("no node at " + path + " (searched " + session.describeSearch() + ")");
    return nullptr;
}

Outcome tap(Session& session, const Call& call) {
    Outcome failure;
    engine::Node* node = findVisible(session, call.args[0], failure);
    if (!node) return failure;
    float x = 0, y = 0;
    PathResolver::worldCentre(node, x, y);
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
    std::istringstream in(call.args[1]);
    std::vector<engine::Vec2> points;
    for (std::string path; in >> path;) {
        Outcome failure;
        engine::Node* node = findVisible(session, path, failure);
        if (!node) return failure;
        float x = 0, y = 0;
        PathResolver::worldCentre(node, x, y);
        points.emplace_back(x, y);
    }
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
    return Outcome::fail(error);
}

// The native callbacks, called from the Java host as the activity would.
Outcome hostCallback(Session&, const Call& call) {
    bool answer = false;
    std::string error;
    const std::string text = call.args.size() > 1 ? call.args[1] : "";
    if (!Host::invoke(call.args[0], text, answer, error)) return Outcome::fail(error);
    return Outcome::pass(call.args[0] == "isJapan" ? std::string("answered ") + (answer ? "true" : "false") : "");
}

Outcome type(Session& session, const Call& call) {
    if (!engine::Keyboard::isOpen()) return Outcome::fail("no text box is open (tap one first)");
    const bool typed = engine::Keyboard::type(call.args[0]);
    session.stepFrames(Session::FRAMES_AFTER_TOUCH);
    return typed ? Outcome::pass() : Outcome::fail("the text box took none of it");
}

Outcome key(Session& session, const Call& call) {
    if (!engine::Keyboard::isOpen()) return Outcome::fail("no text box is open (tap one first)");
    const std::string& key = call.args[0];
    bool done = false;
    if (key == "return") done = engine::Keyboard::pressReturn();
    if (key == "delete") done = engine::Keyboard::deleteBackward();
    if (key == "close") done = engine::Keyboard::close();
    session.stepFrames(Session::FRAMES_AFTER_TOUCH);
    return done ? Outcome::pass() : Outcome::fail("the " + key + " key changed nothing");
}

// Runs the line N times; the first repetition that fails ends it.
Outcome repeat(Session& session, const Call& call) {
    const Script script = Script::parse(call.args[1]);
    Call inner;
    std::string error;
    const Command* command = CommandTable::match(script.lines().front(), inner, error);
    if (!command) return Outcome::fail(error);
    inner.line = call.line;
    const int times = call.integer(0);
    for (int n = 1; n <= times; ++n) {
        Outcome outcome = command->run(session, inner);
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
    const uint32_t seed = static_cast<uint32_t>(options.seed);
    const std::string replayName =
        "monkey-" + std::filesystem::path(options.script).stem().string() + "-" + std::to_string(seed) + ".txt";
    std::ofstream replay(replayName);
    replay << "# Replays a failed monkey run: escape-play --seed " << seed << " --lang " << options.language
           << (options.failWrites ? " --fail-writes " + std::to_string(options.failWrites) : std::string()) << " "
           << replayName << "\n";
    Script script;
    std::string error;
    if (Script::load(options.script, script, error))
        for (const ScriptLine& line : script.lines()) {
            if (line.number >= call.line) break;
            if (line.words.front() == "save-from" && line.words.size() == 2)
                replay << "save-from " << std::filesystem::absolute(session.scriptRelative(line.words[1])).string() << "\n";
            else
                replay << line.text << "\n";
        }
    replay << "watch invariants\n";
    Monkey player(session, seed);
    const bool held = player.run(call.integer(0), &replay);
    replay.close();
    std::string ran = std::to_string(player.eventsRun()) + " events, on top:";
    for (const std::string& screen : player.screensSeen()) ran += " " + screen;
    if (held) {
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

Outcome hash(Session&, const Call&) { return Outcome::pass(StateHash::compute().text()); }

// ---- checks

std::string sceneName(int type) {
    static const char* const names[] = {"title", "game", "clear", "credit", "splash"};
    if (type < 0) return "no scene";
    if (type < 5) return names[type];
    return "type " + std::to_string(type);
}

Outcome expectScene(Session& session, const Call& call) {
    const std::string name = sceneName(session.sceneType());
    // A type whose content layer is not built yet is not that scene.
    const bool built = session.hasContentLayer();
    return Outcome::check(name == call.args[0] && built, name + (built ? "" : " (without its content layer)"));
}

// Found: the node, hidden or not; how the search came out otherwise.
Outcome visibility(Session& session, const std::string& path, bool wantVisible) {
    if (engine::Node* node = session.find(path, Visibility::VISIBLE))
        return Outcome::check(wantVisible, PathResolver::label(node) + " is visible");
    if (engine::Node* node = session.find(path, Visibility::ANY))
        return Outcome::check(!wantVisible, PathResolver::whyHidden(node));
    return Outcome::check(false, "no node at " + path + " (searched " + session.describeSearch() + ")");
}

Outcome expectVisible(Session& session, const Call& call) { return visibility(session, call.args[0], true); }

Outcome expectHidden(Session& session, const Call& call) { return visibility(session, call.args[0], false); }

// What a label, a text box or a button's title shows.
Outcome expectText(Session& session, const Call& call) {
    engine::Node* node = session.find(call.args[0], Visibility::ANY);
    if (!node) return Outcome::cannotCheck("no node at " + call.args[0] + " (searched " + session.describeSearch() + ")");
    std::string shown;
    if (auto* text = dynamic_cast<engine::Text*>(node)) {
        shown = text->getString();
    } else if (auto* box = dynamic_cast<engine::TextField*>(node)) {
        shown = box->getString();
    } else if (auto* button = dynamic_cast<engine::Button*>(node)) {
        shown = button->getTitleText();
    } else {
        return Outcome::cannotCheck(PathResolver::label(node) + " shows no text");
    }
    shown = Script::escapeLineBreaks(shown);
    return Outcome::check(shown == call.args[1], "\"" + shown + "\"");
}

Outcome expectCondition(Session&, const Call& call) {
    const bool complete = Game::conditionComplete(call.integer(0));
    return Outcome::check(complete, complete ? "complete" : "not complete");
}

std::string describeSlots() {
    std::string text;
    for (int item : Game::slots()) text += (text.empty() ? "" : " ") + (item ? std::to_string(item) : std::string("-"));
    return "slots " + text;
}

Outcome expectItem(Session&, const Call& call) {
    const int id = call.integer(0);
    bool got = false, used = false;
    Game::itemRecords(id, got, used);
    const std::string records = std::string(got ? "got" : "not got") + ", " + (used ? "used" : "not used");
    const std::string& state = call.args[1];
    if (state == "got") return Outcome::check(got, records);
    if (state == "used") return Outcome::check(used, records);
    if (state == "selected") {
        const int selected = Game::selectedItem();
        return Outcome::check(selected == id, selected ? std::to_string(selected) + " selected" : "nothing selected");
    }
    // Held: in a slot of the item bar; off the play screen, what the bar would show.
    if (!Game::hasItemBar()) return Outcome::check(got && !used, records + " (no item bar)");
    return Outcome::check(Game::slotShows(id), describeSlots() + "; " + records);
}

Outcome expectSlot(Session&, const Call& call) {
    if (!Game::hasItemBar()) return Outcome::cannotCheck("no item bar (not on the play screen)");
    const std::vector<int> slots = Game::slots();
    const int n = call.integer(0);
    if (n < 1 || n > static_cast<int>(slots.size()))
        return Outcome::cannotCheck("the bar has slots 1 to " + std::to_string(slots.size()));
    return Outcome::check(slots[static_cast<size_t>(n - 1)] == call.integer(1), describeSlots());
}

Outcome expectWall(Session&, const Call& call) {
    static const char* const walls[] = {"front", "right", "back", "left"};
    std::string instead;
    const int wall = Game::wall(instead);
    if (wall < 0) return Outcome::cannotCheck(instead);
    const std::string name = wall < 4 ? walls[wall] : "point " + std::to_string(wall);
    return Outcome::check(name == call.args[0], name);
}

// The counter shows the number, and the records agree with it.
Outcome expectCounter(Session&, const Call& call) {
    if (!Game::hasCounter()) return Outcome::cannotCheck("no bonus counter (not on the play screen)");
    const int count = call.integer(0);
    const std::string picture = Game::counterPicture();
    const int found = Game::animalsFound();
    return Outcome::check(picture == Game::counterPicture(count) && found == count,
                          "shows " + (picture.empty() ? std::string("no picture") : picture) + ", " +
                              std::to_string(found) + " animals found");
}

Outcome expectHint(Session&, const Call& call) {
    const std::vector<std::string> cards = Game::hintCards();
    const std::string wanted = Game::hintText(call.integer(0));
    for (const std::string& text : cards)
        if (text == wanted) return Outcome::check(true, "a card shows it");
    if (cards.empty()) return Outcome::check(false, "no hint card open");
    const std::string shown = Script::escapeLineBreaks(cards.back().substr(0, 60));
    return Outcome::check(false, std::to_string(cards.size()) + " card(s), the last showing \"" + shown + "...\"");
}

Outcome expectVolume(Session&, const Call& call) {
    // Volumes are products of factors and whole percentages: a little slack for the float steps.
    constexpr float TOLERANCE = 0.005f;
    engine::Audio* audio = engine::Audio::getInstance();
    const float volume = call.args[0] == "music" ? audio->getMusicVolume() : audio->getEffectsVolume();
    std::ostringstream found;
    found << volume;
    return Outcome::check(std::fabs(volume - call.number(1)) <= TOLERANCE, found.str());
}

Outcome expectMusic(Session&, const Call& call) {
    engine::Audio* audio = engine::Audio::getInstance();
    const std::string& name = call.args[0];
    std::string found = "no music";
    if (audio->isMusicPlaying()) found = audio->getMusicName() + " playing";
    if (audio->isMusicPaused()) found = audio->getMusicName() + " paused";
    if (name == "none") return Outcome::check(!audio->isMusicPlaying(), found);
    return Outcome::check(audio->isMusicPlaying() && audio->getMusicName() == name, found);
}

Outcome expectSound(Session&, const Call& call) {
    engine::Audio* audio = engine::Audio::getInstance();
    bool played = false;
    std::string found;
    for (const engine::Audio::Effect& effect : audio->getPlayedEffects()) {
        played = played || effect.name == call.args[0];
        found += (found.empty() ? "" : " ") + effect.name;
    }
    // Each check looks at what came after the one before.
    audio->clearPlayedEffects();
    return Outcome::check(played, found.empty() ? "no sound" : found);
}

Outcome expectLog(Session& session, const Call& call) {
    const PlayLog& log = session.log();
    std::string line;
    if (log.find(call.args[0], line)) return Outcome::check(true, "\"" + line + "\"");
    std::string found = "no such line among " + std::to_string(log.written()) + " logged";
    if (log.letGo() > 0) found += " (the earliest " + std::to_string(log.letGo()) + " distinct lines no longer kept)";
    return Outcome::check(false, found);
}

Outcome expectSetting(Session&, const Call& call) {
    static const std::string unset = "\x01unset";
    const std::string value = engine::Settings::getInstance()->getStringForKey(call.args[0], unset);
    if (value == unset) return Outcome::check(false, "not set");
    return Outcome::check(value == call.args[1], value);
}

Outcome expectFile(Session& session, const Call& call) {
    const std::string path = session.writablePath() + call.args[0];
    std::error_code ec;
    const bool present = std::filesystem::is_regular_file(path, ec);
    return Outcome::check(present, present ? "present" : "no " + path);
}

// A recorded call is TEXT, or TEXT followed by its further arguments.
Outcome expectHost(Session& session, const Call& call) {
    if (!Host::isRunning()) return Outcome::cannotCheck(Host::NONE);
    const std::string& text = call.args[0];
    const std::vector<std::string> calls = session.hostCalls();
    for (const std::string& recorded : calls)
        if (recorded == text || recorded.rfind(text + " ", 0) == 0) return Outcome::check(true, "\"" + recorded + "\"");
    std::string found = "no such call among " + std::to_string(calls.size());
    if (!calls.empty()) found += ", the last \"" + calls.back() + "\"";
    return Outcome::check(false, found);
}

Outcome snapshot(Session& session, const Call& call) {
    std::string error;
    return session.snapshot(call.args[0], error) ? Outcome::pass("wrote " + call.args[0]) : Outcome::fail(error);
}

// ---- the table

using Kind = Command::Kind;

const std::vector<Command> COMMANDS = {
    {"save-from DIR",
     "before launch (top of the script only): copy every file of DIR, relative to the script, "
     "into the writable folder: a seeded save",
     Kind::SETUP, saveFrom},
    {"tap PATH",
     "tap the node at PATH (child names joined by /) at its world centre through the touch dispatch, then "
     "step a few frames. The first name is looked for among the visible descendants of the top-most open "
     "overlay or room view, the node drawn on top first; the next names among the direct children of the "
     "node found; with no match there, in the layers beneath, then the whole running scene. Whatever covers "
     "the node takes the tap, as from a finger",
     Kind::ACTION, tap},
    {"touch X Y", "tap the screen at X Y (design points, origin bottom left)", Kind::ACTION, touch},
    {"drag X1 Y1 X2 Y2 SECONDS", "press at X1 Y1, move to X2 Y2 over SECONDS a frame at a time, release",
     Kind::ACTION, drag},
    {"drag through SECONDS PATHS",
     "press at the world centre of the first node of PATHS (paths as for tap, separated by spaces), move "
     "through the centres of the others in order a frame at a time, the finger down throughout, SECONDS for "
     "the whole way, and release on the last",
     Kind::ACTION, dragThrough},
    {"wait SECONDS", "step the director SECONDS long at 60 frames a second", Kind::ACTION, wait},
    {"type TEXT", "type TEXT on the keyboard into the open text box, then step a few frames", Kind::ACTION, type},
    {"key return|delete|close",
     "press the keyboard's return key (the box hears it and closes), delete the last character, or hide the "
     "keyboard",
     Kind::ACTION, key},
    {"background", "send the application to the background", Kind::ACTION, background},
    {"foreground", "bring the application back to the foreground", Kind::ACTION, foreground},
    {"restart",
     "end this process life as a kill would (nothing more saved) and go on after this line in a new "
     "process on the same save, every singleton fresh",
     Kind::ACTION, restart},
    {"dump", "print the running scene's tree", Kind::ACTION, dump},
    {"hash", "print a fingerprint of the records, the settings and the running scene's tree", Kind::ACTION, hash},
    {"watch invariants",
     "from here on check after every frame: no touch blocker lies longer than 15 s, the item bar shows each "
     "item once and only items got and not used, every saved table and the settings file whole; the first "
     "violation fails the line that stepped the frame",
     Kind::ACTION, watchInvariants},
    {"monkey N",
     "N random events from the --seed (taps on touchable nodes and anywhere, drags, waits, and short trips to "
     "the background: 3 events at most, the last bringing the game back, and no touch while away) with the "
     "invariants watched; they are written to monkey-SCRIPT-SEED.txt in the working "
     "folder as they run, a script replaying them that is kept when the run fails",
     Kind::ACTION, monkey},
    {"snapshot FILE",
     "draw the frame a player would see now off-screen and write it to FILE (a PNG; relative to the current "
     "folder)",
     Kind::ACTION, snapshot},
    {"repeat N COMMAND", "run COMMAND (one script line, a check included) N times; the first time it fails ends it",
     Kind::ACTION, repeat},
    {"open phone",
     "push the smartphone over the play screen's top view, as its place by the socket does once the phone "
     "is plugged in there",
     Kind::ACTION, MiniGames::openPhone},
    {"open minigame 1|2",
     "push the mini-game host over the play screen's top view as the phone's icons do: 1 the falling-block "
     "game, 2 the tap-to-walk game",
     Kind::ACTION, MiniGames::open},
    {"dump board", "print the falling-block board, top row first (. empty, 0 1 2 colours), and the waiting block",
     Kind::ACTION, MiniGames::dumpBoard},
    {"play falling-block",
     "play the falling-block game on the top view to its clear: for each waiting block the driver's solver "
     "reads the board and picks a column, and a finger drags the block there and lets go; fails after 300 "
     "drops or when no block comes",
     Kind::ACTION, MiniGames::playFallingBlocks},
    {"scene splash|credit", "build the scene of this type and run it in place of the running one, with no transition",
     Kind::ACTION, startScene},
    {"expect scene title|game|clear|credit|splash", "the scene built last is of this type and has its content layer", Kind::CHECK, expectScene},
    {"expect board row N CELLS",
     "row N (0 the bottom, 8 the top) of the falling-block board reads CELLS: seven of . 0 1 2", Kind::CHECK,
     MiniGames::expectBoardRow},
    {"expect blocks N", "the falling-block board holds N blocks", Kind::CHECK, MiniGames::expectBlocks},
    {"expect visible PATH", "a node at PATH is visible with all its ancestors", Kind::CHECK, expectVisible},
    {"expect hidden PATH", "a node at PATH exists and it or an ancestor is hidden", Kind::CHECK, expectHidden},
    {"expect text PATH TEXT",
     "the label, text box or button at PATH (hidden or not) shows TEXT, a line break written \\n", Kind::CHECK,
     expectText},
    {"expect condition ID", "the condition is complete", Kind::CHECK, expectCondition},
    {"expect item ID got|used|held|selected",
     "the item is got, used, held (in a slot of the item bar; off the play screen: got and not used) or "
     "selected for use",
     Kind::CHECK, expectItem},
    {"expect slot N ID", "slot N (1 to 6) of the item bar shows item ID; ID 0: the slot is empty", Kind::CHECK,
     expectSlot},
    {"expect wall front|right|back|left", "the room is the top view and shows this wall", Kind::CHECK, expectWall},
    {"expect counter N", "the bonus counter shows N and N bonus animals are found", Kind::CHECK, expectCounter},
    {"expect hint ID", "an open hint card shows the text of hint ID", Kind::CHECK, expectHint},
    {"expect volume music|effects X",
     "the audio engine's music or effects volume (0 to 1) is X, give or take 0.005", Kind::CHECK, expectVolume},
    {"expect music NAME", "music NAME is playing (paused is not playing); NAME none: no music plays",
     Kind::CHECK, expectMusic},
    {"expect sound NAME", "a sound effect NAME started since the last sound check (or the launch)", Kind::CHECK,
     expectSound},
    {"expect log TEXT", "a log line containing TEXT was written in this process life", Kind::CHECK, expectLog},
    {"expect setting KEY VALUE", "the settings store holds VALUE (as text) under KEY", Kind::CHECK,
     expectSetting},
    {"expect file NAME", "a file NAME (a saved table) is in the writable folder", Kind::CHECK, expectFile},
    {"host provideIncentive|showFrameLayer|isJapan",
     "the Java host calls the game's native callback, as the activity would (only in a build with a JVM)",
     Kind::ACTION, hostCallback},
    {"host executeCpp|showAlert TEXT", "the same for a callback that takes a text", Kind::ACTION, hostCallback},
    {"expect host TEXT",
     "the Java host recorded a call TEXT in this process life (\"push abc 8 1\"), or TEXT followed by more "
     "arguments (\"jumpUrl\" for any address); fails in a build without a JVM",
     Kind::CHECK, expectHost},
};

}  // namespace

int Call::integer(size_t index) const { return static_cast<int>(std::strtol(args.at(index).c_str(), nullptr, 10)); }

float Call::number(size_t index) const { return std::strtof(args.at(index).c_str(), nullptr); }

namespace {

// A usage split once into its command's own words and its placeholders: every
// script line is matched against all of them.
struct SplitUsage {
    std::vector<std::string> name;
    std::vector<std::string> placeholders;
};

const SplitUsage& splitOf(const char* usage) {
    // Keyed by address: usages are the table's literals. The driver runs on one thread.
    static std::unordered_map<const char*, SplitUsage> split;
    auto found = split.find(usage);
    if (found != split.end()) return found->second;
    SplitUsage parts;
    for (const std::string& token : tokens(usage))
        (parts.placeholders.empty() && !isPlaceholder(token) ? parts.name : parts.placeholders).push_back(token);
    return split.emplace(usage, std::move(parts)).first->second;
}

}  // namespace

const std::vector<std::string>& Command::name() const { return splitOf(usage).name; }

const std::vector<std::string>& Command::placeholders() const { return splitOf(usage).placeholders; }

const std::vector<Command>& CommandTable::all() { return COMMANDS; }

const Command* CommandTable::match(const ScriptLine& line, Call& call, std::string& error) {
    call = Call();
    call.line = line.number;
    std::vector<std::string> words = line.words;
    // Word positions in the line, so a TEXT can be taken whole.
    std::vector<size_t> positions(words.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    if (words.size() >= 2 && words[0] == "expect" && words[1] == "not") {
        call.negated = true;
        words.erase(words.begin() + 1);
        positions.erase(positions.begin() + 1);
    }

    size_t bestLength = 0;
    std::vector<const Command*> candidates;
    for (const Command& command : COMMANDS) {
        const std::vector<std::string>& name = command.name();
        if (name.size() < bestLength || name.size() > words.size()) continue;
        if (!std::equal(name.begin(), name.end(), words.begin())) continue;
        if (name.size() > bestLength) candidates.clear();
        candidates.push_back(&command);
        bestLength = name.size();
    }
    if (candidates.empty()) {
        const bool check = !words.empty() && words[0] == "expect";
        error = std::string(check ? "unknown check \"" : "unknown command \"") +
                (check && words.size() > 1 ? "expect " + words[1] : words.empty() ? "" : words[0]) +
                "\" (escape-play --help lists them)";
        return nullptr;
    }
    if (call.negated && candidates.front()->kind != Kind::CHECK) {
        error = "only checks can be negated";
        return nullptr;
    }

    // Commands sharing their words (one per set of choices) are tried in table order;
    // a line that fits none is told of the one whose leading choices it fits best.
    std::string bestError;
    size_t bestFit = 0;
    for (const Command* command : candidates) {
        Call bound = call;
        std::string why;
        if (bindArguments(*command, bestLength, words, positions, line, bound, why)) {
            call = std::move(bound);
            return command;
        }
        const std::vector<std::string>& holders = command->placeholders();
        size_t fit = 0;
        while (fit < holders.size() && bestLength + fit < words.size() &&
               misfit(holders[fit], words[bestLength + fit]).empty())
            ++fit;
        if (bestError.empty() || fit > bestFit) {
            bestError = why;
            bestFit = fit;
        }
    }
    error = bestError;
    if (bestFit == 0)
        for (size_t i = 1; i < candidates.size(); ++i) error += std::string(" or ") + candidates[i]->usage;
    return nullptr;
}

std::string CommandTable::help() {
    std::string text = "Commands:\n";
    for (const Command& command : COMMANDS) {
        text += "  " + std::string(command.usage) + "\n";
        // Wrapped at about 80 columns under the usage.
        std::istringstream in(command.help);
        std::string line = "      ";
        for (std::string word; in >> word;) {
            if (line.size() + word.size() + 1 > 80 && line.size() > 6) {
                text += line + "\n";
                line = "      ";
            }
            line += (line.size() > 6 ? " " : "") + word;
        }
        text += line + "\n";
    }
    text += "Counts and durations are bounded, a repeated line's over all its repetitions:\n ";
    for (const Bound& bound : BOUNDS) {
        text += std::string(" ") + (bound.command ? std::string(bound.command) + " " : "") + bound.placeholder + ": " +
                boundText(bound.least) + " to " + boundText(bound.most);
        text += &bound + 1 == std::end(BOUNDS) ? ".\n" : ";";
    }
    text += "Checks may be negated: \"expect not visible PATH\" (also when nothing is at\n"
            "PATH), \"expect not condition ID\". A check with nothing to look at (off the\n"
            "play screen, no node for expect text, no host) fails either way.\n";
    return text;
}

}  // namespace play
