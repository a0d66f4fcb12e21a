/*
 * Calls static methods of a Java host class through JNI and converts text between UTF-8 and UTF-16
 * in both directions. A call first checks its arguments against the method descriptor, then copies
 * the VM pointer and class name out of the mutex-guarded state, and enters the VM with the lock
 * already released. The VM pointer has to be set before a call can reach the host; until then
 * calls return false. Without ENGINE_HAVE_JNI calls also return false and the host text functions
 * give null or empty results, while the UTF conversions work as usual.
 */
#include "engine/HostBridge.h"

#include <mutex>
#include <vector>

#include "engine/Log.h"

#ifdef ENGINE_HAVE_JNI
#include <jni.h>
#endif

namespace engine {

namespace {

// The VM is held as void* so that the state compiles without jni.h; call() casts it back to
// JavaVM* for invoke().
struct BridgeState {
    std::mutex mutex;
    void* vm = nullptr;
    std::string hostClass = HostBridge::DEFAULT_HOST_CLASS;
};

BridgeState& state() {
    // Built on first use, so the setters also work from another file's static initialisers.
    static BridgeState s;
    return s;
}

constexpr char32_t REPLACEMENT = 0xFFFD;

// Expects a real code point: surrogates are not filtered here, so utf16ToUtf8 replaces lone ones
// first. Example: U+20AC takes the three-byte branch and gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Above the BMP the 20 bits left after subtracting 0x10000 are split into two halves of ten.
// Example: U+1F600 leaves 0xF600, which gives D83D and DE00.
void appendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

// Checks that the arguments fit the descriptor and that it returns `result`
// ('V' or 'Z'): a mismatch would hand the VM the wrong kind of value.
bool argumentsFit(const std::string& descriptor, const std::vector<HostArg>& args, char result) {
    static const std::string STRING = "Ljava/lang/String;";
    if (descriptor.empty() || descriptor[0] != '(') return false;
    size_t pos = 1;
    for (const HostArg& arg : args) {
        if (arg.kind() == HostArg::Kind::INT) {
            // compare() stops at the end of the descriptor, so one that is too short is a
            // mismatch. pos moves only past text that matched and therefore never exceeds the
            // size.
            if (descriptor.compare(pos, 1, "I") != 0) return false;
            pos += 1;
        } else {
            if (descriptor.compare(pos, STRING.size(), STRING) != 0) return false;
            pos += STRING.size();
        }
    }
    // Nothing may be left over, so surplus parameters are refused too. Example: an integer and a
    // text with result 'V' need "(ILjava/lang/String;)V", where pos ends at 20 and the size is 22.
    return descriptor.size() == pos + 2 && descriptor[pos] == ')' && descriptor[pos + 1] == result;
}

#ifdef ENGINE_HAVE_JNI

// Attaches the calling thread for the length of one call when it is not attached yet.
class AttachedEnv {
public:
    explicit AttachedEnv(JavaVM* vm) : _vm(vm) {
        // Only JNI_EDETACHED leads to an attach. Any other failure leaves _env null, which
        // invoke() checks before it uses the environment.
        jint rc = vm->GetEnv(reinterpret_cast<void**>(&_env), JNI_VERSION_1_6);
        if (rc == JNI_EDETACHED) {
            if (vm->AttachCurrentThread(reinterpret_cast<void**>(&_env), nullptr) == JNI_OK) {
                _attached = true;
            } else {
                _env = nullptr;
            }
        } else if (rc != JNI_OK) {
            _env = nullptr;
        }
    }
    ~AttachedEnv() {
        // Undoes only an attach made by this object; a thread that was attached before must stay
        // so for whoever attached it.
        if (_attached) _vm->DetachCurrentThread();
    }
    // A copy would detach the same thread a second time.
    AttachedEnv(const AttachedEnv&) = delete;
    AttachedEnv& operator=(const AttachedEnv&) = delete;
    JNIEnv* env() const { return _env; }

private:
    JavaVM* _vm;
    JNIEnv* _env = nullptr;
    bool _attached = false;
};

// Returns whether an exception was pending. Most JNI functions must not be called while one is, so
// the failure paths clear it before going on.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// Looks the method up and calls it; `answer` receives a boolean result. Every
// local reference made here goes with the frame popped at the end.
bool invoke(JavaVM* vm, const std::string& hostClass, const std::string& method, const std::string& descriptor,
            const std::vector<HostArg>& args, bool* answer) {
    // Declared first so that its destructor runs last: the local frame has to be popped before the
    // thread is detached.
    AttachedEnv attached(vm);
    JNIEnv* env = attached.env();
    if (!env) {
        log("HostBridge: cannot attach this thread to the VM for %s", method.c_str());
        return false;
    }
    // One reference for each argument and a few spare, which covers the class. A failed push
    // leaves no frame behind, so this path returns without popping.
    if (env->PushLocalFrame(static_cast<jint>(args.size() + 4)) != 0) {
        clearException(env);
        log("HostBridge: no room for the local references of %s", method.c_str());
        return false;
    }
    bool called = false;
    jclass cls = env->FindClass(hostClass.c_str());
    jmethodID id = nullptr;
    if (!cls) {
        clearException(env);
        log("HostBridge: no host class %s", hostClass.c_str());
    } else if (!(id = env->GetStaticMethodID(cls, method.c_str(), descriptor.c_str()))) {
        clearException(env);
        log("HostBridge: the host has no method %s%s", method.c_str(), descriptor.c_str());
    } else {
        std::vector<jvalue> values;
        bool ready = true;
        for (const HostArg& arg : args) {
            jvalue v{};
            if (arg.kind() == HostArg::Kind::INT) {
                v.i = arg.integer();
            } else {
                v.l = static_cast<jstring>(HostBridge::textToHost(env, arg.text()));
                // textToHost has already cleared any exception when it returns null, so it is
                // enough to stop here.
                if (!v.l) {
                    ready = false;
                    break;
                }
            }
            values.push_back(v);
        }
        if (!ready) {
            log("HostBridge: cannot make the text arguments of %s", method.c_str());
        } else {
            // The A variants take their arguments as an array, which suits a list built at run
            // time. argumentsFit() has already matched the return type to whether answer is set.
            if (answer) {
                *answer = env->CallStaticBooleanMethodA(cls, id, values.data()) == JNI_TRUE;
            } else {
                env->CallStaticVoidMethodA(cls, id, values.data());
            }
            // After a throw the returned value means nothing, so the answer is reset and the call
            // counts as failed.
            if (clearException(env)) {
                log("HostBridge: host method %s threw", method.c_str());
                if (answer) *answer = false;
            } else {
                called = true;
            }
        }
    }
    // Reached on every path after the push, so the class and the strings are released even when
    // the lookup or the call failed.
    env->PopLocalFrame(nullptr);
    return called;
}

#endif

bool call(const std::string& method, const std::string& descriptor, const std::vector<HostArg>& args,
          bool* answer) {
    // The presence of answer decides the result type: with it the descriptor must end in 'Z',
    // without it in 'V'.
    if (!argumentsFit(descriptor, args, answer ? 'Z' : 'V')) {
        log("HostBridge: arguments of %s do not fit %s", method.c_str(), descriptor.c_str());
        return false;
    }
    void* vm;
    std::string hostClass;
    {
        // The lock covers only the copying. If it were held during the call, a host method that
        // came back into setHostClass() or getJavaVM() on this thread would deadlock.
        std::lock_guard<std::mutex> lock(state().mutex);
        vm = state().vm;
        hostClass = state().hostClass;
    }
    if (!vm) return false;
#ifdef ENGINE_HAVE_JNI
    return invoke(static_cast<JavaVM*>(vm), hostClass, method, descriptor, args, answer);
#else
    return false;
#endif
}

}  // namespace

void HostBridge::setJavaVM(void* vm) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().vm = vm;
}

void* HostBridge::getJavaVM() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().vm;
}

// Affects calls that start later; one under way keeps its own copy. FindClass expects the form
// with slashes, not dots.
void HostBridge::setHostClass(const std::string& className) {
    std::lock_guard<std::mutex> lock(state().mutex);
    state().hostClass = className;
}

std::string HostBridge::getHostClass() {
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().hostClass;
}

bool HostBridge::callStaticVoid(const std::string& method, const std::string& descriptor,
                                const std::vector<HostArg>& args) {
    return call(method, descriptor, args, nullptr);
}

bool HostBridge::callStaticBool(const std::string& method, const std::string& descriptor,
                                const std::vector<HostArg>& args) {
    bool answer = false;
    // False stands for a host that answered false as well as for a call that failed; the caller
    // cannot tell them apart.
    return call(method, descriptor, args, &answer) && answer;
}

void* HostBridge::textToHost(void* env, const std::string& text) {
#ifdef ENGINE_HAVE_JNI
    if (!env) return nullptr;
    JNIEnv* jni = static_cast<JNIEnv*>(env);
    const std::u16string wide = utf8ToUtf16(text);
    // NewString takes UTF-16 and a length, so embedded zeros and characters outside the BMP pass
    // through. The result is a local reference, so it lasts only as long as the current local
    // frame.
    jstring string = jni->NewString(reinterpret_cast<const jchar*>(wide.data()), static_cast<jsize>(wide.size()));
    if (!string) clearException(jni);
    return string;
#else
    (void)env;
    (void)text;
    return nullptr;
#endif
}

std::string HostBridge::textFromHost(void* env, void* string) {
#ifdef ENGINE_HAVE_JNI
    if (!env || !string) return "";
    JNIEnv* jni = static_cast<JNIEnv*>(env);
    jstring text = static_cast<jstring>(string);
    jsize length = jni->GetStringLength(text);
    const jchar* chars = jni->GetStringChars(text, nullptr);
    if (!chars) {
        clearException(jni);
        return "";
    }
    // The characters are not guaranteed to end in a zero, hence the explicit length. The text must
    // be copied before the release below.
    std::string copy = utf16ToUtf8(reinterpret_cast<const char16_t*>(chars), static_cast<size_t>(length));
    jni->ReleaseStringChars(text, chars);
    return copy;
#else
    (void)env;
    (void)string;
    return "";
#endif
}

std::u16string HostBridge::utf8ToUtf16(const std::string& text) {
    std::u16string out;
    // Enough for any input, since no byte yields more than one UTF-16 unit.
    out.reserve(text.size());
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        size_t need;
        char32_t c;
        unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        // C0 and C1 could only begin overlong forms, so they fall through to the replacement
        // branch.
        if (b >= 0xC2 && b <= 0xDF) {
            need = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            need = 2;
            c = b & 0x0F;
            if (b == 0xE0) lo = 0xA0;   // no overlong forms
            if (b == 0xED) hi = 0x9F;   // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            need = 3;
            c = b & 0x07;
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;   // nothing above U+10FFFF
        } else {
            out += static_cast<char16_t>(REPLACEMENT);
            ++i;
            continue;
        }
        // Take continuation bytes while they are valid; a broken sequence gives one U+FFFD.
        size_t j = 1;
        for (; j <= need && i + j < n; ++j) {
            unsigned char t = s[i + j];
            if (t < (j == 1 ? lo : 0x80) || t > (j == 1 ? hi : 0xBF)) break;
            c = (c << 6) | (t & 0x3F);
        }
        if (j == need + 1) {
            appendUtf16(out, c);
        } else {
            out += static_cast<char16_t>(REPLACEMENT);
        }
        // j counts the lead byte and the continuation bytes accepted, so the byte that broke the
        // sequence is read again as a new start. Example: E2 82 41 gives one U+FFFD and then 'A'.
        i += j;
    }
    return out;
}

std::string HostBridge::utf16ToUtf8(const char16_t* text, size_t length) {
    std::string out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // Example: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The low half is
            // then skipped, or it would be taken for a lone surrogate.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = REPLACEMENT;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace engine
