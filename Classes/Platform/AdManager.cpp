/*
 * Registers one shared manager as the kit's delegate and answers its callbacks. The start of a
 * video stops the director, and its finish or failure starts it again, on the main thread
 * whichever thread the kit used. The panel methods work from _currentPanel and send their requests
 * to the host through NativeLauncher.
 */
#include "Platform/AdManager.h"

#include <functional>

#include "Common/SharedInstance.h"
#include "Manager/SoundManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

// The kit may call from a thread of its own; the director belongs to the main thread.
void onMainThread(const std::function<void()>& work) {
    // Work that is already on the main thread runs before this returns; otherwise it is only
    // queued, and the caller's next log lines may come first.
    if (engine::MainThread::isMainThread())
        work();
    else
        engine::MainThread::post(work);
}

// Both halves are undone by restartEngine; a step added to one needs its counterpart in the other.
void stopEngine() {
    engine::Director* director = engine::Director::getInstance();
    director->pause();
    director->stopAnimation();
}

void restartEngine() {
    engine::Director* director = engine::Director::getInstance();
    director->resume();
    director->startAnimation();
}

}  // namespace

AdManager* AdManager::getInstance() { return SharedInstance<AdManager>::get(); }

void AdManager::destroyInstanceForTests() {
    // The kit lets go of the delegate first, so it is not left pointing at a manager that has been
    // dropped.
    adkit::RewardedVideo::setDelegate(MOVIE_ANDROID_APPID, nullptr);
    SharedInstance<AdManager>::drop();
}

AdManager* AdManager::create() { return engine::createAutoreleased<AdManager>(); }

bool AdManager::init() {
    // A failure returns before the kit is touched, so a half-built node never becomes its
    // delegate.
    if (!engine::Node::init()) return false;
    adkit::RewardedVideo::initializeWithAppID(MOVIE_ANDROID_APPID);
    adkit::RewardedVideo::setDelegate(MOVIE_ANDROID_APPID, this);
    return true;
}

void AdManager::hideNativeMovie() {
    // Panels count from 0 and the host's views from 1: panel 2 hides view 3. NO_PANEL matches no
    // case, yet hideNativeAdvance is still sent below.
    switch (_currentPanel) {
        case 0: NativeLauncher::hidePanelView1(); break;
        case 1: NativeLauncher::hidePanelView2(); break;
        case 2: NativeLauncher::hidePanelView3(); break;
        case 3: NativeLauncher::hidePanelView4(); break;
        default: break;
    }
    NativeLauncher::hideNativeAdvance();
    _currentPanel = NO_PANEL;
}

void AdManager::hideAllPanelView() {
    // The first two views are hidden whatever _currentPanel says; with panel 0 current,
    // hidePanelView1 is therefore sent twice.
    NativeLauncher::hidePanelView1();
    NativeLauncher::hidePanelView2();
    hideNativeMovie();
}

void AdManager::showPanelView() { hideNativeMovie(); }

// The panel number is ignored, and _currentPanel is NO_PANEL afterwards.
void AdManager::showNativeMovie(int) { hideNativeMovie(); }

void AdManager::showIntersAd(int, bool) {}

void AdManager::loadAdmobMovieRewardAd() {}

void AdManager::prepareSuccess(const std::string& appId) {
    engine::log("prepareSuccess %s", appId.c_str());
    engine::logText(appId + " Reward 準備完了");
}

void AdManager::startPlaying(const std::string& appId, const std::string& name) {
    onMainThread(stopEngine);
    engine::log("startPlaying %s %s", appId.c_str(), name.c_str());
    engine::logText(appId + " Reward 再生開始(" + name + ")");
}

void AdManager::finishedPlaying(const std::string& appId) {
    onMainThread(restartEngine);
    engine::log("finishedPlaying %s", appId.c_str());
    engine::logText("Reward 再生完了");
}

void AdManager::failedPlaying(const std::string& appId) {
    onMainThread(restartEngine);
    engine::log("failedPlaying %s", appId.c_str());
    engine::logText("Reward 再生失敗");
    // Queued separately after the restart, so that the sound manager is also used on the main
    // thread.
    onMainThread([] { SoundManager::getInstance()->resumptionMusci(); });
}

void AdManager::adClose(const std::string& appId) {
    // Only logs; the director is restarted by finishedPlaying or failedPlaying.
    engine::log("adClose %s", appId.c_str());
    engine::logText("Reward 動画を閉じた");
}

void AdManager::onNativeMovieAdViewLoadFinish(const std::string& appId) {
    _nativeLoaded = true;
    engine::log("loadSuccess %s", appId.c_str());
    engine::logText(appId + " 取得成功");
}

void AdManager::onNativeMovieAdViewLoadError(const std::string& appId) {
    // The latest result counts: an error clears the flag that an earlier success set.
    _nativeLoaded = false;
    engine::log("loadError %s", appId.c_str());
    engine::logText(appId + " 取得失敗");
}
