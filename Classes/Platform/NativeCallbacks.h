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

    // Replaces the failed-video message box (tests). Runs on the main thread; with
    // none set, showFrameLayer shows the message box with one OK button.
    static void setShowFrameLayerHandler(std::function<void()> handler);
};
