// The native callbacks of the host activity, exported under the native
// interface's names for com.vantor.escape.HostActivity. Without a JDK there is
// no host to call them, and this file builds to nothing.
#ifdef ENGINE_HAVE_JNI

#include <jni.h>

#include <exception>

#include "Platform/NativeCallbacks.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"

namespace {

// A C++ exception must not unwind into the VM.
template <typename Work>
auto guarded(const char* name, Work work) -> decltype(work()) {
    try {
        return work();
    } catch (const std::exception& e) {
        engine::log("NativeCallbacks: %s failed: %s", name, e.what());
    } catch (...) {
        engine::log("NativeCallbacks: %s failed", name);
    }
    return decltype(work())();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_executeCpp(JNIEnv* env, jclass, jstring text) {
    // The text is copied and the platform's string released before anything else.
    guarded("executeCpp", [&] { NativeCallbacks::executeCpp(engine::HostBridge::textFromHost(env, text)); });
}

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_provideIncentive(JNIEnv*, jclass) {
    guarded("provideIncentive", [] { NativeCallbacks::provideIncentive(); });
}

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_showFrameLayer(JNIEnv*, jclass) {
    guarded("showFrameLayer", [] { NativeCallbacks::showFrameLayer(); });
}

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_showAlert(JNIEnv* env, jclass, jstring text) {
    // The text is copied and the platform's string released before anything else.
    guarded("showAlert", [&] { NativeCallbacks::showAlert(engine::HostBridge::textFromHost(env, text)); });
}

JNIEXPORT jboolean JNICALL Java_com_vantor_escape_HostActivity_isJapan(JNIEnv*, jclass) {
    return guarded("isJapan", [] { return NativeCallbacks::isJapan(); }) ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

#endif
