/*
 * Leads a phone game from its title through the tutorial pages to its start, and holds effects for
 * such games: stars, scene loading, the clear picture, closing and darkening. A tap on start goes
 * through startStep and startAnimation to the first page. Taps on black then call tutorial, which
 * fades a page out, and pageStep advances _pageIndex and shows the next page or calls the finish
 * callback. lookUp must run first, because the other steps use the widgets and pages it finds.
 */
#include "Phone/MiniGameTutorial.h"

#include "Common/BaseLayer.h"
#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/PlayScreen.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {

constexpr float START_BLOCK = 2.0f;
constexpr float PUSH_SOUND_FACTOR = 0.7f;
constexpr float TITLE_FADE = 1.0f;
constexpr float PAGE_FADE = 1.0f;
constexpr float PAGE_GAP = 0.5f;
constexpr float LABEL_SCALE = 0.9f;
constexpr float STARS_SCALE = 0.5f;
constexpr int STARS_Z = 100;
constexpr float STARS_LIFE = 2.0f;
constexpr float SCENE_FADE = 0.2f;
constexpr float CLEAR_WAIT = 1.0f;
constexpr float CLEAR_SHOWN = 4.0f;

void fadeOut(engine::Node* node, float seconds) {
    if (node) node->runAction(engine::FadeOut::create(seconds));
}

}  // namespace

// Stores the game pointer without using it, so a game may pass itself while still being
// constructed. Timers and callbacks capture this object, so it has to live as long as they can
// fire.
MiniGameTutorial::MiniGameTutorial(BaseLayer* game, int pageCount, float startDelay, std::function<void()> finish)
    : _game(game), _pageCount(pageCount), _startDelay(startDelay), _finish(std::move(finish)) {}

void MiniGameTutorial::lookUp(const engine::Node* root) {
    using namespace ObjectConstants::ObjectName;
    title = ChildLookup::byName<engine::Widget>(root, TITLE, _game);
    start = ChildLookup::byName<engine::Widget>(root, START, _game);
    score = ChildLookup::byName<engine::Widget>(root, SCORE, _game);
    frame = ChildLookup::byName<engine::Widget>(root, FRAME, _game);
    black = ChildLookup::byName<engine::Widget>(root, BLACK, _game);
    // The page names count from 1, while pages and _pageIndex count from 0.
    for (int n = 1; n <= _pageCount; ++n) {
        engine::Widget* page =
            ChildLookup::byName<engine::Widget>(root, TUTORIAL_ + Vantor::Common::to_string(n), _game);
        // A missing page would stop the pages at it; the game still starts after the others.
        if (page) pages.pushBack(page);
    }
}

void MiniGameTutorial::localize(const std::vector<const char*>& texts, const char* font) {
    for (size_t i = 0; i < pages.size() && i < texts.size(); ++i) {
        auto* label = ChildLookup::byName<engine::Text>(pages.at(i), ObjectConstants::ObjectName::LABEL, _game);
        if (!label) continue;
        label->setString(texts[i]);
        label->setScale(LABEL_SCALE);
        if (font) label->setFontName(font);
    }
}

void MiniGameTutorial::setupButtons() {
    _game->setWidgetEvent(start, [this] { startStep(); });
    _game->setWidgetEvent(black, [this] { tutorial(); });
}

void MiniGameTutorial::startStep() {
    if (start) start->setTouchEnabled(false);
    if (_pageIndex != 0) return;
    if (score) score->setVisible(false);
    // With FirstGameLayer's delay of 0.6 the first page is fully shown at 0.6 + 1 = 1.6 seconds,
    // before these 2 are over.
    GameManager::getInstance()->beginIgnoringInteractionEvents(START_BLOCK);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::GAME_PUSH, PUSH_SOUND_FACTOR);
    fadeOut(title, TITLE_FADE);
    fadeOut(start, TITLE_FADE);
    startAnimation();
}

void MiniGameTutorial::startAnimation() {
    _game->runAfter(_startDelay, [this] {
        // Makes the black take taps. A first page below full opacity is not turned by this call,
        // which is why the fade-in comes after it.
        tutorial();
        if (title) title->setVisible(false);
        if (!pages.empty()) pages.at(0)->runAction(engine::FadeTo::create(PAGE_FADE, 255));
        if (frame) frame->runAction(engine::FadeIn::create(PAGE_FADE));
    });
}

void MiniGameTutorial::tutorial() {
    if (black) black->setTouchEnabled(true);
    if (_pageIndex >= static_cast<int>(pages.size())) return;
    engine::Widget* page = pages.at(static_cast<size_t>(_pageIndex));
    // A page still fading in keeps the tap from turning it.
    if (page->getOpacity() != 255) return;
    // _pageIndex stays on this page until the fade-out ends, so taps during the fade meet an
    // opacity below 255 and are dropped.
    page->runAction(engine::Sequence::create(engine::FadeOut::create(PAGE_FADE),
                                             engine::CallFunc::create([this] { pageStep(); }), nullptr));
}

void MiniGameTutorial::pageStep() {
    ++_pageIndex;
    // With three pages, indices 1 and 2 show a page and 3 calls the callback. A next page reaches
    // full opacity, and so takes a tap, 0.5 + 1 seconds from here.
    if (_pageIndex >= static_cast<int>(pages.size())) {
        if (_finish) _finish();
        return;
    }
    pages.at(static_cast<size_t>(_pageIndex))
        ->runAction(engine::Sequence::create(engine::DelayTime::create(PAGE_GAP),
                                             engine::FadeIn::create(PAGE_FADE), nullptr));
}

void showMiniGameStars(engine::Node* game, const engine::Vec2& point) {
    engine::ParticleSystem* stars = engine::ParticleSystem::create(Constants::Particle::STAR);
    if (!stars) return;  // logged by the loader
    stars->resetSystem();
    stars->setPosition(point);
    stars->setScale(STARS_SCALE);
    game->addChild(stars, STARS_Z);
    // Removed after 2 seconds, so the stars of repeated removals do not pile up in the game.
    stars->runAction(
        engine::Sequence::create(engine::DelayTime::create(STARS_LIFE), engine::RemoveSelf::create(), nullptr));
}

engine::Node* loadMiniGameScene(engine::Node* game, const char* fileName) {
    engine::Node* root = SceneFiles::load(game, fileName);
    if (!root) return nullptr;
    game->addChild(root);
    root->setOpacity(0);
    root->runAction(engine::FadeIn::create(SCENE_FADE));
    return root;
}

void showMiniGameClear(engine::Node* game, engine::Node* clear, float fadeSeconds, const std::function<void()>& then) {
    // Both branches call then after 1 + fadeSeconds + 4 seconds, so a scene without the clear
    // picture still gets to its end.
    if (clear)
        clear->runAction(engine::Sequence::create(engine::DelayTime::create(CLEAR_WAIT),
                                                  engine::FadeIn::create(fadeSeconds),
                                                  engine::DelayTime::create(CLEAR_SHOWN), engine::CallFunc::create(then),
                                                  nullptr));
    else
        RunAfter::on(game, CLEAR_WAIT + fadeSeconds + CLEAR_SHOWN, then);
}

void closeMiniGame(float blockSeconds, const char* caller) {
    // The touch block is created before the ignoring ends, so that one takes over from the other.
    GameManager::getInstance()->createTouchBlockLayer(blockSeconds);
    GameManager::getInstance()->endIgnoringInteractionEvents();
    if (PlayScreen* screen = PlayScreen::running(caller)) screen->removeObjectLayer();
}

engine::Sequence* darkenMiniGame(engine::FiniteTimeAction* then) {
    // The steps take 1 + 0.5 + 1 = 2.5 seconds, and then runs after the fade-out. Without it the
    // sequence is the darkening alone, as restart uses it.
    engine::Vector<engine::FiniteTimeAction*> steps;
    steps.pushBack(engine::FadeIn::create(1.0f));
    steps.pushBack(engine::DelayTime::create(0.5f));
    steps.pushBack(engine::FadeOut::create(1.0f));
    if (then) steps.pushBack(then);
    return engine::Sequence::create(steps);
}
