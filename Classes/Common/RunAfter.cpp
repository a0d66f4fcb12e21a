/*
 * Starts a wait-then-call sequence on the runner, which must not be null; whatever the step
 * captures must outlive the wait.
 */
#include "Common/RunAfter.h"

#include "engine/Actions.h"
#include "engine/Node.h"

namespace RunAfter {

engine::Action* on(engine::Node* runner, float delay, const std::function<void()>& step) {
    engine::Action* action =
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(step), nullptr);
    runner->runAction(action);
    return action;
}

}  // namespace RunAfter
