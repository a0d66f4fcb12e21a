/*
 * Builds the pop-up from its scene file, wires its two touch targets and animates the frame in and
 * out. Creating the layer already starts the opening run; show() only adds the finished layer to
 * the current scene. The close button starts the closing run, whose last step removes the layer.
 */
#include "Common/LineAt.h"

#include "Common/ChildLookup.h"
#include "Common/FrameLayer.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Manager/DataManager.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Platform/NativeLauncher.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

namespace {
constexpr float EASE_RATE = 2.0f;
constexpr int Z_ORDER = 100;

engine::ActionInterval* eased(engine::ActionInterval* action) { return engine::EaseInOut::create(action, EASE_RATE); }
}  // namespace

const char* const LineAt::fileName::ESCAPE = FrameLayer::fileName::ESCAPE;
const char* const LineAt::fileName::HINT = FrameLayer::fileName::HINT;
const char* const LineAt::fileName::WARNING = FrameLayer::fileName::WARNING;
const char* const LineAt::fileName::CLEAR = FrameLayer::fileName::CLEAR;

LineAt* LineAt::create() { return engine::createAutoreleased<LineAt>(); }

bool LineAt::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = SceneFiles::load(this, NAME);
    _frame = findChild<engine::ImageView>(root, Constants::FrameLayer::FRAME);
    _close = findChild<engine::Button>(_frame, CLOSE);
    _image = findChild<engine::ImageView>(_frame, IMAGE);
    // A window-wide layer that swallows every touch must never stand without a way
    // to close it: without its frame or close button the pop-up is not opened.
    if (!_frame || !_close) {
        engine::log("LineAt: %s lacks its frame or close button; the pop-up is not shown", NAME);
        return false;
    }
    _frame->setOpacity(0);
    setWidgetEvent(_close, [this] { runAnimation(false); });
    // The picture is optional: without it the pop-up still opens and closes, only the link is
    // lost.
    if (_image) setWidgetEvent(_image, [] { NativeLauncher::jumpUrl(URL); });
    addChild(root);
    runAnimation(true);
    // Reached only past the checks above, so a pop-up that could not be built is not recorded.
    DataManager::getInstance()->saveLineAt();
    return true;
}

void LineAt::runAnimation(bool show) {
    GameManager::getInstance()->createTouchBlockLayer(DURATION + 0.2f);
    if (show) {
        _frame->setScale(0.0f);
        // Grows to 1.2 in 0.4 s and settles at 1.0 in 0.1 s, so the scaling ends together with the
        // 0.5 s fade.
        _frame->runAction(engine::Spawn::create(
            eased(engine::FadeIn::create(DURATION)),
            engine::Sequence::create(eased(engine::ScaleTo::create(DURATION - 0.1f, 1.2f)),
                                     eased(engine::ScaleTo::create(0.1f, 1.0f)), nullptr),
            nullptr));
    } else {
        _frame->runAction(engine::Spawn::create(
            engine::Sequence::create(eased(engine::ScaleTo::create(0.1f, 1.2f)),
                                     eased(engine::ScaleTo::create(DURATION - 0.1f, 0.0f)), nullptr),
            engine::Sequence::create(eased(engine::FadeTo::create(DURATION, 0)), engine::CallFunc::create([this] {
                // Runs after the 0.5 s fade. The removal stays last because it may free this
                // layer, after which no member may be used.
                NativeLauncher::setupNotification();
                removeFromParent();
            }), nullptr),
            nullptr));
    }
    // Off as soon as closing starts, so a second tap cannot start another closing run.
    _close->setTouchEnabled(show);
}

void LineAt::show() {
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("LineAt::show: no current scene");
        return;
    }
    // A second call while the pop-up is on a scene changes nothing.
    if (getParent()) return;
    scene->addChild(this, Z_ORDER);
}
