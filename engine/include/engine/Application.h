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

    // Asks the delegate for its context attributes, then launches it.
    bool launch();
    void enterBackground();
    void enterForeground();
    const ContextAttributes& getContextAttributes() const { return _attributes; }

    // From ESCAPE_LANG (ja, en, ko, ...) or LANG on desktop; settable in tests.
    LanguageType getCurrentLanguage() const { return _language; }
    void setCurrentLanguage(LanguageType language) { _language = language; }
    static LanguageType languageFromCode(const std::string& code);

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
    ApplicationDelegate* _delegate = nullptr;
    ContextAttributes _attributes;
    LanguageType _language = LanguageType::ENGLISH;
    bool _keepScreenOn = false;
    std::vector<Alert> _alerts;
};

}  // namespace engine
