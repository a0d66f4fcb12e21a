#include "Platform/NativeCallbacks.h"

#include <mutex>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/MainThread.h"

namespace {

struct Handlers {
    std::mutex mutex;
    std::function<void()> provideIncentive;
    std::function<void()> showFrameLayer;
};

Handlers& handlers() {
    static Handlers h;
    return h;
}

// Runs the handler that is set when the posted work runs, not when it was posted.
void postHandler(std::function<void()> Handlers::*which, const char* name) {
    engine::MainThread::post([which, name] {
        std::function<void()> handler;
        {
            std::lock_guard<std::mutex> lock(handlers().mutex);
            handler = handlers().*which;
        }
        if (handler) {
            handler();
        } else {
            engine::log("NativeCallbacks: nothing handles %s yet, so it does nothing", name);
        }
    });
}

}  // namespace

void NativeCallbacks::executeCpp(const std::string& text) { engine::log("%s", text.c_str()); }

void NativeCallbacks::provideIncentive() { postHandler(&Handlers::provideIncentive, "provideIncentive"); }

void NativeCallbacks::showFrameLayer() { postHandler(&Handlers::showFrameLayer, "showFrameLayer"); }

void NativeCallbacks::showAlert(const std::string& text) {
    engine::MainThread::post([text] { engine::Application::getInstance()->showAlert(text, ""); });
}

bool NativeCallbacks::isJapan() {
    return engine::Application::getInstance()->getCurrentLanguage() == engine::LanguageType::JAPANESE;
}

void NativeCallbacks::setProvideIncentiveHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(handlers().mutex);
    handlers().provideIncentive = std::move(handler);
}

void NativeCallbacks::setShowFrameLayerHandler(std::function<void()> handler) {
    std::lock_guard<std::mutex> lock(handlers().mutex);
    handlers().showFrameLayer = std::move(handler);
}
