// The kill test: the play driver plays a script on a save folder and is killed
// with SIGKILL at a random moment, round after round. After each kill every saved
// table and the settings file must be whole, and a new process on the same folder
// must find every condition and item the files on the disk hold.
//
//   e2e_kill [--rounds KILLS] [--seed N] [--fail-writes N] ESCAPE_PLAY SCRIPT
//
// With --fail-writes the driver fails every Nth write as a full disk would.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Constants/Constants.h"
#include "Invariants.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

#ifndef ESCAPE_RESOURCE_ROOT
#error "ESCAPE_RESOURCE_ROOT must name the Resources folder"
#endif

namespace fs = std::filesystem;

namespace {

struct Settings {
    int rounds = 30;
    unsigned seed = 1;
    unsigned long failWrites = 0;
    std::string player;
    std::string script;
};

using Clock = std::chrono::steady_clock;

// Starts the driver on `folder`; its output goes to `log`.
pid_t start(const Settings& settings, const std::vector<std::string>& extra, const std::string& log) {
    std::vector<std::string> args = {settings.player};
    args.insert(args.end(), extra.begin(), extra.end());
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        std::FILE* out = std::freopen(log.c_str(), "w", stdout);
        if (out) dup2(fileno(stdout), STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

// The exit status, or 128 + the signal.
int finish(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::vector<std::vector<std::string>> rows(const std::string& path) {
    std::vector<std::vector<std::string>> out;
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
        out.push_back(cells);
    }
    return out;
}

// Checks for what the tables on the disk hold: every condition complete, every
// item got and used there.
std::string checksFor(const std::string& folder) {
    std::string script = "wait 0.1\n";
    for (const auto& row : rows(folder + "Condition.csv"))
        if (row.size() > 1 && row[1] == "1") script += "expect condition " + row[0] + "\n";
    for (const auto& row : rows(folder + "Item.csv")) {
        if (row.size() > 1 && row[1] == "1") script += "expect item " + row[0] + " got\n";
        if (row.size() > 2 && row[2] == "1") script += "expect item " + row[0] + " used\n";
    }
    return script;
}

std::string text(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
}

bool parse(int argc, char** argv, Settings& settings) {
    std::vector<std::string> plain;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--rounds" || arg == "--seed" || arg == "--fail-writes") && i + 1 < argc) {
            const unsigned long value = std::strtoul(argv[++i], nullptr, 10);
            if (arg == "--rounds") settings.rounds = static_cast<int>(value);
            if (arg == "--seed") settings.seed = static_cast<unsigned>(value);
            if (arg == "--fail-writes") settings.failWrites = value;
        } else {
            plain.push_back(arg);
        }
    }
    if (plain.size() != 2) return false;
    settings.player = plain[0];
    settings.script = fs::absolute(plain[1]).string();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    if (!parse(argc, argv, settings)) {
        std::cerr << "usage: e2e_kill [--rounds N] [--seed N] [--fail-writes N] ESCAPE_PLAY SCRIPT\n";
        return 2;
    }
    std::string pattern = (fs::temp_directory_path() / "escape-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return 2;
    const std::string work = pattern + "/";
    const std::string folder = work + "save/";
    const std::string log = work + "play.log";
    std::vector<std::string> failing;
    if (settings.failWrites) failing = {"--fail-writes", std::to_string(settings.failWrites)};

    // The tables are told whole against the pack's own copies.
    engine::setLogEcho(false);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(ESCAPE_RESOURCE_ROOT);
    for (const char* path : Constants::SearchPath::LIST) files->addSearchPath(path);

    // Whole runs first: that the script plays at all, and how long it takes (the
    // shorter of two, so that most kills land before the end).
    std::vector<std::string> play = failing;
    play.insert(play.end(), {"--save", folder, settings.script});
    double seconds = 0;
    for (int run = 0; run < 2; ++run) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        const Clock::time_point begun = Clock::now();
        const int whole = finish(start(settings, play, log));
        const double took = std::chrono::duration<double>(Clock::now() - begun).count();
        if (whole >= 128 || (whole != 0 && !settings.failWrites)) {
            std::cerr << "e2e_kill: the script does not play through (status " << whole << "):\n" << text(log);
            return 1;
        }
        seconds = run == 0 ? took : std::min(seconds, took);
        std::cout << "a whole run: " << took << " s, status " << whole << "\n";
    }

    std::mt19937 random(settings.seed);
    std::uniform_real_distribution<double> moment(0.0, seconds);
    int killed = 0, endedFirst = 0, torn = 0, lost = 0;
    // As many kills as asked for; runs that end before their kill are checked too.
    for (int round = 1; killed < settings.rounds && round <= 3 * settings.rounds; ++round) {
        std::error_code ec;
        fs::remove_all(folder, ec);
        const double at = moment(random);
        const pid_t child = start(settings, play, log);
        std::this_thread::sleep_for(std::chrono::duration<double>(at));
        const bool running = kill(child, SIGKILL) == 0;
        const int status = finish(child);
        if (running && status == 128 + SIGKILL) ++killed; else ++endedFirst;

        files->setWritablePath(folder);
        for (const char* name : {"Item.csv", "Condition.csv", "settings.json"}) {
            const std::string damage = play::Invariants::damageOf(folder + name);
            if (damage.empty()) continue;
            ++torn;
            std::cout << "round " << round << " (killed at " << at << " s): " << damage << "\n";
        }
        std::ofstream(work + "check.txt") << checksFor(folder);
        const int checked = finish(start(settings, {"--save", folder, work + "check.txt"}, work + "check.log"));
        if (checked != 0) {
            ++lost;
            std::cout << "round " << round << " (killed at " << at << " s): a new process finds less than the "
                      << "files hold:\n" << text(work + "check.log");
        }
    }
    std::error_code ec;
    fs::remove_all(work, ec);
    std::cout << "kills " << killed << ", runs that ended before their kill " << endedFirst << ", tables torn " << torn
              << ", rounds losing records " << lost << "\n";
    return torn == 0 && lost == 0 ? 0 : 1;
}
