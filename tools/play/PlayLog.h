#pragma once
// The game's log as the driver keeps it for `expect log` and a failure's report:
// each distinct line once, in the order first written, and the latest lines as
// written. A line written again and again (one a frame) costs nothing more, and a
// run that writes ever new lines keeps the latest DISTINCT_KEPT of them.
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {
class LogCapture;
}

namespace play {

class PlayLog {
public:
    static constexpr size_t DISTINCT_KEPT = 20000;

    // Keeps the latest `tailLines` lines as written; collects from construction on.
    explicit PlayLog(size_t tailLines, size_t distinctKept = DISTINCT_KEPT);
    ~PlayLog();
    PlayLog(const PlayLog&) = delete;
    PlayLog& operator=(const PlayLog&) = delete;

    // The first kept line that holds `text`; false when none does.
    bool find(const std::string& text, std::string& line) const;
    // The latest lines, oldest first.
    std::vector<std::string> tail() const;
    // Lines written in all, repeats included; distinct lines let go to stay in bounds.
    size_t written() const;
    size_t letGo() const;
    // Lines held now (distinct and tail), for tests of the bound.
    size_t held() const;

    // Takes one line (the log capture calls it).
    void add(const std::string& line);

private:
    mutable std::mutex _mutex;
    size_t _tailLines;
    size_t _distinctKept;
    std::unordered_set<std::string> _seen;
    std::deque<std::string> _distinct;
    std::deque<std::string> _tail;
    size_t _written = 0;
    size_t _letGo = 0;
    std::unique_ptr<engine::LogCapture> _capture;
};

}  // namespace play
