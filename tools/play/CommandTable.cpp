/*
 * Holds the list of script commands and finds the row a script line belongs to. match drops a
 * "not" after "expect", keeps the rows with the longest name that begins the line, and lets
 * ArgumentBinding::bind fit the remaining words to each of them until one succeeds. The usage
 * string drives all of this: splitOf cuts it into name and placeholders on first use and caches
 * the result, and help prints the same string. The returned Command points into the constant
 * table, so it stays valid for the whole run, while the values travel separately in the Call.
 */
#include "CommandTable.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <unordered_map>

#include "Actions.h"
#include "ArgumentBinding.h"
#include "Expectations.h"
#include "MiniGames.h"

namespace play {

namespace {

using Kind = Command::Kind;

// A new row needs care with its usage, since that text is also its grammar. A placeholder that
// takes the rest of the line (TEXT, VALUE, PATHS, COMMAND) must come last, because bind looks for
// one only at the end and would give it a single word elsewhere. Rows may share their leading
// words: the longer name wins wherever it stands, so "drag through" is not mistaken for "drag",
// while rows with the same name, like the two "host" ones, are tried from top to bottom.
const std::vector<Command> COMMANDS = {
    {"save-from DIR",
     "before launch (top of the script only): copy every file of DIR, relative to the script, "
     "into the writable folder: a seeded save",
     Kind::SETUP, Actions::saveFrom},
    {"tap PATH",
     "tap the node at PATH (child names joined by /) at its world centre through the touch dispatch, then "
     "step a few frames. The first name is looked for among the visible descendants of the top-most open "
     "overlay or room view, the node drawn on top first; the next names among the direct children of the "
     "node found; with no match there, in the layers beneath, then the whole running scene. Whatever covers "
     "the node takes the tap, as from a finger",
     Kind::ACTION, Actions::tap},
    {"touch X Y", "tap the screen at X Y (design points, origin bottom left)", Kind::ACTION, Actions::touch},
    {"drag X1 Y1 X2 Y2 SECONDS", "press at X1 Y1, move to X2 Y2 over SECONDS a frame at a time, release",
     Kind::ACTION, Actions::drag},
    {"drag through SECONDS PATHS",
     "press at the world centre of the first node of PATHS (paths as for tap, separated by spaces), move "
     "through the centres of the others in order a frame at a time, the finger down throughout, SECONDS for "
     "the whole way, and release on the last",
     Kind::ACTION, Actions::dragThrough},
    {"wait SECONDS", "step the director SECONDS long at 60 frames a second", Kind::ACTION, Actions::wait},
    {"type TEXT", "type TEXT on the keyboard into the open text box, then step a few frames", Kind::ACTION,
     Actions::type},
    {"key return|delete|close",
     "press the keyboard's return key (the box hears it and closes), delete the last character, or hide the "
     "keyboard",
     Kind::ACTION, Actions::key},
    {"background", "send the application to the background", Kind::ACTION, Actions::background},
    {"foreground", "bring the application back to the foreground", Kind::ACTION, Actions::foreground},
    {"restart",
     "end this process life as a kill would (nothing more saved) and go on after this line in a new "
     "process on the same save, every singleton fresh",
     Kind::ACTION, Actions::restart},
    {"dump", "print the running scene's tree", Kind::ACTION, Actions::dump},
    {"hash", "print a fingerprint of the records, the settings and the running scene's tree", Kind::ACTION,
     Actions::hash},
    {"watch invariants",
     "from here on check after every frame: no touch blocker lies longer than 15 s, the item bar shows each "
     "item once and only items got and not used, every saved table and the settings file whole; the first "
     "violation fails the line that stepped the frame",
     Kind::ACTION, Actions::watchInvariants},
    {"monkey N",
     "N random events from the --seed (taps on touchable nodes and anywhere, drags, waits, and short trips to "
     "the background: 3 events at most, the last bringing the game back, and no touch while away) with the "
     "invariants watched; they are written to monkey-SCRIPT-SEED.txt in the working "
     "folder as they run, a script replaying them that is kept when the run fails",
     Kind::ACTION, Actions::monkey},
    {"snapshot FILE",
     "draw the frame a player would see now off-screen and write it to FILE (a PNG; relative to the current "
     "folder)",
     Kind::ACTION, Actions::snapshot},
    {"repeat N COMMAND", "run COMMAND (one script line, a check included) N times; the first time it fails ends it",
     Kind::ACTION, Actions::repeat},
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
     Kind::ACTION, Actions::startScene},
    {"expect scene title|game|clear|credit|splash", "the scene built last is of this type and has its content layer",
     Kind::CHECK, Expectations::expectScene},
    {"expect board row N CELLS",
     "row N (0 the bottom, 8 the top) of the falling-block board reads CELLS: seven of . 0 1 2", Kind::CHECK,
     MiniGames::expectBoardRow},
    {"expect blocks N", "the falling-block board holds N blocks", Kind::CHECK, MiniGames::expectBlocks},
    {"expect visible PATH", "a node at PATH is visible with all its ancestors", Kind::CHECK,
     Expectations::expectVisible},
    {"expect hidden PATH", "a node at PATH exists and it or an ancestor is hidden", Kind::CHECK,
     Expectations::expectHidden},
    {"expect text PATH TEXT",
     "the label, text box or button at PATH (hidden or not) shows TEXT, a line break written \\n", Kind::CHECK,
     Expectations::expectText},
    {"expect condition ID", "the condition is complete", Kind::CHECK, Expectations::expectCondition},
    {"expect item ID got|used|held|selected",
     "the item is got, used, held (in a slot of the item bar; off the play screen: got and not used) or "
     "selected for use",
     Kind::CHECK, Expectations::expectItem},
    {"expect slot N ID", "slot N (1 to 6) of the item bar shows item ID; ID 0: the slot is empty", Kind::CHECK,
     Expectations::expectSlot},
    {"expect wall front|right|back|left", "the room is the top view and shows this wall", Kind::CHECK,
     Expectations::expectWall},
    {"expect counter N", "the bonus counter shows N and N bonus animals are found", Kind::CHECK,
     Expectations::expectCounter},
    {"expect hint ID", "an open hint card shows the text of hint ID", Kind::CHECK, Expectations::expectHint},
    {"expect volume music|effects X",
     "the audio engine's music or effects volume (0 to 1) is X, give or take 0.005", Kind::CHECK,
     Expectations::expectVolume},
    {"expect music NAME", "music NAME is playing (paused is not playing); NAME none: no music plays",
     Kind::CHECK, Expectations::expectMusic},
    {"expect sound NAME", "a sound effect NAME started since the last sound check (or the launch)", Kind::CHECK,
     Expectations::expectSound},
    {"expect log TEXT", "a log line containing TEXT was written in this process life", Kind::CHECK,
     Expectations::expectLog},
    {"expect setting KEY VALUE", "the settings store holds VALUE (as text) under KEY", Kind::CHECK,
     Expectations::expectSetting},
    {"expect file NAME", "a file NAME (a saved table) is in the writable folder", Kind::CHECK,
     Expectations::expectFile},
    {"host provideIncentive|showFrameLayer|isJapan",
     "the Java host calls the game's native callback, as the activity would (only in a build with a JVM)",
     Kind::ACTION, Actions::hostCallback},
    {"host executeCpp|showAlert TEXT", "the same for a callback that takes a text", Kind::ACTION,
     Actions::hostCallback},
    {"expect host TEXT",
     "the Java host recorded a call TEXT in this process life (\"push abc 8 1\"), or TEXT followed by more "
     "arguments (\"jumpUrl\" for any address); fails in a build without a JVM",
     Kind::CHECK, Expectations::expectHost},
};

}  // namespace

// No error check on the text, because bind has already held ID and N placeholders to whole numbers
// in int range. The index counts placeholders, not words of the line; one past the end makes at()
// throw std::out_of_range.
int Call::integer(size_t index) const { return static_cast<int>(std::strtol(args.at(index).c_str(), nullptr, 10)); }

// Relies on bind in the same way: a NUMBER placeholder has been parsed in full and found finite
// before a handler can read it.
float Call::number(size_t index) const { return std::strtof(args.at(index).c_str(), nullptr); }

namespace {

std::vector<std::string> tokens(const char* usage) {
    std::istringstream in(usage);
    std::vector<std::string> out;
    for (std::string token; in >> token;) out.push_back(token);
    return out;
}

// A usage split once into its command's own words and its placeholders: every
// script line is matched against all of them.
struct SplitUsage {
    // Words a line must repeat exactly, from its first word on. For "expect item ID
    // got|used|held|selected" these are "expect" and "item".
    std::vector<std::string> name;
    // Values in the order they are bound, so index i here is index i in Call::args. In the same
    // example: "ID", then "got|used|held|selected".
    std::vector<std::string> placeholders;
};

// The reference may be kept: an unordered_map does not move its elements when it grows, and
// nothing is erased here. name() and placeholders() depend on this, as they pass it on to callers
// that hold it while other usages are being split.
const SplitUsage& splitOf(const char* usage) {
    // Keyed by address: usages are the table's literals. The driver runs on one thread.
    static std::unordered_map<const char*, SplitUsage> split;
    auto found = split.find(usage);
    if (found != split.end()) return found->second;
    SplitUsage parts;
    // The name ends at the first placeholder. From there on each token counts as a placeholder,
    // even a lower-case one, so a fixed word cannot follow a value in a usage.
    for (const std::string& token : tokens(usage))
        (parts.placeholders.empty() && !ArgumentBinding::isPlaceholder(token) ? parts.name : parts.placeholders)
            .push_back(token);
    return split.emplace(usage, std::move(parts)).first->second;
}

}  // namespace

const std::vector<std::string>& Command::name() const { return splitOf(usage).name; }

const std::vector<std::string>& Command::placeholders() const { return splitOf(usage).placeholders; }

const std::vector<Command>& CommandTable::all() { return COMMANDS; }

// `call` is reset first, so nothing from an earlier line leaks in. On success it holds the line
// number, the negation and the bound values; on failure the values stay empty, but the number and
// the negation are already set. The function is re-entered through bind for a repeated line, with
// a Call of its own.
const Command* CommandTable::match(const ScriptLine& line, Call& call, std::string& error) {
    call = Call();
    call.line = line.number;
    std::vector<std::string> words = line.words;
    // Word positions in the line, so a TEXT can be taken whole.
    std::vector<size_t> positions(words.size());
    for (size_t i = 0; i < positions.size(); ++i) positions[i] = i;
    if (words.size() >= 2 && words[0] == "expect" && words[1] == "not") {
        call.negated = true;
        // The word and its position go together, so the two vectors stay parallel. "expect not
        // text a/b Hi there" leaves the words expect, text, a/b, Hi, there with positions 0, 2, 3,
        // 4, 5; TEXT is then read from place 4 of the untouched line, where index 3 would have
        // started it at the path.
        words.erase(words.begin() + 1);
        positions.erase(positions.begin() + 1);
    }

    size_t bestLength = 0;
    std::vector<const Command*> candidates;
    for (const Command& command : COMMANDS) {
        const std::vector<std::string>& name = command.name();
        // The second test also protects the comparison below, which reads as many words as the
        // name has and would run past the end of a shorter line.
        if (name.size() < bestLength || name.size() > words.size()) continue;
        if (!std::equal(name.begin(), name.end(), words.begin())) continue;
        // A longer name makes the shorter ones found so far irrelevant: for "dump board" the row
        // "dump" is collected first, then thrown out. Names of equal length that both match the
        // line are identical, so the candidates left at the end share one name of bestLength
        // words.
        if (name.size() > bestLength) candidates.clear();
        candidates.push_back(&command);
        bestLength = name.size();
    }
    if (candidates.empty()) {
        const bool check = !words.empty() && words[0] == "expect";
        // A check is named by two words, as "expect" alone would not say which one is unknown.
        // With nothing after "expect" the first word is quoted, and a line without words gives an
        // empty name instead of reading words[0].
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
        // A fresh copy for each candidate, because a failed bind may leave some values behind and
        // the next row would then append its own after them.
        Call bound = call;
        std::string why;
        if (ArgumentBinding::bind(*command, bestLength, words, positions, line, bound, why)) {
            call = std::move(bound);
            return command;
        }
        const std::vector<std::string>& holders = command->placeholders();
        size_t fit = 0;
        // Counts how many leading placeholders accept their word, by form alone and without
        // bounds. It stops at the first that does not, or where the line runs out of words.
        while (fit < holders.size() && bestLength + fit < words.size() &&
               ArgumentBinding::misfit(holders[fit], words[bestLength + fit]).empty())
            ++fit;
        // The empty test lets the first candidate in even with a fit of 0; after that only a
        // strictly better fit replaces it, so a tie keeps the earlier row. "host showAlert"
        // without a text fits 0 placeholders of the first "host" row and 1 of the second, so the
        // second row's usage is reported.
        if (bestError.empty() || fit > bestFit) {
            bestError = why;
            bestFit = fit;
        }
    }
    error = bestError;
    // When no candidate accepts even its first value, nothing tells which row was meant, so the
    // other usages are added. "host foo" gets the first row's complaint followed by " or host
    // executeCpp|showAlert TEXT". With a single candidate the loop adds nothing.
    if (bestFit == 0)
        for (size_t i = 1; i < candidates.size(); ++i) error += std::string(" or ") + candidates[i]->usage;
    return nullptr;
}

// Built from the table and from describeBounds, so a new row or a changed limit shows up without
// an edit here. Only the closing notes on negation are written by hand.
std::string CommandTable::help() {
    std::string text = "Commands:\n";
    for (const Command& command : COMMANDS) {
        text += "  " + std::string(command.usage) + "\n";
        // Wrapped at about 80 columns under the usage.
        std::istringstream in(command.help);
        // Six spaces of indent; a size above 6 below therefore means the line already holds a
        // word.
        std::string line = "      ";
        for (std::string word; in >> word;) {
            // The 1 is the space before the word. A word too long for any line is still placed on
            // one by itself and runs over, since breaking before it would only print an empty
            // line.
            if (line.size() + word.size() + 1 > 80 && line.size() > 6) {
                text += line + "\n";
                line = "      ";
            }
            line += (line.size() > 6 ? " " : "") + word;
        }
        // The loop writes a line when the next word does not fit, so the last one is still pending
        // here.
        text += line + "\n";
    }
    text += "Counts and durations are bounded, a repeated line's over all its repetitions:\n  " +
            ArgumentBinding::describeBounds() + "\n";
    text += "Checks may be negated: \"expect not visible PATH\" (also when nothing is at\n"
            "PATH), \"expect not condition ID\". A check with nothing to look at (off the\n"
            "play screen, no node for expect text, no host) fails either way.\n";
    return text;
}

}  // namespace play
