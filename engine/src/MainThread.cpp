#include "engine/MainThread.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/Log.h"

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::deque<std::function<void()>> work;
    std::thread::id main = std::this_thread::get_id();
    std::atomic<bool> warnedOffMain{false};
};

Queue& queue() {
    static Queue q;
    return q;
}

// Built during static initialisation, so the thread that starts the program is
// the main thread even when a worker is the first to post.
[[maybe_unused]] const bool s_queueBuilt = (queue(), true);

}  // namespace

void MainThread::post(std::function<void()> work) {
    if (!work) return;
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.work.push_back(std::move(work));
}

void MainThread::drain() {
    Queue& q = queue();
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(q.mutex);
        if (std::this_thread::get_id() != q.main) {
            if (!q.warnedOffMain.exchange(true)) log("MainThread: drain called off the main thread; ignored");
            return;
        }
        batch.swap(q.work);
    }
    while (!batch.empty()) {
        std::function<void()> work = std::move(batch.front());
        batch.pop_front();
        try {
            work();
        } catch (...) {
            // What was not run yet keeps its place ahead of newer work.
            std::lock_guard<std::mutex> lock(q.mutex);
            for (auto it = batch.rbegin(); it != batch.rend(); ++it) q.work.push_front(std::move(*it));
            throw;
        }
    }
}

void MainThread::clear() {
    std::deque<std::function<void()>> dropped;
    {
        Queue& q = queue();
        std::lock_guard<std::mutex> lock(q.mutex);
        dropped.swap(q.work);
    }
    // Destroyed outside the lock: a captured object may post from its destructor.
}

bool MainThread::isMainThread() {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return std::this_thread::get_id() == q.main;
}

void MainThread::adoptCurrentThread() {
    Queue& q = queue();
    std::lock_guard<std::mutex> lock(q.mutex);
    q.main = std::this_thread::get_id();
    q.warnedOffMain = false;
}

}  // namespace engine
