#pragma once
// Stand-in for the rewarded-video ad kit: it records what the game initialises
// and which delegate it sets, shows nothing, and lets tests raise each callback.
#include <string>
#include <vector>

namespace adkit {

class RewardedVideoDelegate {
public:
    virtual ~RewardedVideoDelegate() = default;
    virtual void prepareSuccess(const std::string& appId) = 0;
    virtual void startPlaying(const std::string& appId, const std::string& name) = 0;
    virtual void finishedPlaying(const std::string& appId) = 0;
    virtual void failedPlaying(const std::string& appId) = 0;
    virtual void adClose(const std::string& appId) = 0;
};

class NativeVideoDelegate {
public:
    virtual ~NativeVideoDelegate() = default;
    virtual void onNativeMovieAdViewLoadFinish(const std::string& appId) = 0;
    virtual void onNativeMovieAdViewLoadError(const std::string& appId) = 0;
};

// Everything is process-wide and thread-safe; callbacks run on the raising thread.
class RewardedVideo {
public:
    static void initializeWithAppID(const std::string& appId);
    static void setDelegate(const std::string& appId, RewardedVideoDelegate* delegate);

    // What the game did: every initialisation in order, and the delegate per id (null if none).
    static std::vector<std::string> initializations();
    static RewardedVideoDelegate* delegateFor(const std::string& appId);
    // Forgets initialisations and delegates of both kinds.
    static void reset();

    // Raise a callback on the delegate set for appId; false when there is none.
    static bool raisePrepareSuccess(const std::string& appId);
    static bool raiseStartPlaying(const std::string& appId, const std::string& name);
    static bool raiseFinishedPlaying(const std::string& appId);
    static bool raiseFailedPlaying(const std::string& appId);
    static bool raiseAdClose(const std::string& appId);
};

// The kit's native-video unit, with a delegate of its own.
class NativeVideo {
public:
    static void setDelegate(const std::string& appId, NativeVideoDelegate* delegate);
    static NativeVideoDelegate* delegateFor(const std::string& appId);

    static bool raiseLoadFinish(const std::string& appId);
    static bool raiseLoadError(const std::string& appId);
};

}  // namespace adkit
