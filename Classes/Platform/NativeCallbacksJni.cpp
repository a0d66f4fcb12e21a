// The native callbacks of the host activity, exported under the native
// interface's names for com.vantor.escape.HostActivity. Without a JDK there is
// no host to call them, and this file builds to nothing.
#ifdef ENGINE_HAVE_JNI

#include <jni.h>

#include "Platform/NativeCallbacks.h"
#include "engine/HostBridge.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_executeCpp(JNIEnv* env, jclass, jstring text) {
    NativeCallbacks::executeCpp(engine::HostBridge::textFromHost(env, text));
}

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_provideIncentive(JNIEnv*, jclass) {
    NativeCallbacks::provideIncentive();
}

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_showFrameLayer(JNIEnv*, jclass) {
    NativeCallbacks::showFrameLayer();
}

JNIEXPORT void JNICALL Java_com_vantor_escape_HostActivity_showAlert(JNIEnv* env, jclass, jstring text) {
    NativeCallbacks::showAlert(engine::HostBridge::textFromHost(env, text));
}

JNIEXPORT jboolean JNICALL Java_com_vantor_escape_HostActivity_isJapan(JNIEnv*, jclass) {
    return NativeCallbacks::isJapan() ? JNI_TRUE : JNI_FALSE;
}

}  // extern "C"

#endif
