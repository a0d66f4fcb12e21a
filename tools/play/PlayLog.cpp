/*
 * Collects log lines through a capture callback into two bounded queues, one of distinct lines and
 * one of the latest lines. One mutex guards both queues, the set of seen lines and the counters,
 * so reading and adding may happen on different threads.
 */
#include "PlayLog.h"

#include "engine/Log.h"

namespace play {

PlayLog::PlayLog(size_t tailLines, size_t distinctKept)
    : _tailLines(tailLines),
      _distinctKept(distinctKept),
      _capture(std::make_unique<engine::LogCapture>([this](const std::string& line) { add(line); })) {}

// The capture goes first, while the members its callback uses still exist.
PlayLog::~PlayLog() { _capture.reset(); }

void PlayLog::add(const std::string& line) {
    std::lock_guard<std::mutex> lock(_mutex);
    ++_written;
    if (_tailLines > 0) {
        if (_tail.size() == _tailLines) _tail.pop_front();
        _tail.push_back(line);
    }
    // The set refuses a repeat, which ends the work here; a limit of 0 keeps no distinct lines.
    if (_distinctKept == 0 || !_seen.insert(line).second) return;
    _distinct.push_back(line);
    if (_distinct.size() <= _distinctKept) return;
    // Set and queue must drop the same line. With a limit of 2, A, B, C leaves B, C, and a later A
    // counts as new.
    _seen.erase(_distinct.front());
    _distinct.pop_front();
    ++_letGo;
}

bool PlayLog::find(const std::string& text, std::string& line) const {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const std::string& kept : _distinct) {
        if (kept.find(text) == std::string::npos) continue;
        line = kept;
        return true;
    }
    return false;
}

std::vector<std::string> PlayLog::tail() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return {_tail.begin(), _tail.end()};
}

size_t PlayLog::written() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _written;
}

size_t PlayLog::letGo() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _letGo;
}

size_t PlayLog::held() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // A line in both queues counts twice.
    return _distinct.size() + _tail.size();
}

}  // namespace play
