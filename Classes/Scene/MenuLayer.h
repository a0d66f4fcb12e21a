#pragma once
// The in-game menu: a modal overlay over a black veil, from which the player opens
// the hint card, the memo pad and the sound settings, starts a new game, goes back
// to the title and opens the maker's links in the host. While it exists the menu
// flag of GameManager is up.
#include <cstdint>
#include <functional>
#include <string>

#include "Common/BaseLayer.h"
#include "Common/LineAt.h"
#include "Platform/NativeLauncher.h"

namespace engine {
class Button;
class Node;
class Widget;
}  // namespace engine

class MenuLayer : public BaseLayer {
public:
    // The tag while the menu is open, and once "back" has left for the title.
    static constexpr int OPEN_TAG = 100;
    static constexpr int LEFT_TAG = -1;

    static constexpr float FADE_SECONDS = 0.5f;
    static constexpr uint8_t VEIL_OPACITY = 204;
    static constexpr float MOVIE_HIDE_DELAY = 0.2f;
    static constexpr float TUTORIAL_DELAY = 0.5f;
    static constexpr float NEW_GAME_BLOCK_SECONDS = 1.0f;
    static constexpr float YES_BTN_VOLUME = 0.5f;
    static constexpr float NO_BTN_VOLUME = 0.8f;

    // The messenger button has no name constant of its own.
    static constexpr const char* LINE = "line";
    // The maker's account page on the messenger service, as the pop-up links it.
    static constexpr const char* LINE_URL = LineAt::URL;
    // The other game the review button recommends.
    static constexpr const char* REVIEW_URL = NativeLauncher::Url::ESCAPE_BAKERY;

    // A button that asks the host to open an address; all but "line" then play
    // the button sound.
    struct Link {
        const char* button;
        const char* url;
        bool sound;
    };
    static constexpr Link LINKS[] = {
        {"otherApp", NativeLauncher::Url::ABOUT_AS, true},
        {"share", NativeLauncher::Url::TWITTER, true},
        {"review", REVIEW_URL, true},
        {"aboutAs", NativeLauncher::Url::ABOUT_AS, true},
        {LINE, LINE_URL, false},
    };

    // Each titled button's English title, for devices not in Japanese; the scene
    // file holds the Japanese ones.
    struct Title {
        const char* button;
        const char* english;
    };
    static constexpr Title EN_TITLES[] = {
        {"hint", "Hint"}, {"memo", "Memo"}, {"setting", "Sound"}, {"retry", "New game"},
        {"help", "Help"}, {"aboutAs", "Developer"}, {"otherApp", "More apps"}, {"share", "Share"},
        {"review", "Recommended"}, {LINE, "LINE"}, {"back", "Title"},
    };

    static MenuLayer* create();
    MenuLayer();
    ~MenuLayer() override;

    using BaseLayer::init;
    bool init() override;
    void setupButtons();
    // The English titles, in the font of the device's language.
    void localize();
    // Runs `action` when a tap on the widget ends, whatever GameManager::isTouch says.
    void setWidgetEvent(engine::Widget* widget, const std::function<void()>& action);
    // Fades the menu out over 0.5 s with input blocked, then removes it.
    void close();
    // A new tutorial on the current scene 0.5 s from now, then closes.
    void showTutorialLayer();

    engine::Node* getRoot() const { return _root; }

    // For tests: where the link buttons hand their addresses; null goes back to
    // NativeLauncher::jumpUrl.
    using UrlOpener = std::function<void(const std::string&)>;
    static void setUrlOpenerForTests(const UrlOpener& opener);

private:
    engine::Button* button(const char* name) const;
    void jumpUrl(const std::string& url);
    void showNewGameConfirmation();
    void showSettings();

    engine::Node* _root = nullptr;
    engine::Button* _close = nullptr;
    engine::Button* _back = nullptr;
    engine::Button* _hint = nullptr;
    engine::Button* _otherApp = nullptr;
    engine::Button* _share = nullptr;
    engine::Button* _review = nullptr;
    engine::Button* _retry = nullptr;
    engine::Button* _help = nullptr;
    engine::Button* _aboutAs = nullptr;
    engine::Button* _setting = nullptr;
    engine::Button* _memo = nullptr;
    engine::Button* _line = nullptr;
};
