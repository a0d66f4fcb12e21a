/*
 * Turns the game's requests into static method calls on the host through HostBridge, each named by
 * a string and described by a JNI signature. Most are one-way; only the two rewarded-video
 * questions return the host's answer. Some methods drop or replace what they are given, so check
 * the body before relying on an argument.
 */
#include "Platform/NativeLauncher.h"

#include <cstdint>

#include "Common/DeviceLanguage.h"
#include "engine/Application.h"
#include "engine/HostBridge.h"
#include "engine/Random.h"

using engine::HostArg;
using engine::HostBridge;

namespace {

constexpr const char* NO_ARGS = "()V";
constexpr const char* TEXT_ARG = "(Ljava/lang/String;)V";

void callHost(const char* method) { HostBridge::callStaticVoid(method, NO_ARGS); }

// A uniform unsigned 32-bit number: one draw over the whole int range, shifted.
uint32_t random32() {
    // Held in 64 bits because the subtraction below would overflow an int. INT32_MIN becomes 0, 0
    // becomes 2147483648 and INT32_MAX becomes 4294967295.
    int64_t draw = engine::Random::range(INT32_MIN, INT32_MAX);
    return static_cast<uint32_t>(draw - INT32_MIN);
}

}  // namespace

void NativeLauncher::jumpUrl(const std::string& url) { HostBridge::callStaticVoid("jumpUrl", TEXT_ARG, {HostArg(url)}); }

// Only the text is passed on: push(10, text, 0) sends the text with 8 and 1.
void NativeLauncher::push(int, const std::string& text, int) {
    HostBridge::callStaticVoid("push", "(Ljava/lang/String;II)V", {HostArg(text), HostArg(8), HostArg(1)});
}

// Sends the same 1 that push sends last; change the two together.
void NativeLauncher::cancel() { HostBridge::callStaticVoid("deletePush", "(I)V", {HostArg(1)}); }

// For both banners the show method sends the same hide request as its counterpart.
void NativeLauncher::showFooterBanner() { callHost("hideFooterBanner"); }
void NativeLauncher::hideFooterBanner() { callHost("hideFooterBanner"); }
void NativeLauncher::showHeaderBanner() { callHost("hideHeaderBanner"); }
void NativeLauncher::hideHeaderBanner() { callHost("hideHeaderBanner"); }

void NativeLauncher::showPanelView1() { callHost("showPanelView1"); }
void NativeLauncher::showPanelView2() { callHost("showPanelView2"); }
void NativeLauncher::showPanelView3() { callHost("showPanelView3"); }
void NativeLauncher::showPanelView4() { callHost("showPanelView4"); }
void NativeLauncher::showPanelView5() { callHost("showPanelView5"); }
void NativeLauncher::showPanelView6() { callHost("showPanelView6"); }
void NativeLauncher::hidePanelView1() { callHost("hidePanelView1"); }
void NativeLauncher::hidePanelView2() { callHost("hidePanelView2"); }
void NativeLauncher::hidePanelView3() { callHost("hidePanelView3"); }
void NativeLauncher::hidePanelView4() { callHost("hidePanelView4"); }
void NativeLauncher::hidePanelView5() { callHost("hidePanelView5"); }
void NativeLauncher::hidePanelView6() { callHost("hidePanelView6"); }

void NativeLauncher::createBanner() { callHost("createBanner"); }

void NativeLauncher::showIntersAd(int percent) {
    // The roll is 0 to 99, so a percent of 30 passes for 0 to 29, and 100 or more passes every
    // time. Since 2^32 is not a multiple of 100, rolls 96 to 99 are rarer, by about one part in 43
    // million.
    uint32_t roll = random32() % 100;
    // A negative percent must not turn into a huge unsigned one: it means never.
    if (percent > 0 && roll < static_cast<uint32_t>(percent)) callHost("showIntersAd");
}

void NativeLauncher::showAdfurikunPopup() { callHost("showAdfurikunPopup"); }

const char* NativeLauncher::tweetMessage() {
    // Asked on each call, so the text follows the device language at that moment.
    bool japanese = Vantor::isJapaneseDevice();
    return japanese ? TWEET_MESSAGE : EN_TWEET_MESSAGE;
}

void NativeLauncher::openTweetDialog() {
    HostBridge::callStaticVoid("openTweetDialog", TEXT_ARG, {HostArg(tweetMessage())});
}

void NativeLauncher::setupMovie() { callHost("setupMovie"); }
void NativeLauncher::showMovie() { callHost("showMovie"); }
void NativeLauncher::otherApp() { callHost("otherApp"); }
void NativeLauncher::showRewardedVideoAd() { callHost("showRewardedVideoAd"); }

// Nothing is cached: each call of these two asks the host afresh.
bool NativeLauncher::isLoadedRewardedVideoAd() { return HostBridge::callStaticBool("isLoadedRewardedVideoAd", "()Z"); }
bool NativeLauncher::isFinishRewardedVideoAd() { return HostBridge::callStaticBool("isFinishRewardedVideoAd", "()Z"); }

// The result is empty for any rectangle, so a caller must check the size before indexing.
std::vector<float> NativeLauncher::getCGRectArray(float, float, float, float) { return {}; }
