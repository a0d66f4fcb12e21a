/*
 * Remembers which app ids were initialised and which delegate belongs to each id, and forwards
 * raised callbacks to those delegates. The setters, getters and reset work on one process-wide
 * state under its mutex; a raise function looks up its delegate under that lock, releases it, then
 * makes the call. Rewarded and native delegates sit in separate maps, so one id can have both.
 * Delegates are raw pointers that are not owned or deleted here, so a delegate must be unset, or
 * the kit reset, before it is destroyed.
 */
#include "adkit/RewardedVideo.h"

#include <map>
#include <mutex>

namespace adkit {

namespace {

struct KitState {
    std::mutex mutex;
    // Keeps call order and duplicates: initialising "a1" twice leaves two entries.
    std::vector<std::string> initializations;
    std::map<std::string, RewardedVideoDelegate*> rewarded;
    std::map<std::string, NativeVideoDelegate*> native;
};

// Built on first use, which C++11 makes thread-safe. It takes no lock itself, so callers lock the
// mutex before touching the containers.
KitState& state() {
    static KitState s;
    return s;
}

template <typename Delegate>
Delegate* find(const std::map<std::string, Delegate*>& delegates, const std::string& appId) {
    // A plain lookup, where operator[] would add a null entry for an unknown id.
    auto it = delegates.find(appId);
    return it == delegates.end() ? nullptr : it->second;
}

// Called outside the lock, so a callback may call the kit again.
template <typename Delegate, typename Callback>
bool raise(Delegate* delegate, Callback callback) {
    if (!delegate) return false;
    callback(delegate);
    return true;
}

template <typename Delegate>
void store(std::map<std::string, Delegate*>& delegates, const std::string& appId, Delegate* delegate) {
    // Null removes the entry instead of storing it, so the maps hold only non-null pointers.
    if (delegate) {
        delegates[appId] = delegate;
    } else {
        delegates.erase(appId);
    }
}

}  // namespace

void RewardedVideo::initializeWithAppID(const std::string& appId) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initializations.push_back(appId);
}

void RewardedVideo::setDelegate(const std::string& appId, RewardedVideoDelegate* delegate) {
    std::lock_guard<std::mutex> lock(state().mutex);
    store(state().rewarded, appId, delegate);
}

std::vector<std::string> RewardedVideo::initializations() {
    std::lock_guard<std::mutex> lock(state().mutex);
    // The copy is made before the lock is released, so the caller's list is unaffected by later
    // calls.
    return state().initializations;
}

RewardedVideoDelegate* RewardedVideo::delegateFor(const std::string& appId) {
    std::lock_guard<std::mutex> lock(state().mutex);
    return find(state().rewarded, appId);
}

void RewardedVideo::reset() {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().initializations.clear();
    state().rewarded.clear();
    state().native.clear();
}

bool RewardedVideo::raisePrepareSuccess(const std::string& appId) {
    // The mutex is not recursive, so delegateFor must have released it before the callback runs.
    // The pointer is used after that, so the delegate has to stay alive until the callback
    // returns.
    return raise(delegateFor(appId), [&](RewardedVideoDelegate* d) { d->prepareSuccess(appId); });
}

bool RewardedVideo::raiseStartPlaying(const std::string& appId, const std::string& name) {
    return raise(delegateFor(appId), [&](RewardedVideoDelegate* d) { d->startPlaying(appId, name); });
}

bool RewardedVideo::raiseFinishedPlaying(const std::string& appId) {
    return raise(delegateFor(appId), [&](RewardedVideoDelegate* d) { d->finishedPlaying(appId); });
}

bool RewardedVideo::raiseFailedPlaying(const std::string& appId) {
    return raise(delegateFor(appId), [&](RewardedVideoDelegate* d) { d->failedPlaying(appId); });
}

bool RewardedVideo::raiseAdClose(const std::string& appId) {
    return raise(delegateFor(appId), [&](RewardedVideoDelegate* d) { d->adClose(appId); });
}

void NativeVideo::setDelegate(const std::string& appId, NativeVideoDelegate* delegate) {
    std::lock_guard<std::mutex> lock(state().mutex);
    store(state().native, appId, delegate);
}

NativeVideoDelegate* NativeVideo::delegateFor(const std::string& appId) {
    std::lock_guard<std::mutex> lock(state().mutex);
    return find(state().native, appId);
}

bool NativeVideo::raiseLoadFinish(const std::string& appId) {
    return raise(delegateFor(appId), [&](NativeVideoDelegate* d) { d->onNativeMovieAdViewLoadFinish(appId); });
}

bool NativeVideo::raiseLoadError(const std::string& appId) {
    return raise(delegateFor(appId), [&](NativeVideoDelegate* d) { d->onNativeMovieAdViewLoadError(appId); });
}

}  // namespace adkit
