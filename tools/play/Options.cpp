/*
 * Turns the command line into an Options value or an error message, and builds the usage text.
 * parse goes through the arguments from left to right and stops at the first one it cannot accept,
 * when options may already be partly filled, so a caller should use them only after true. An
 * option given twice keeps its last value, while a second script is an error.
 */
#include "Options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "Script.h"

namespace play {

namespace {

bool parseWhole(const std::string& text, unsigned long& value) {
    // strtoul would take "-1" and wrap it to a huge value, and would read an empty text as 0 with
    // end already at the terminator. Both are refused before the call.
    if (text.empty() || text[0] == '-') return false;
    // strtoul sets errno on overflow but does not clear it on success, so an older error would
    // otherwise make a good number fail.
    errno = 0;
    char* end = nullptr;
    value = std::strtoul(text.c_str(), &end, 10);
    // end must have reached the terminator, so "12x" is refused instead of being read as 12.
    return errno == 0 && end && *end == '\0';
}

}  // namespace

bool Options::parse(int argc, const char* const* argv, Options& options, std::string& error) {
    // Starts from the defaults, so nothing from an earlier parse stays in the object.
    options = Options();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the argument after the option and moves i past it, so the loop does not go on to
        // read the value as an option or a script. The value is taken as it stands, even with a
        // leading dash.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string text;
        unsigned long number = 0;
        if (arg == "--help" || arg == "-h") {
            options.showHelp = true;
        } else if (arg == "--verbose" || arg == "-v") {
            options.verbose = true;
        } else if (arg == "--profile") {
            options.profile = true;
        } else if (arg == "--discard-save") {
            options.discardSave = true;
        } else if (arg == "--lang") {
            if (!value(text)) return false;
            if (text != "ja" && text != "en" && text != "ko") {
                error = "--lang takes ja, en or ko, not \"" + text + "\"";
                return false;
            }
            options.language = text;
        } else if (arg == "--save") {
            if (!value(text)) return false;
            // An empty argument still counts as a value above, so it has to be caught here.
            if (text.empty()) {
                error = "--save needs a folder";
                return false;
            }
            options.saveDir = text;
        } else if (arg == "--snapshots") {
            if (!value(text)) return false;
            if (text.empty()) {
                error = "--snapshots needs a folder";
                return false;
            }
            options.snapshotDir = text;
        } else if (arg == "--seed" || arg == "--resume-after" || arg == "--fail-writes") {
            if (!value(text)) return false;
            // The explicit limit matters where unsigned long has 64 bits: 4294967295 is accepted
            // and 4294967296 refused, though strtoul can read both.
            if (!parseWhole(text, number) || number > 0xffffffffUL) {
                error = arg + " takes a whole number, not \"" + text + "\"";
                return false;
            }
            // A line number, kept as an int.
            if (arg == "--resume-after" && number > static_cast<unsigned long>(INT_MAX)) {
                error = arg + " takes a line number up to " + std::to_string(INT_MAX) + ", not " + text;
                return false;
            }
            if (arg == "--seed") {
                // Records that a seed was given at all, which keeps "--seed 0" distinct from no
                // seed.
                options.seeded = true;
                options.seed = number;
            } else if (arg == "--fail-writes") {
                options.failWrites = number;
            } else {
                // The check against INT_MAX above lets this cast keep the value; 2147483648 would
                // pass the 32-bit limit but not fit an int.
                options.resumeAfter = static_cast<int>(number);
            }
        } else if (!arg.empty() && arg[0] == '-') {
            // Reached only after every known name has been tried, so a new option needs its branch
            // above this one. A lone "-" ends up here too.
            error = "unknown option " + arg;
            return false;
        } else if (options.script.empty()) {
            // An empty argument leaves script empty, so a later argument can still fill it, and if
            // none does the test after the loop reports it.
            options.script = arg;
        } else {
            error = "one script only (" + options.script + ", then " + arg + ")";
            return false;
        }
    }
    // Help needs no script, but the other arguments are still checked: "--help --lang fr" fails on
    // the language.
    if (!options.showHelp && options.script.empty()) {
        error = "no script given";
        return false;
    }
    return true;
}

std::string Options::help() {
    return "usage: escape-play [--lang ja|en|ko] [--save DIR] [--seed N] [--fail-writes N] [--snapshots DIR]\n"
           "                   [--verbose] [--profile] SCRIPT\n"
           "\n"
           "Plays the game headless from launch on the bundled resource pack, stepping the\n"
           "director at 60 Hz (1/60 s a frame), and runs SCRIPT: one command a line, blank\n"
           "lines and lines starting with # skipped. Each command is printed with its line\n"
           "number as it runs. The first failed check, unknown command or failed action\n"
           "ends the run naming the line, what was expected and what was found.\n"
           "SCRIPT is a readable file of at most " +
           std::to_string(Script::MOST_BYTES / (1024 * 1024)) +
           " MiB holding one command at least.\n"
           "\n"
           "  --lang ja|en|ko  the device language (default en)\n"
           "  --save DIR       play on this writable folder, kept afterwards (default: a fresh\n"
           "                   temporary folder, removed at the end)\n"
           "  --seed N         seed the engine's randomness (default: its fixed seed)\n"
           "  --fail-writes N  make every Nth file write fail as on a full disk\n"
           "  --snapshots DIR  write a picture of each new screen into DIR (line-NNNN.png)\n"
           "  --verbose        echo the game's log as it is written\n"
           "  --profile        time every step (a frame with the touches delivered before it,\n"
           "                   the launch, a move to the background or back) and print the\n"
           "                   slowest, with their script lines, and a summary at the end\n"
           "  --help           this text\n"
           "  (--resume-after N and --discard-save are passed on by `restart`.)\n"
           "\n"
           "Exit status: 0 when every line passed, 1 at a failed check or action, 2 for a\n"
           "bad command line or script (a count or duration out of its bounds included).\n";
}

}  // namespace play
