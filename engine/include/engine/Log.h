#pragma once
// The engine's debug log and assertion log. Both go to stderr and to any
// capture that is open, so tests can check the exact line they expect.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style debug log line (no trailing newline needed).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs the text as it is, never as a format: for text from outside (host, files).
void logText(const std::string& text);

// Records a failed assertion with where it happened and goes on: the game's
// assertions report, they never stop the process.
void logAssert(const std::string& message, const char* file, const char* function, int line);

// True when the log also goes to stderr (default). Tests and tools may quiet it.
void setLogEcho(bool echo);

// Collects every log line written while it exists (nested captures all see them).
class LogCapture {
public:
    LogCapture();
    // Hands each line to `handler` as it is written, and keeps none itself.
    explicit LogCapture(std::function<void(const std::string&)> handler);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    size_t count(const std::string& fragment) const;
    void clear();

    struct Impl;

private:
    Impl* _impl;
};

}  // namespace engine

#define ENGINE_ASSERT(cond, message)                                           \
    do {                                                                       \
        if (!(cond)) ::engine::logAssert((message), __FILE__, __func__, __LINE__); \
    } while (0)
