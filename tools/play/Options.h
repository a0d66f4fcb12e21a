#pragma once
// The command line of escape-play.
#include <string>

namespace play {

struct Options {
    // ja, en or ko; the device language the game sees.
    std::string language = "en";
    // The writable directory; empty for a fresh temporary one.
    std::string saveDir;
    // Seeds the engine's one source of randomness when set.
    bool seeded = false;
    unsigned long seed = 0;
    std::string script;
    bool verbose = false;
    // Where a picture of each new screen goes; empty for none.
    std::string snapshotDir;
    // Time every step and report the slowest at the end.
    bool profile = false;
    bool showHelp = false;
    // Every Nth file write fails as on a full disk; 0: none do.
    unsigned long failWrites = 0;

    // Set by `restart` when it starts the next process life.
    int resumeAfter = 0;
    // The save folder is a temporary one of an earlier life: remove it at the end.
    bool discardSave = false;

    // False (with the reason) on a bad command line.
    static bool parse(int argc, const char* const* argv, Options& options, std::string& error);
    // The options part of --help.
    static std::string help();
};

}  // namespace play
