#pragma once
// Calls into the host activity: static methods of the host class, found by name
// and type descriptor at the time of each call. With no VM, or when the host has
// no such method, a call does nothing and a query answers false.
#include <vector>
#include <string>

namespace engine {

// One argument of a host call: a text (passed as the platform's string) or an int.
class HostArg {
public:
    enum class Kind { TEXT, INT };

    HostArg(const std::string& text) : _kind(Kind::TEXT), _text(text) {}
    HostArg(const char* text) : _kind(Kind::TEXT), _text(text ? text : "") {}
    HostArg(int value) : _kind(Kind::INT), _int(value) {}

    Kind kind() const { return _kind; }
    const std::string& text() const { return _text; }
    int integer() const { return _int; }

private:
    Kind _kind;
    std::string _text;
    int _int = 0;
};

class HostBridge {
public:
    // The VM the host runs in (a JavaVM*), or null for no host. Set before the
    // first call; calls may then come from any thread.
    static void setJavaVM(void* vm);
    static void* getJavaVM();

    // The host class in the native interface's form, e.g. "com/vantor/escape/HostActivity".
    static void setHostClass(const std::string& className);
    static std::string getHostClass();
    static constexpr const char* DEFAULT_HOST_CLASS = "com/vantor/escape/HostActivity";

    // Calls a static method returning void; true when the host had it and it ran.
    static bool callStaticVoid(const std::string& method, const std::string& descriptor,
                               const std::vector<HostArg>& args = {});
    // Calls a static method returning a boolean; false when the host does not answer.
    static bool callStaticBool(const std::string& method, const std::string& descriptor,
                               const std::vector<HostArg>& args = {});

    // Copies a platform string (env: JNIEnv*, string: jstring) to UTF-8 and releases
    // the characters before returning; "" for a null string or without a JDK.
    static std::string textFromHost(void* env, void* string);
    // A new local platform string (jstring) of UTF-8 text, for env (JNIEnv*); null
    // when the VM cannot make it (the exception is cleared) or without a JDK.
    static void* textToHost(void* env, const std::string& text);

    // The platform's strings are UTF-16; malformed input becomes U+FFFD.
    static std::u16string utf8ToUtf16(const std::string& text);
    static std::string utf16ToUtf8(const char16_t* text, size_t length);
};

}  // namespace engine
