/*
 * Plays a cut scene as timed steps that init() starts and no input steers. The flicker, the hiding
 * of the room view and the change from _front to _action are timed from the start; the flight then
 * sets off the smoke and sweaterAction(), which in turn calls close(). A longer delay therefore
 * pushes back whatever is chained behind it. Items and progress change only in the callback that
 * close() hands to leave().
 */
#include "Scene/SweaterAction.h"

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/PlayScreen.h"
#include "Common/Records.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/ObjectLayer.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {

constexpr int FRAMES = 2;
const engine::Vec2 FLIGHT_END(256, 400);
const engine::Vec2 SMOKE_AT(256, 380);

}  // namespace

SweaterAction* SweaterAction::create() { return engine::createAutoreleased<SweaterAction>(); }

bool SweaterAction::init() {
    if (!initCutScene(LAYER_NAME)) return false;
    _sweater = ChildLookup::widgetOrStandIn(_root, Name::SWEATER, this);
    _action = ChildLookup::widgetOrStandIn(_root, Name::ACTION_, this);
    _front = ChildLookup::widgetOrStandIn(_root, Name::FRONT, this);
    // A frame that is not found is skipped, so _frames can be shorter than FRAMES, and flicker()
    // goes by position in it, not by name.
    for (int n = 1; n <= FRAMES; ++n)
        if (auto* frame = findChild(_front, Vantor::Common::to_string(n)))
            _frames.pushBack(frame);

    // 39 flickers of 0.05 s after a 1 s wait end at 2.95 s, just before HIDE_DELAY at 3 s. A
    // longer run would show a frame again after the step below has hidden them.
    _front->runAction(engine::Sequence::create(
        engine::DelayTime::create(FLICKER_DELAY),
        engine::Repeat::create(engine::Sequence::create(engine::DelayTime::create(FLICKER_SECONDS),
                                                        engine::CallFunc::create([this] { flicker(); }), nullptr),
                               FLICKER_COUNT),
        nullptr));
    runAfter(HIDE_DELAY, [this] {
        for (engine::Widget* frame : _frames) frame->setVisible(false);
        showTopView(false);
    });
    _front->runAction(engine::Sequence::create(engine::DelayTime::create(HIDE_DELAY),
                                               engine::FadeOut::create(FADE_SECONDS), nullptr));

    _action->runAction(engine::Sequence::create(
        engine::DelayTime::create(HIDE_DELAY), engine::FadeIn::create(FADE_SECONDS),
        engine::DelayTime::create(FADE_SECONDS), engine::CallFunc::create([this] {
            // Only the inner node flies and shrinks to nothing; the smoke is added to _action
            // itself, so it is not scaled down with it.
            if (auto* inner = findChild(_action, Name::ACTION_))
                inner->runAction(engine::Spawn::create(engine::MoveTo::create(FLIGHT_SECONDS, FLIGHT_END),
                                                       engine::ScaleTo::create(FLIGHT_SECONDS, 0.0f), nullptr));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::PLANE, 1.0f);
            showParticle();
            sweaterAction();
        }),
        nullptr));
    return true;
}

// Three states share two frames: from 0 the counter goes to 1 (second frame), 2 (neither, a blank)
// and back to 0 (first frame).
void SweaterAction::flicker() {
    _frameCount = (_frameCount + 1) % 3;
    for (int n = 0; n < static_cast<int>(_frames.size()); ++n)
        _frames.at(static_cast<size_t>(n))->setVisible(n == _frameCount);
}

// Looks up the last room view afresh on each call and keeps no pointer to it, so a play screen
// that has gone or has no views costs only a log line.
void SweaterAction::showTopView(bool shown) {
    PlayScreen* screen = PlayScreen::running();
    const engine::Vector<ObjectLayer*> views = screen ? screen->getObjectLayers() : engine::Vector<ObjectLayer*>();
    if (views.empty()) {
        engine::log("SweaterAction: no room view to %s", shown ? "show" : "hide");
        return;
    }
    views.back()->setVisible(shown);
}

void SweaterAction::showParticle() {
    // Counted from the start of the 4 s flight, 3.8 s puts the smoke 0.2 s before its end, 20
    // units below FLIGHT_END.
    runAfter(SMOKE_DELAY, [this] {
        engine::ParticleSystem* smoke = engine::ParticleSystem::create(SMOKE);
        if (!smoke) return;  // logged by the loader
        smoke->resetSystem();
        smoke->setPosition(SMOKE_AT);
        smoke->setScale(0.5f);
        _action->addChild(smoke, 100);
    });
}

void SweaterAction::sweaterAction() {
    runAfter(SWEATER_DELAY, [this] {
        _sweater->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.0f), engine::FadeIn::create(FADE_SECONDS), engine::DelayTime::create(3.0f),
            engine::CallFunc::create([] { showTopView(true); }), nullptr));
        // The bar waits 2 s and swings five times for 0.4 s each, so it stops 4 s after this step
        // begins.
        if (auto* bar = findChild(_sweater, Name::BAR))
            bar->runAction(engine::Sequence::create(
                engine::DelayTime::create(2.0f),
                engine::Repeat::create(engine::Sequence::create(engine::RotateTo::create(0.2f, 12.0f),
                                                                engine::RotateTo::create(0.2f, -12.0f), nullptr),
                                       5),
                nullptr));
        // Called at once, not after the fade: CLOSE_DELAY counts from the same moment as the
        // sweater's own chain.
        close();
    });
}

void SweaterAction::close() {
    leave(CLOSE_DELAY, [] {
        ItemManager::removeItem(ItemManager::BLUE_REMOTE);
        ItemManager::addItem(ItemManager::RED_BATTERY);
        Records::complete(ProgressManager::SWEATER_TAKEN);
        // Reloading comes last, so the room views are built with the items already swapped and the
        // progress recorded.
        if (PlayScreen* screen = PlayScreen::running()) screen->loadObjectLayers();
    });
}
