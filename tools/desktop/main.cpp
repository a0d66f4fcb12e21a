// escape: the game in a desktop window. The mouse is the finger; closing the
// window saves, as a phone does when the game goes away.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "Platform/GameApplication.h"
#include "engine/Application.h"
#include "engine/DesktopLoop.h"
#include "engine/DrawingView.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"

namespace fs = std::filesystem;

namespace {

// Goes to stderr after a bad argument as well as for --help, so stdout stays free of it.
const char* const USAGE =
    "usage: escape [--lang ja|en|ko] [--save DIR] [--seed N]\n"
    "  --lang  the device language the game sees (default: from ESCAPE_LANG or LANG)\n"
    "  --save  the folder the game saves in (default: $XDG_DATA_HOME/escape or ~/.local/share/escape)\n"
    "  --seed  seeds the game's randomness, for a repeatable session\n";

// An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/escape; with
// only HOME=/home/me it is /home/me/.local/share/escape. With neither, saves go under the
// temporary directory, which the system may clear.
std::string defaultSaveFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return (fs::path(data) / "escape").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "share" / "escape").string();
    return (fs::temp_directory_path() / "escape").string();
}

}  // namespace

int main(int argc, char** argv) {
    std::string language, save = defaultSaveFolder();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag given last has no value, so it falls through to the unknown-argument branch and
        // the program ends with 2.
        const bool hasValue = i + 1 < argc;
        if (arg == "--lang" && hasValue) {
            language = argv[++i];
        } else if (arg == "--save" && hasValue) {
            save = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            engine::Random::seed(static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10)));
        } else {
            std::cerr << (arg == "--help" ? "" : "escape: unknown argument " + arg + "\n") << USAGE;
            return arg == "--help" ? 0 : 2;
        }
    }
    // Before the launch, so a run that cannot be seen touches no save.
    if (const std::string why = engine::WindowView::whyNoWindow(); !why.empty()) {
        std::cerr << "escape: " << why << "; escape-play plays the game without one\n";
        return 1;
    }
    std::error_code ec;
    // The error code overload keeps this from throwing; the directory check below decides, so a
    // folder that already exists is accepted.
    fs::create_directories(save, ec);
    if (!fs::is_directory(save)) {
        std::cerr << "escape: cannot use save folder " << save << "\n";
        return 1;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setResourceRoot(ESCAPE_RESOURCE_ROOT);
    // Made absolute here, so a relative --save means the directory the program was started in even
    // if the working directory changes later.
    files->setWritablePath(fs::absolute(save).string());
    engine::Application* app = engine::Application::getInstance();
    // Paths, language and delegate are all set before launch() hands control to the game.
    if (!language.empty()) app->setCurrentLanguage(engine::Application::languageFromCode(language));

    GameApplication game;
    app->setDelegate(&game);
    if (!app->launch()) return 1;
    const int code = engine::runDesktopLoop();
    // The delegate is a local of main and the application object is reached through getInstance(),
    // so the pointer is cleared before the local dies.
    app->setDelegate(nullptr);
    return code;
}
