/*
 * Runs the battery compartment the remotes share and leaves their differences to virtual hooks. A
 * tap on the image shows the back until isReady() holds, then calls action(). A tap on the lid
 * first opens it; later ones call addBattery() if canAddBattery() agrees. The fade helpers serve
 * addBattery(), and startCutScene() serves action().
 */
#include "Scene/Remocon.h"

#include "Common/BaseLayer.h"
#include "Common/ChildLookup.h"
#include "Common/PlayScreen.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {


// Sets opacity rather than visibility because the insert animation is a FadeIn, which works on
// opacity.
void showBattery(engine::Node* node, bool shown) {
    if (node) node->setOpacity(shown ? 255 : 0);
}

}  // namespace

bool Remocon::initRemocon(int type, const char* layerName) {
    if (!ItemLayer::init()) return false;
    engine::Node* root = SceneFiles::load(this, layerName);
    if (root) addChild(root);
    _itemType = type;
    loadTexture(ItemManager::getItemFileName(type));

    _back = ChildLookup::byName<engine::Widget>(root, Name::BACK, this);
    _left = ChildLookup::byName<engine::Widget>(_back, Name::LEFT, this);
    _right = ChildLookup::byName<engine::Widget>(_back, Name::RIGHT, this);
    _lid = ChildLookup::byName<engine::Widget>(_back, Name::LID, this);

    setWidgetEvent(this, [this] { remoteTapped(); });
    setWidgetEvent(_lid, [this] { lidTapped(); });
    return true;
}

void Remocon::remoteTapped() {
    if (isReady()) {
        action();
    } else if (_back && !_back->isVisible()) {
        _back->setVisible(true);
    }
}

void Remocon::lidTapped() {
    if (!_lid) return;
    // The lid's opacity is its state: 255 means closed, while at 0 it is open and still takes the
    // taps that insert a battery.
    if (_lid->getOpacity() == 255) {
        _lid->setOpacity(0);
        const int shown = batteriesShown();
        showBattery(_left, shown >= 1);
        showBattery(_right, shown >= 2);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    } else if (canAddBattery()) {
        addBattery();
    }
}

void Remocon::fadeInLeftBattery() {
    if (_left) _left->runAction(engine::FadeIn::create(INSERT_FADE_SECONDS));
}

// The whole sequence lasts 1.0 + 0.5 + 1.0 = 2.5 seconds, the same as LAST_BATTERY_BLOCK. Change
// them together, or taps get through before the back has faded.
void Remocon::fadeInLastBattery() {
    engine::Widget* back = _back;
    engine::Widget* lid = _lid;
    auto backAway = [back, lid] {
        if (back) back->runAction(engine::FadeOut::create(BACK_FADE_SECONDS));
        if (lid) lid->setTouchEnabled(false);
    };
    // Without the picture the remote still becomes ready at the same moment.
    engine::Node* timer = _right ? static_cast<engine::Node*>(_right) : this;
    engine::FiniteTimeAction* fade = _right ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(INSERT_FADE_SECONDS))
                                            : engine::DelayTime::create(INSERT_FADE_SECONDS);
    timer->runAction(engine::Sequence::create(fade, engine::DelayTime::create(BACK_DELAY),
                                              engine::CallFunc::create(backAway), nullptr));
}

void Remocon::startCutScene(float delay, BaseLayer* (*make)(), bool closeFirst) {
    // Captures just the two parameters and not this, so no member of the image is read after
    // closeItemViewLayer() has run.
    RunAfter::on(this, delay, [make, closeFirst] {
        PlayScreen* screen = PlayScreen::running();
        engine::Widget* container = screen ? screen->getLayer() : nullptr;
        if (closeFirst) ItemManager::closeItemViewLayer();
        if (!container) {
            // The scene would hold the input block with nothing to end it.
            engine::log("Remocon: no play screen to play the cut-scene on");
        } else if (BaseLayer* scene = make()) {
            container->addChild(scene);
        }
        if (!closeFirst) ItemManager::closeItemViewLayer();
    });
}
