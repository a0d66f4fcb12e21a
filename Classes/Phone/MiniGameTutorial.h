#pragma once
// The opening both phone games share: a title with a start button, then tutorial
// pages turned one by one with a tap on the black veil once a page is fully
// shown; the last page hands over to the game. The game owns one of these.
#include <functional>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Sequence;
class Widget;
}  // namespace engine

class BaseLayer;

class MiniGameTutorial {
public:
    // Pages are "tutorial_1" .. "tutorial_<pageCount>". `startDelay` is the wait
    // from the start tap to the first page; `finish` runs when the last page goes.
    MiniGameTutorial(BaseLayer* game, int pageCount, float startDelay, std::function<void()> finish);

    // The title's children the opening uses, from the game's scene file root;
    // a missing one is logged under the game's type name.
    void lookUp(const engine::Node* root);
    // Each page's "label" takes its English text (in page order) and scale 0.9;
    // with a font, that font too.
    void localize(const std::vector<const char*>& texts, const char* font);
    // "start" begins the opening, "black" turns the page.
    void setupButtons();

    void startStep();
    void startAnimation();
    // A tap on the veil: the page on screen goes once it is fully shown.
    void tutorial();

    int getPageIndex() const { return _pageIndex; }

    engine::Widget* title = nullptr;
    engine::Widget* start = nullptr;
    engine::Widget* score = nullptr;
    engine::Widget* frame = nullptr;
    engine::Widget* black = nullptr;
    engine::Vector<engine::Widget*> pages;

private:
    void pageStep();

    BaseLayer* _game;
    int _pageCount;
    float _startDelay;
    std::function<void()> _finish;
    int _pageIndex = 0;
};

// The game's scene file, added to the game and faded in over 0.2 s; null (logged)
// when it cannot be loaded.
engine::Node* loadMiniGameScene(engine::Node* game, const char* fileName);

// The black veil's darkening: fade in over 1 s, wait 0.5 s, fade out over 1 s,
// then `then` when given.
engine::Sequence* darkenMiniGame(engine::FiniteTimeAction* then = nullptr);

// Stars from "star.plist" at `point`, half size, above the game's children; they
// go 2 s later.
void showMiniGameStars(engine::Node* game, const engine::Vec2& point);

// The clear's panel: 1 s, a fade in over `fadeSeconds`, 4 s shown, then `then`;
// without the panel, the same time on the game.
void showMiniGameClear(engine::Node* game, engine::Node* clear, float fadeSeconds, const std::function<void()>& then);

// The game's close: a touch block of `blockSeconds`, input back, and the host view
// popped (`caller` names it in the log when no play screen runs).
void closeMiniGame(float blockSeconds, const char* caller);
