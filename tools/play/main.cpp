// escape-play: plays the game headless from launch and runs a script on it.
#include <filesystem>
#include <iostream>

#include "CommandTable.h"
#include "Host.h"
#include "Options.h"
#include "Player.h"
#include "Script.h"
#include "Session.h"

// Turns the command line into a loaded script, a prepared session and one player run, whose result
// becomes the exit code. Each stage runs only if the one before it succeeded; bad options and an
// unloadable script share BAD_SCRIPT, while a failed prepare gives FAILED.
int main(int argc, char** argv) {
    play::Options options;
    std::string error;
    if (!play::Options::parse(argc, argv, options, error)) {
        std::cerr << "escape-play: " << error << "\n" << "escape-play --help explains the command line\n";
        return play::Player::BAD_SCRIPT;
    }
    if (options.showHelp) {
        std::cout << play::Options::help() << "\n" << play::CommandTable::help();
        return play::Player::OK;
    }
    play::Script script;
    if (!play::Script::load(options.script, script, error)) {
        std::cerr << "escape-play: " << error << "\n";
        return play::Player::BAD_SCRIPT;
    }

    // For "runs/a.txt" the session gets "runs" and the player "a.txt"; a bare "a.txt" gives the
    // session an empty string.
    const std::filesystem::path scriptPath(options.script);
    play::Session session(options, scriptPath.parent_path().string());
    if (!session.prepare(error)) {
        std::cerr << "escape-play: " << error << "\n";
        return play::Player::FAILED;
    }
    play::Player player(session, scriptPath.filename().string(), std::cout, std::cerr);
    // Held rather than returned at once, so the profile and the stop follow whatever the result.
    const int result = player.run(script, options.resumeAfter);
    session.reportProfile(std::cout);
    play::Host::stop();
    return result;
}
