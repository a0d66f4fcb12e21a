/*
 * Brings the host's calls into the game. Work on scenes, progress or alerts is queued for the main
 * thread and may still be pending when the call returns; logging and the language question are
 * handled on the caller's thread.
 */
#include "Platform/NativeCallbacks.h"

#include <mutex>

#include "Common/DeviceLanguage.h"
#include "Common/FrameLayer.h"
#include "Constants/MessageConstants.h"
#include "Manager/ProgressManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

struct FrameLayerHandler {
    std::mutex mutex;
    std::function<void()> handler;
};

// Built on first use, which C++ makes safe even when two threads arrive together.
FrameLayerHandler& frameLayerHandler() {
    static FrameLayerHandler h;
    return h;
}

}  // namespace

void NativeCallbacks::executeCpp(const std::string& text) { engine::log("%s", text.c_str()); }

void NativeCallbacks::provideIncentive() {
    engine::MainThread::post([] { ProgressManager::getInstance()->provideIncentive(); });
}

// Runs the handler that is set when the posted work runs, not when it was posted.
void NativeCallbacks::showFrameLayer() {
    engine::MainThread::post([] {
        std::function<void()> handler;
        {
            // The handler is copied under the lock and called after it is released; one that set a
            // new handler while the lock was held would deadlock.
            std::lock_guard<std::mutex> lock(frameLayerHandler().mutex);
            handler = frameLayerHandler().handler;
        }
        if (handler) {
            handler();
        } else {
            // The same Japanese text in every language.
            FrameLayer::createWithText(FrameLayer::OK_BUTTON, MessageConstants::FrameLayer::NOT_HINT_MOVIE,
                                       FrameLayer::fileName::WARNING);
        }
    });
}

void NativeCallbacks::showAlert(const std::string& text) {
    // The text is captured by value, because the caller's string may be gone when the work runs.
    engine::MainThread::post([text] { engine::Application::getInstance()->showAlert(text, ""); });
}

bool NativeCallbacks::isJapan() {
    return Vantor::isJapaneseDevice();
}

void NativeCallbacks::setShowFrameLayerHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(frameLayerHandler().mutex);
    // An empty function brings the message box back.
    frameLayerHandler().handler = std::move(handler);
}
