#pragma once
// The game's side of the rewarded-video kit and the host's ad panels. No ad is
// ever shown: the kit is initialised once at launch with this manager as its
// delegate, and every show of a panel only makes sure the host's panels are hidden.
#include <string>

#include "adkit/RewardedVideo.h"
#include "engine/Node.h"

class AdManager : public engine::Node, public adkit::RewardedVideoDelegate, public adkit::NativeVideoDelegate {
public:
    static constexpr const char* MOVIE_ANDROID_APPID = "e7a03f9c15b28d64f0a9c3e2";
    static constexpr const char* MOVIE_IOS_APPID = "d41c7e09b2f35a86c0e1d7b4";
    static constexpr const char* MOVIE_NATIVE_IOS_APPID = "b6f29d0e84c17a53e2d0f9a1";
    static constexpr const char* MOVIE_NATIVE_ANDROID_APPID = "";
    static constexpr int NO_PANEL = -1;

    static AdManager* getInstance();
    static AdManager* create();
    bool init() override;

    // Hides the host's native-video panel on screen, if any.
    void hideNativeMovie();
    void hideAllPanelView();
    // Overlays call these when they close; they show nothing.
    void showPanelView();
    void showNativeMovie(int panel);
    void showIntersAd(int percent, bool notice);
    void loadAdmobMovieRewardAd();

    void setFlg(bool flag) { _flg = flag; }
    bool getFlg() const { return _flg; }
    int getCurrentPanel() const { return _currentPanel; }
    bool isNativeLoaded() const { return _nativeLoaded; }

    // The kit's callbacks. The identifier is logged as text, never as a format.
    void prepareSuccess(const std::string& appId) override;
    void startPlaying(const std::string& appId, const std::string& name) override;
    void finishedPlaying(const std::string& appId) override;
    void failedPlaying(const std::string& appId) override;
    void adClose(const std::string& appId) override;
    void onNativeMovieAdViewLoadFinish(const std::string& appId) override;
    void onNativeMovieAdViewLoadError(const std::string& appId) override;

    // For tests only: the next getInstance() initialises the kit again.
    static void destroyInstanceForTests();

protected:
    // The host's panel 0 to 3 on screen; nothing in this game shows one.
    int _currentPanel = NO_PANEL;

private:
    bool _flg = false;
    bool _nativeLoaded = false;
};
