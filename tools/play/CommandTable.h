#pragma once
// Every script command, one row each: its usage (which is also how its line is
// checked), its help text and its handler. A usage is the command's words, then
// its placeholders: a choice "a|b|c", ID and N (whole numbers), X, Y, X1... and
// SECONDS (numbers), TEXT and VALUE (the rest of the line) and any other capital
// word (one word). Checks ("expect ...") may be negated: "expect not ...".
#include <string>
#include <vector>

#include "Script.h"

namespace play {

class Session;

// One line bound to its command: the values of its placeholders, in order.
struct Call {
    int line = 0;
    std::vector<std::string> args;
    bool negated = false;

    int integer(size_t index) const;
    float number(size_t index) const;
};

// What a command did. A check that does not hold, or an action that could not be
// done, fails; `found` says what was there instead, `note` is printed either way.
// A check that cannot be made at all (nothing to look at) fails negated or not.
struct Outcome {
    bool ok = true;
    std::string found;
    std::string note;
    bool negatable = true;

    static Outcome pass(const std::string& note = "") { return {true, "", note, true}; }
    static Outcome fail(const std::string& found) { return {false, found, "", true}; }
    static Outcome check(bool holds, const std::string& found) { return {holds, found, "", true}; }
    static Outcome cannotCheck(const std::string& why) { return {false, why, "", false}; }

    // Whether the line passes, `negated` or not.
    bool passes(bool negated) const { return negated && negatable ? !ok : ok; }
};

struct Command {
    enum class Kind {
        // Only before launch, at the top of the script.
        SETUP,
        ACTION,
        CHECK,
    };
    const char* usage;
    const char* help;
    Kind kind;
    Outcome (*run)(Session& session, const Call& call);

    // The words before the first placeholder.
    const std::vector<std::string>& name() const;
    const std::vector<std::string>& placeholders() const;
};

class CommandTable {
public:
    static const std::vector<Command>& all();
    // The command of a line with its arguments checked against the usage; null,
    // and the reason, when the line names no command or breaks its usage.
    static const Command* match(const ScriptLine& line, Call& call, std::string& error);
    // Every command with its usage and help, for --help.
    static std::string help();
};

}  // namespace play
