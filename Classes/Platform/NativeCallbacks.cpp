#include "Platform/NativeCallbacks.h"

#include <mutex>

#include "Manager/ProgressManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

struct FrameLayerHandler {
    std::mutex mutex;
    std::function<void()> handler;
};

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
            std::lock_guard<std::mutex> lock(frameLayerHandler().mutex);
            handler = frameLayerHandler().handler;
        }
        if (handler) {
            handler();
        } else {
            engine::log("NativeCallbacks: no message box can be shown yet for showFrameLayer");
        }
    });
}

void NativeCallbacks::showAlert(const std::string& text) {
    engine::MainThread::post([text] { engine::Application::getInstance()->showAlert(text, ""); });
}

bool NativeCallbacks::isJapan() {
    return engine::Application::getInstance()->getCurrentLanguage() == engine::LanguageType::JAPANESE;
}

void NativeCallbacks::setShowFrameLayerHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(frameLayerHandler().mutex);
    frameLayerHandler().handler = std::move(handler);
}
