#include "engine/SaveQueue.h"

#include <algorithm>
#include <deque>

#include "engine/FileUtils.h"

namespace engine {

namespace {

struct Pending {
    const void* owner;
    std::function<void()> save;
};

int s_depth = 0;
std::deque<Pending> s_pending;

void runPending() {
    if (s_pending.empty()) return;
    // The saves of one round share the waits for their folders' entries to reach the disk.
    FileUtils::FolderSyncBatch folders;
    // What a save asks for meanwhile joins this round instead of running inside it.
    ++s_depth;
    while (!s_pending.empty()) {
        Pending next = std::move(s_pending.front());
        s_pending.pop_front();
        next.save();
    }
    --s_depth;
}

}  // namespace

SaveQueue::Batch::Batch() { ++s_depth; }

SaveQueue::Batch::~Batch() {
    if (--s_depth == 0) runPending();
}

void SaveQueue::request(const void* owner, std::function<void()> save) {
    if (s_depth == 0) {
        save();
        return;
    }
    for (const Pending& p : s_pending)
        if (p.owner == owner) return;
    s_pending.push_back({owner, std::move(save)});
}

void SaveQueue::cancel(const void* owner) {
    s_pending.erase(std::remove_if(s_pending.begin(), s_pending.end(), [owner](const Pending& p) { return p.owner == owner; }),
                    s_pending.end());
}

bool SaveQueue::isBatching() { return s_depth > 0; }

}  // namespace engine
