#pragma once
// Runs actions on their targets. An action starts on the first step its target
// runs and is stepped only while it runs. Actions are retained here; targets are
// not (a node drops its actions when it dies) but are held during their step,
// so a callback may remove its own node or an ancestor.
#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ~ActionManager();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void clear();

    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActions(const Node* target) const;
    size_t getNumberOfRunningActionsByTag(const Node* target, int tag) const;
    size_t size() const;

    void update(float dt);

private:
    struct Record {
        Action* action;  // retained; null once removed
        Node* target;
        bool started;
    };
    template <class Match>
    void dropWhere(Match match, bool firstOnly);
    void drop(size_t index);
    void sweep();

    std::vector<Record> _records;
    int _depth = 0;
};

}  // namespace engine
