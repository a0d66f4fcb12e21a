/*
 * Starts the process's one JVM before the tests run, loads the game library through the Java host
 * class and hands the VM to HostBridge. The functions at the end are how tests talk to the host:
 * each takes the calling thread's environment, looks up the class and a static method afresh,
 * calls it, and turns a Java exception into a test failure. They need the VM from the set-up and a
 * thread attached to it.
 */
#include "JavaHost.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/HostBridge.h"

namespace JavaHost {

namespace {

JavaVM* g_vm = nullptr;

// Returns a local reference which the caller deletes. This is HOST_CLASS even while a test has
// pointed HostBridge at another class.
jclass hostClass(JNIEnv* e) {
    jclass cls = e->FindClass(HOST_CLASS);
    if (!cls) {
        e->ExceptionDescribe();
        std::abort();
    }
    return cls;
}

// A method ID is not a reference, so callers have nothing to delete. A wrong name or descriptor
// aborts the run.
jmethodID method(JNIEnv* e, jclass cls, const char* name, const char* descriptor) {
    jmethodID id = e->GetStaticMethodID(cls, name, descriptor);
    if (!id) {
        e->ExceptionDescribe();
        std::abort();
    }
    return id;
}

// A Java exception in a helper is a broken test set-up: show it and fail the test.
void expectNoException(JNIEnv* e, const char* what) {
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        e->ExceptionClear();
        ADD_FAILURE() << what << " threw";
    }
}

class JvmEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        std::string classPath = std::string("-Djava.class.path=") + ESCAPE_HOST_CLASSES;
        JavaVMOption options[2];
        // The option points into classPath, so that string must outlive JNI_CreateJavaVM.
        options[0].optionString = classPath.data();
        options[1].optionString = const_cast<char*>("-Xcheck:jni");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // With JNI_FALSE an option the VM does not know makes its creation fail instead of being
        // dropped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* e = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args), JNI_OK);

        // Loading the library the test is linked with binds the host's native methods to it.
        jclass cls = hostClass(e);
        jstring path = e->NewStringUTF(ESCAPE_GAME_LIBRARY);
        e->CallStaticVoidMethod(cls, method(e, cls, "loadGame", "(Ljava/lang/String;)V"), path);
        expectNoException(e, "loadGame");
        e->DeleteLocalRef(path);
        e->DeleteLocalRef(cls);
        engine::HostBridge::setJavaVM(g_vm);
    }

    void TearDown() override {
        // The bridge lets go of the VM first, so it does not keep a pointer to a destroyed one.
        engine::HostBridge::setJavaVM(nullptr);
        if (g_vm) g_vm->DestroyJavaVM();
        g_vm = nullptr;
    }
};

// The initialiser registers the environment before main runs the tests; googletest then owns and
// deletes it.
const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

}  // namespace

JavaVM* vm() { return g_vm; }

JNIEnv* env() {
    JNIEnv* e = nullptr;
    if (!g_vm || g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK) std::abort();
    return e;
}

std::vector<std::string> calls() {
    JNIEnv* e = env();
    jclass cls = hostClass(e);
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, method(e, cls, "calls", "()[Ljava/lang/String;")));
    expectNoException(e, "calls");
    std::vector<std::string> lines;
    jsize n = array ? e->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        jobject line = e->GetObjectArrayElement(array, i);
        lines.push_back(engine::HostBridge::textFromHost(e, line));
        // Each element is a new local reference. Freeing it here keeps the count flat for long
        // records, such as the 200 calls of the advert test.
        e->DeleteLocalRef(line);
    }
    e->DeleteLocalRef(array);
    e->DeleteLocalRef(cls);
    return lines;
}

void clearCalls() {
    JNIEnv* e = env();
    jclass cls = hostClass(e);
    e->CallStaticVoidMethod(cls, method(e, cls, "clearCalls", "()V"));
    expectNoException(e, "clearCalls");
    e->DeleteLocalRef(cls);
}

void setAnswers(bool loadedRewardedVideoAd, bool finishRewardedVideoAd) {
    JNIEnv* e = env();
    jclass cls = hostClass(e);
    e->CallStaticVoidMethod(cls, method(e, cls, "setAnswers", "(ZZ)V"), static_cast<jboolean>(loadedRewardedVideoAd),
                            static_cast<jboolean>(finishRewardedVideoAd));
    expectNoException(e, "setAnswers");
    e->DeleteLocalRef(cls);
}

bool invoke(const std::string& callback, const std::string& text, bool onSecondThread) {
    JNIEnv* e = env();
    jclass cls = hostClass(e);
    const char* name = onSecondThread ? "invokeOnSecondThread" : "invoke";
    // Both Java methods share one descriptor, so just the name depends on the thread asked for.
    jmethodID id = method(e, cls, name, "(Ljava/lang/String;Ljava/lang/String;)Z");
    auto jcallback = static_cast<jstring>(engine::HostBridge::textToHost(e, callback));
    auto jtext = static_cast<jstring>(engine::HostBridge::textToHost(e, text));
    bool answer = e->CallStaticBooleanMethod(cls, id, jcallback, jtext) == JNI_TRUE;
    expectNoException(e, name);
    e->DeleteLocalRef(jtext);
    e->DeleteLocalRef(jcallback);
    e->DeleteLocalRef(cls);
    return answer;
}

}  // namespace JavaHost
