#pragma once
// Action bases. An action is started on its target by the action manager on the
// first step in which the target runs, then stepped once per director step.
// update(t) takes the progress 0..1; instants run at update(1).
#include <climits>

#include "engine/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int TAG_NONE = INT_MIN;

    virtual void startWithTarget(Node* target);
    // Must not touch the target: it may be mid-destruction. Clears the target.
    virtual void stop();
    virtual void step(float dt) = 0;
    virtual void update(float progress) = 0;
    virtual bool isDone() const = 0;

    // Null before the start and after the stop.
    Node* getTarget() const { return _target; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Node* _target = nullptr;
    int _tag = TAG_NONE;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }

protected:
    float _duration = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(_elapsed); }

protected:
    bool initWithDuration(float duration);
    // Double, so sixty steps of 1/60 make exactly one second's worth.
    double _elapsed = 0.0;
    bool _done = false;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }

protected:
    bool _done = false;
};

}  // namespace engine
