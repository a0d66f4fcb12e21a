#pragma once
// The application: its lifecycle callbacks, device facts and native services.
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Device language codes as the game reads them.
enum class LanguageType : int {
    ENGLISH = 0,
    CHINESE = 1,
    FRENCH = 2,
    ITALIAN = 3,
    GERMAN = 4,
    SPANISH = 5,
    DUTCH = 6,
    RUSSIAN = 7,
    KOREAN = 8,
    JAPANESE = 9,
    OTHER = 10,
};

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

// What the game implements: the engine calls these on its main thread.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;
    virtual ContextAttributes contextAttributes() { return {}; }
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

class Application {
public:
    static Application* getInstance();
    static void destroyInstance();

    void setDelegate(ApplicationDelegate* delegate) { _delegate = delegate; }
    ApplicationDelegate* getDelegate() const { return _delegate; }

    // Asks the delegate for its context attributes, then launches it. Runs once:
    // a second launch, or one without a delegate, is logged and returns false.
    bool launch();
    bool isLaunched() const { return _launched; }
    // Forwarded to the delegate once launched; a repeated move to the side the
    // application is already on is logged and not forwarded.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }
    const ContextAttributes& getContextAttributes() const { return _attributes; }

    // From ESCAPE_LANG (ja, en, ko, ...) or LANG on desktop; settable in tests.
    LanguageType getCurrentLanguage() const { return _language; }
    void setCurrentLanguage(LanguageType language) { _language = language; }
    // "ja", "ja_JP.UTF-8", "ko-KR", ...; an empty code or "C" reads as English, unknown ones as OTHER.
    static LanguageType languageFromCode(const std::string& code);
    // ESCAPE_LANG when set, else LANG, else English. Read once when the instance is made.
    static LanguageType languageFromEnvironment();

    void setKeepScreenOn(bool on) { _keepScreenOn = on; }
    bool isKeepScreenOn() const { return _keepScreenOn; }

    // The native alert box: recorded and logged, nothing to press headless.
    struct Alert {
        std::string title;
        std::string message;
    };
    void showAlert(const std::string& title, const std::string& message);
    const std::vector<Alert>& getAlerts() const { return _alerts; }

private:
    Application();
    // Why a move to the background (or back) is not forwarded; null when it is.
    const char* refusal(bool toBackground) const;
    ApplicationDelegate* _delegate = nullptr;
    ContextAttributes _attributes;
    LanguageType _language = LanguageType::ENGLISH;
    bool _keepScreenOn = false;
    bool _launched = false;
    bool _inBackground = false;
    std::vector<Alert> _alerts;
};

}  // namespace engine
