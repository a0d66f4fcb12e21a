/*
 * Turns the words after a command's name into checked argument strings. bind walks the
 * placeholders in order: misfit tests the form of each value by the kind kindOf gives its token,
 * then outOfBounds tests its size against the one table of limits, and the first complaint ends
 * the binding. A COMMAND value goes back through CommandTable::match, which calls bind again for
 * the inner line; this stays one level deep because an inner repeat is refused before it is
 * matched. Values are stored as text, so the numbers parsed here serve the checks alone.
 */
#include "ArgumentBinding.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "PathResolver.h"

namespace play {

namespace {

enum class Placeholder { CHOICE, INTEGER, NUMBER, PATH, REST, WORD };

// The tests run from special to general: a token with a bar is a choice whatever its letters, and
// a token no test knows, such as FILE or KEY, ends as WORD, which takes any single word. A
// numbered coordinate has exactly one digit: X2 is a NUMBER, X10 would be a WORD.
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

// The whole text must be consumed, so "12a" stops at the a and fails. The range fits a 32-bit int,
// which lets Call::integer cast the value without changing it.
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
    // strtof also reads "inf" and "nan" and turns 1e99 into infinity; isfinite refuses all three.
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
    // A full match rather than a look at the name, so a bad value inside the repeated line is
    // reported before anything runs.
    const Command* command = CommandTable::match(script.lines().front(), inner, error);
    if (!command) return error;
    if (command->kind == Command::Kind::SETUP) return "a set-up command cannot be repeated";
    return "";
}

// Every count and duration a line may ask for, by command (null: any) and
// placeholder: enough for any script, so a typo (1e12, -1) is told of rather than
// run for ever or for nothing.
struct Bound {
    const char* command;
    const char* placeholder;
    // Compared with the value as written, not multiplied by a repeat count.
    double least;
    // Inclusive, and compared with the value times the repeat count.
    double most;
};

const Bound BOUNDS[] = {
    {nullptr, "SECONDS", 0, 3600},
    {"repeat", "N", 1, 100000},
    {"monkey", "N", 1, 1000000},
};

// Fixed notation without decimals, since the default stream format would write 1000000 as 1e+06.
std::string boundText(double value) {
    std::ostringstream text;
    text << std::fixed;
    text.precision(0);
    text << value;
    return text.str();
}

// The first row that fits wins. SECONDS is bounded for wait and both drags alike, while the N of
// "expect blocks N" finds no row and has no bounds.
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
        // bind calls this after misfit has accepted the same text, so the match is not null and
        // inner.args has one entry for each placeholder.
        const Command* repeated = CommandTable::match(Script::parse(value).lines().front(), inner, error);
        const std::vector<std::string>& holders = repeated->placeholders();
        for (size_t i = 0; i < holders.size(); ++i) {
            // The front of `before` is the repeat's N, bound ahead of COMMAND. In "repeat 10 wait
            // 400" the inner check gets times = 10, and 400 x 10 = 4000 exceeds 3600, so the line
            // is refused although "wait 400" alone is fine.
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

}  // namespace

namespace ArgumentBinding {

// A command's own words must therefore not begin with a capital, or splitOf would take them for
// values.
bool isPlaceholder(const std::string& token) {
    return token.find('|') != std::string::npos || std::isupper(static_cast<unsigned char>(token[0]));
}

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

bool bind(const Command& command, size_t nameLength, const std::vector<std::string>& words,
          const std::vector<size_t>& positions, const ScriptLine& line, Call& call, std::string& error) {
    const std::vector<std::string>& holders = command.placeholders();
    // Cannot wrap below zero when match calls, as it skips names longer than the line.
    const size_t given = words.size() - nameLength;
    const bool rest = !holders.empty() && kindOf(holders.back()) == Placeholder::REST;
    // A rest placeholder takes one word or more, so extra words are fine but it cannot be absent:
    // "expect text a/b" gives one value for two placeholders and gets the usage.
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
        // Pushed in placeholder order, as outOfBounds looks for the repeat count at the front.
        // After a failure the values bound so far remain in `call`.
        call.args.push_back(std::move(value));
    }
    return true;
}

std::string describeBounds() {
    std::string text;
    for (const Bound& bound : BOUNDS)
        text += std::string(text.empty() ? "" : "; ") + (bound.command ? std::string(bound.command) + " " : "") +
                bound.placeholder + ": " + boundText(bound.least) + " to " + boundText(bound.most);
    return text + ".";
}

}  // namespace ArgumentBinding

}  // namespace play
