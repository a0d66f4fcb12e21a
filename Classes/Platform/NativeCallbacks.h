#pragma once
// What the host activity's native callbacks do in the game. The exported
// functions (NativeCallbacksJni.cpp) only copy their arguments and call these,
// so tests can run the effects without a VM.
#include <functional>
#include <string>

class NativeCallbacks {
public:
    // Writes the host's text to the debug log, as data.
    static void executeCpp(const std::string& text);
    // Scene-graph work: posted to the main thread, since the host may call from any thread.
    static void provideIncentive();
    static void showFrameLayer();
    static void showAlert(const std::string& text);
    // Answers at once.
    static bool isJapan();

    // Seams for the work that other classes own: the hint reward (the progress
    // manager) and the failed-video message box. Run on the main thread; with
    // none set, the callback logs what it could not do.
    static void setProvideIncentiveHandler(std::function<void()> handler);
    static void setShowFrameLayerHandler(std::function<void()> handler);
};
