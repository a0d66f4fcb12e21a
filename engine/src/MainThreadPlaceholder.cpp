// PLACEHOLDER until the real main-thread queue lands: a plain single-threaded
// queue so the director links. Delete when MainThread.cpp arrives.
#include <functional>
#include <vector>

#include "engine/MainThread.h"

namespace engine {

namespace {
std::vector<std::function<void()>>& queue() {
    static std::vector<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::post(std::function<void()> work) { queue().push_back(std::move(work)); }

void MainThread::drain() {
    std::vector<std::function<void()>> batch;
    batch.swap(queue());
    for (auto& work : batch) work();
}

void MainThread::clear() { queue().clear(); }

bool MainThread::isMainThread() { return true; }

void MainThread::adoptCurrentThread() {}

}  // namespace engine
