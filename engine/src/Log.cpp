/*
 * Formats log lines and hands each one to stderr, if echo is on, and to every registered capture.
 * A capture registers itself when constructed and leaves the list when destroyed, and it either
 * stores lines or passes them to its handler. One mutex guards the echo flag, the list and the
 * stored lines.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

// With a handler set, lines stays empty, so lines(), contains() and count() find nothing.
struct LogCapture::Impl {
    std::vector<std::string> lines;
    std::function<void(const std::string&)> handler;
};

namespace {

struct LogState {
    std::mutex mutex;
    bool echo = true;
    std::vector<LogCapture::Impl*> captures;
};

LogState& state() {
    static LogState s;
    return s;
}

void emit(const std::string& line) {
    LogState& s = state();
    // Held while handlers run, so lines arrive one at a time. The mutex is not recursive: a
    // handler must not log or use a LogCapture.
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    for (LogCapture::Impl* c : s.captures) {
        if (c->handler)
            c->handler(line);
        else
            c->lines.push_back(line);
    }
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It uses up its argument list, so it works on a copy and leaves
    // args for the second pass.
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (needed > 0) {
        // One extra byte for the terminator that vsnprintf writes, trimmed off again below.
        line.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, args);
        line.resize(static_cast<size_t>(needed));
    }
    va_end(args);
    emit(line);
}

void logText(const std::string& text) { emit(text); }

void logAssert(const std::string& message, const char* file, const char* function, int line) {
    emit("Assert failed: " + message + " (" + file + ", " + function + ", line " + std::to_string(line) + ")");
}

void setLogEcho(bool echo) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().echo = echo;
}

LogCapture::LogCapture() : _impl(new Impl) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().captures.push_back(_impl);
}

LogCapture::LogCapture(std::function<void(const std::string&)> handler) : _impl(new Impl) {
    _impl->handler = std::move(handler);
    std::lock_guard<std::mutex> lock(state().mutex);
    state().captures.push_back(_impl);
}

LogCapture::~LogCapture() {
    {
        // Unregistered under the lock before the delete, so emit() cannot reach a freed Impl.
        std::lock_guard<std::mutex> lock(state().mutex);
        auto& c = state().captures;
        c.erase(std::remove(c.begin(), c.end(), _impl), c.end());
    }
    delete _impl;
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(state().mutex);
    return _impl->lines;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

// Counts matching lines, not occurrences: a line that holds the fragment twice counts once.
size_t LogCapture::count(const std::string& fragment) const {
    std::lock_guard<std::mutex> lock(state().mutex);
    return static_cast<size_t>(std::count_if(_impl->lines.begin(), _impl->lines.end(), [&](const std::string& l) {
        return l.find(fragment) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(state().mutex);
    _impl->lines.clear();
}

}  // namespace engine
