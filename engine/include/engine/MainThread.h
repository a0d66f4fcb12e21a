#pragma once
// Work posted from any thread to run on the engine's main thread. The director
// drains it at the start of every step, and also while its frame loop is stopped.
#include <functional>

namespace engine {

class MainThread {
public:
    // Thread-safe.
    static void post(std::function<void()> work);
    // Runs everything posted so far, in order; work posted while draining waits for the next drain.
    static void drain();
    // Drops pending work without running it (tests).
    static void clear();
    static bool isMainThread();
    // The thread that calls this becomes the main thread (the first to use the engine otherwise).
    static void adoptCurrentThread();
};

}  // namespace engine
