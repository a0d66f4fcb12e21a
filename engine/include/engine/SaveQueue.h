#pragma once
// Saves asked for while a frame, a touch or an application callback runs are made
// when it ends, each once however often it was asked for: a frame writes a file
// at most once, and still before it ends. Main thread only.
#include <functional>

namespace engine {

class SaveQueue {
public:
    // Open while it lives; when the outermost batch closes, the saves asked for
    // meanwhile run in the order they were first asked for.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // Runs `save` now when no batch is open; otherwise once when the batch closes,
    // however often `owner` asks before then. A save may ask again while the queue
    // runs: it then runs once more in the same round.
    static void request(const void* owner, std::function<void()> save);
    // Drops what `owner` asked for and has not run yet (an owner going away).
    static void cancel(const void* owner);
    static bool isBatching();
};

}  // namespace engine
