#pragma once
// Per-node updates and keyed timers. Entries belong to a node and advance only
// while it runs; timers may also belong to an object outside the scene graph (a
// touch listener), and those advance on every tick until unscheduled, which the
// owner does before it dies. Entries added during a tick wait for the next one;
// entries removed during a tick are only marked and swept afterwards, so
// callbacks may change anything.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Node;
class Ref;

class Scheduler {
public:
    void scheduleUpdate(Node* target);
    void unscheduleUpdate(Node* target);
    bool isUpdateScheduled(const Node* target) const;

    // repeat: true for every `interval`, false for once after it.
    void schedule(Node* target, const std::string& key, std::function<void(float)> callback, float interval,
                  bool repeat);
    void unschedule(Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    // The same for an owner outside the scene graph.
    void schedule(Ref* owner, const std::string& key, std::function<void(float)> callback, float interval,
                  bool repeat);
    void unschedule(Ref* owner, const std::string& key);
    bool isScheduled(const Ref* owner, const std::string& key) const;
    void unscheduleAll(Node* target);
    void clear();
    size_t timerCount() const;

    // Updates in the order scheduled, then timers in the order scheduled.
    void tick(float dt);

private:
    struct Timer {
        Ref* target;
        Node* node;  // null for an owner outside the scene graph
        std::string key;
        std::function<void(float)> callback;
        float interval;
        bool repeat;
        double elapsed;
        bool dead;
    };
    struct Update {
        Node* target;
        bool dead;
    };
    void sweep();
    void addTimer(Ref* target, Node* node, const std::string& key, std::function<void(float)> callback,
                  float interval, bool repeat);

    std::vector<Update> _updates;
    std::vector<Timer> _timers;
    bool _ticking = false;
};

}  // namespace engine
