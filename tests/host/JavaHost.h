#pragma once
// One JVM for the whole test process (a process can create only one), running
// the Java host activity with the game's shared library loaded into it.
#include <jni.h>

#include <string>
#include <vector>

namespace JavaHost {

constexpr const char* HOST_CLASS = "com/vantor/escape/HostActivity";
// The host variant without "push" and "isLoadedRewardedVideoAd".
constexpr const char* BASIC_HOST_CLASS = "com/vantor/escape/BasicHost";

JavaVM* vm();
// The calling thread's environment; the test thread created the VM, so it is attached.
JNIEnv* env();

// The host's record of calls, oldest first ("push abc 8 1"), and its reset.
std::vector<std::string> calls();
void clearCalls();
void setAnswers(bool loadedRewardedVideoAd, bool finishRewardedVideoAd);

// Calls one of the game's native callbacks from Java, on the test thread or on
// a second Java thread; returns isJapan's answer (false for the others).
bool invoke(const std::string& callback, const std::string& text, bool onSecondThread);

}  // namespace JavaHost
