#include "Host.h"

#ifdef ESCAPE_PLAY_JVM
#include <jni.h>

#include "engine/HostBridge.h"
#endif

namespace play {

#ifdef ESCAPE_PLAY_JVM

namespace {

// Null means no VM: isRunning, env and stop all go by this pointer.
JavaVM* g_vm = nullptr;

// GetEnv succeeds only on a thread attached to the VM. The thread that created the VM is attached;
// another one gets null here until it attaches.
JNIEnv* env() {
    JNIEnv* e = nullptr;
    if (!g_vm || g_vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return e;
}

// A Java exception becomes the reason of a failure; the VM goes on.
bool threw(JNIEnv* e, const std::string& what, std::string& error) {
    if (!e->ExceptionCheck()) return false;
    // The exception is fetched before it is cleared, since clearing drops it, and cleared before
    // the lookups below, since JNI allows few calls while one is pending.
    jthrowable exception = e->ExceptionOccurred();
    e->ExceptionClear();
    error = what + " threw";
    if (exception) {
        jclass cls = e->GetObjectClass(exception);
        jmethodID toString = e->GetMethodID(cls, "toString", "()Ljava/lang/String;");
        if (toString) {
            auto text = static_cast<jstring>(e->CallObjectMethod(exception, toString));
            if (!e->ExceptionCheck() && text) error += ": " + engine::HostBridge::textFromHost(e, text);
            // toString may itself throw; this leaves nothing pending for the caller, and the
            // reason then ends at "threw".
            e->ExceptionClear();
            if (text) e->DeleteLocalRef(text);
        }
        e->DeleteLocalRef(cls);
        e->DeleteLocalRef(exception);
    }
    return true;
}

// The host class's static method, or null with the reason.
jmethodID hostMethod(JNIEnv* e, jclass& cls, const char* name, const char* descriptor, std::string& error) {
    // On success the caller owns the local reference in `cls` and must delete it; on failure `cls`
    // is null and there is nothing to release.
    cls = e->FindClass(engine::HostBridge::DEFAULT_HOST_CLASS);
    // threw is tested before the null check so that a failed lookup also has its exception
    // cleared.
    if (threw(e, std::string("finding ") + engine::HostBridge::DEFAULT_HOST_CLASS, error) || !cls) return nullptr;
    jmethodID id = e->GetStaticMethodID(cls, name, descriptor);
    if (threw(e, std::string("the host's ") + name, error) || !id) {
        e->DeleteLocalRef(cls);
        cls = nullptr;
        return nullptr;
    }
    return id;
}

jstring newString(JNIEnv* e, const std::string& text) {
    return static_cast<jstring>(engine::HostBridge::textToHost(e, text));
}

// A null `argument` selects the call without parameters, so `descriptor` must agree: "()V" with
// null, "(Ljava/lang/String;)V" with a string. JNI does not check the match. The VM must be
// running.
bool callVoid(const char* name, const char* descriptor, jstring argument, std::string& error) {
    JNIEnv* e = env();
    jclass cls = nullptr;
    jmethodID id = hostMethod(e, cls, name, descriptor, error);
    if (!id) return false;
    if (argument) {
        e->CallStaticVoidMethod(cls, id, argument);
    } else {
        e->CallStaticVoidMethod(cls, id);
    }
    const bool ok = !threw(e, name, error);
    e->DeleteLocalRef(cls);
    return ok;
}

}  // namespace

bool Host::available() { return true; }

bool Host::isRunning() { return g_vm != nullptr; }

bool Host::start(std::string& error) {
    if (!g_vm) {
        std::string classPath = std::string("-Djava.class.path=") + ESCAPE_PLAY_HOST_CLASSES;
        JavaVMOption options[1];
        // The option only points into classPath, which therefore has to outlive JNI_CreateJavaVM.
        options[0].optionString = classPath.data();
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 1;
        args.options = options;
        // An option the VM does not know makes the creation fail instead of being ignored.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* e = nullptr;
        if (JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&e), &args) != JNI_OK) {
            // Keeps isRunning false after a failed creation.
            g_vm = nullptr;
            error = "cannot start the JVM for the Java host";
            return false;
        }
        // The host binds its native callbacks to the library this process runs.
        jstring path = newString(e, ESCAPE_PLAY_GAME_LIBRARY);
        const bool loaded = callVoid("loadGame", "(Ljava/lang/String;)V", path, error);
        e->DeleteLocalRef(path);
        if (!loaded) {
            // The old `error` is read before the assignment, so Java's own reason stays at the end
            // of the message.
            error = "the Java host cannot load " + std::string(ESCAPE_PLAY_GAME_LIBRARY) + ": " + error;
            return false;
        }
    }
    engine::HostBridge::setHostClass(engine::HostBridge::DEFAULT_HOST_CLASS);
    engine::HostBridge::setJavaVM(g_vm);
    // Runs on later starts too, where the block above is skipped; if it fails, the whole start
    // fails.
    return callVoid("clearCalls", "()V", nullptr, error);
}

// Failures are not reported: an empty list can mean no calls, no VM or an exception in Java.
std::vector<std::string> Host::calls() {
    std::vector<std::string> lines;
    JNIEnv* e = env();
    if (!e) return lines;
    std::string error;
    jclass cls = nullptr;
    jmethodID id = hostMethod(e, cls, "calls", "()[Ljava/lang/String;", error);
    if (!id) return lines;
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, id));
    if (!threw(e, "calls", error) && array) {
        const jsize n = e->GetArrayLength(array);
        for (jsize i = 0; i < n; ++i) {
            jobject line = e->GetObjectArrayElement(array, i);
            lines.push_back(engine::HostBridge::textFromHost(e, line));
            // Released per element, because local references made here would otherwise pile up
            // with the length of the record.
            e->DeleteLocalRef(line);
        }
    }
    if (array) e->DeleteLocalRef(array);
    e->DeleteLocalRef(cls);
    return lines;
}

// `answer` carries meaning only when true is returned. It is set to false first, so the early
// returns leave a defined value.
bool Host::invoke(const std::string& callback, const std::string& text, bool& answer, std::string& error) {
    answer = false;
    JNIEnv* e = env();
    if (!e) {
        error = "the Java host is not running";
        return false;
    }
    jclass cls = nullptr;
    jmethodID id = hostMethod(e, cls, "invoke", "(Ljava/lang/String;Ljava/lang/String;)Z", error);
    if (!id) return false;
    jstring name = newString(e, callback);
    jstring argument = newString(e, text);
    answer = e->CallStaticBooleanMethod(cls, id, name, argument) == JNI_TRUE;
    // The reason names the callback asked for, not the Java method that forwards it.
    const bool ok = !threw(e, callback, error);
    e->DeleteLocalRef(argument);
    e->DeleteLocalRef(name);
    e->DeleteLocalRef(cls);
    return ok;
}

void Host::stop() {
    if (!g_vm) return;
    // The bridge lets go of the VM before it is destroyed, so the game is not left with a pointer
    // to a dead one.
    engine::HostBridge::setJavaVM(nullptr);
    g_vm->DestroyJavaVM();
    g_vm = nullptr;
}

#else

bool Host::available() { return false; }

bool Host::isRunning() { return false; }

// Fails with the fixed reason and changes nothing else, so isRunning stays false.
bool Host::start(std::string& error) {
    error = NONE;
    return false;
}

std::vector<std::string> Host::calls() { return {}; }

bool Host::invoke(const std::string&, const std::string&, bool& answer, std::string& error) {
    answer = false;
    error = NONE;
    return false;
}

void Host::stop() {}

#endif

}  // namespace play
