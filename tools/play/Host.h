#pragma once
// The Java host activity under the driver, where the build has a JVM: one VM for
// the process, the game's shared library loaded into it, every host call the game
// makes recorded by the host class and read back from here. Without a JVM there
// is no host: calls go nowhere, as on a host without the methods.
#include <string>
#include <vector>

namespace play {

class Host {
public:
    // What `expect host` and `host` say in a build without a JVM.
    static constexpr const char* NONE = "no host in this build (no JVM)";

    // This build runs the game with the Java host.
    static bool available();
    // Starts the VM (once per process) and hands it to the game's bridge; every
    // later start begins a new record. False, with the reason, when it cannot.
    static bool start(std::string& error);
    static bool isRunning();
    // The host's record since the last start, oldest first ("push abc 8 1").
    static std::vector<std::string> calls();
    // Calls the game's native callback `callback` from Java, as the activity would;
    // `answer` is isJapan's answer (false for the others).
    static bool invoke(const std::string& callback, const std::string& text, bool& answer, std::string& error);
    // Ends the VM at the end of the process.
    static void stop();
};

}  // namespace play
