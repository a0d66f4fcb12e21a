/*
 * Shows an item picture that can turn into another when it is tapped with the matching item
 * selected. initAsPart stores the type and installs the tap listener, which compares the shown
 * type with the bar's selection and then runs the subclass's callback. That callback can use
 * combine, which changes the bar at once and lets the picture and the type follow through
 * changeTexture.
 */
#include "Scene/ItemLayer.h"

#include "Common/RunAfter.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"

namespace {
constexpr float FADE_SECONDS = 0.5f;
constexpr float ROOT_DELAY_SECONDS = 0.5f;
}  // namespace

ItemLayer* ItemLayer::create() { return engine::createAutoreleased<ItemLayer>(); }

bool ItemLayer::init() {
    if (!engine::ImageView::init()) return false;
    setTouchEnabled(true);
    return true;
}

void ItemLayer::setWidgetEvent(engine::Widget* widget, std::function<void()> action) {
    if (!widget) return;
    widget->addTouchEventListener([action = std::move(action)](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::ENDED) action();
    });
}

void ItemLayer::changeTexture(const std::string& picture, std::function<void()> callback) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    runAction(engine::Sequence::create(engine::FadeOut::create(FADE_SECONDS),
                                       engine::CallFunc::create([this, picture] { loadTexture(picture); }),
                                       engine::FadeIn::create(FADE_SECONDS)));
    // Timed to 2 * 0.5 = 1 s, when both fades have run. Within this method only this callback ends
    // the ignoring of input.
    RunAfter::on(this, 2 * FADE_SECONDS, [callback = std::move(callback)] {
        if (callback) callback();
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::GREATE, 1.0f);
        GameManager::getInstance()->endIgnoringInteractionEvents();
    });
}

void ItemLayer::setRootNode(engine::Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->setPosition(0, 0);
    addChild(node);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(ROOT_DELAY_SECONDS), engine::Show::create()));
}

// For the pair 1013 and 1014, selected 1014 with shown 1013 matches, but 1013 with 1013 does not:
// one part cannot stand for both.
bool ItemLayer::isPair(int selected, int shown, int a, int b) {
    return (selected == a && shown == b) || (selected == b && shown == a);
}

bool ItemLayer::initAsPart(int type, int a, int b, std::function<void()> changeItem) {
    if (!ItemLayer::init()) return false;
    _itemType = type;
    loadTexture(ItemManager::getItemFileName(type));
    // The selection and _itemType are read at the tap, not captured here. Once an ice cream's type
    // has become 1015, it no longer matches 1013 or 1014 and further taps do nothing.
    setWidgetEvent(this, [this, a, b, changeItem = std::move(changeItem)] {
        if (isPair(ItemManager::getCurrentItemType(), _itemType, a, b)) changeItem();
    });
    return true;
}

void ItemLayer::combine(int firstRemoved, int secondRemoved, int result) {
    // Records and bar change at the tap; the picture and item type follow.
    ItemManager::removeItem(firstRemoved);
    ItemManager::removeItem(secondRemoved);
    ItemManager::addItem(result);
    changeTexture(ItemManager::getItemFileName(result), [this, result] { _itemType = result; });
}
