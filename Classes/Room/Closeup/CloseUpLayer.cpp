/*
 * Gives the close-up views their common tools: questions about progress and items, loading of the
 * scene file, null-tolerant widget setters, tap binding, and timed steps. A view is built by
 * initCloseUp, which makes sure there is a front panel for the child lookups to search. Delays and
 * blinks run as actions on the view itself, and playOnce ties a delayed reveal to a condition so
 * that it is not repeated.
 */
#include "Room/Closeup/CloseUpLayer.h"

#include <algorithm>

#include "Common/Condition.h"
#include "Common/Item.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Scene/GameScene.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Widget.h"

bool CloseUpLayer::done(int condition) { return ProgressManager::getInstance()->getCondition(condition)->isComplate(); }

bool CloseUpLayer::got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }

bool CloseUpLayer::used(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

void CloseUpLayer::complete(int condition) { ProgressManager::getInstance()->complateCondition(condition); }

bool CloseUpLayer::isSecondPlaythrough() { return done(CLEARED_CONDITION); }

// Picks the item or condition that belongs to the present playthrough.
int CloseUpLayer::twin(int first, int second) { return isSecondPlaythrough() ? second : first; }

// Asks whether a task is still open in this playthrough. With first done and again not done, it is
// false in the first playthrough and true in the second.
bool CloseUpLayer::toDo(int first, int again) { return !done(first) || (isSecondPlaythrough() && !done(again)); }

// Returns 0 both when nothing is selected and when the selected item is not accepted, so callers
// can use the result as a yes or no.
int CloseUpLayer::selectedItem(std::initializer_list<int> accepted) {
    const int selected = ItemManager::getCurrentItemType();
    if (selected == 0) return 0;
    return std::find(accepted.begin(), accepted.end(), selected) != accepted.end() ? selected : 0;
}

// An item that is not accepted stays in the bar, and the caller gets 0.
int CloseUpLayer::takeSelectedItem(std::initializer_list<int> accepted) {
    const int item = selectedItem(accepted);
    if (item != 0) ItemManager::removeItem(item);
    return item;
}

void CloseUpLayer::popViews(int views) {
    auto* scene = dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene());
    if (!scene) {
        engine::log("CloseUpLayer: the current scene is not the play screen; no view to pop");
        return;
    }
    scene->removeObjectLayer(views);
}

// Fails only when the base init fails. A missing scene file or front panel is logged and replaced
// by an empty panel of the full view size, attached to the loaded scene or, without one, to this
// layer.
bool CloseUpLayer::initCloseUp(const std::string& layerName) {
    if (!ObjectLayer::init(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT))) return false;
    engine::Node* loaded = loadSceneFile(layerName);
    engine::Widget* panel = loaded ? findWidget(loaded, ObjectConstants::ObjectName::FRONT) : nullptr;
    if (!panel) {
        engine::log("%s: \"%s\" has no \"front\"; the view stays empty", getTypeName().c_str(), layerName.c_str());
        panel = engine::Widget::create();
        panel->setName(ObjectConstants::ObjectName::FRONT);
        panel->setContentSize(engine::Size(VIEW_WIDTH, VIEW_HEIGHT));
        if (loaded)
            loaded->addChild(panel);
        else
            addChild(panel);
    }
    points.pushBack(panel);
    return true;
}

engine::Node* CloseUpLayer::root() const {
    engine::Widget* panel = front();
    return panel ? panel->getParent() : nullptr;
}

engine::Widget* CloseUpLayer::child(const std::string& name) const { return findWidget(front(), name); }

engine::Widget* CloseUpLayer::child(const engine::Node* parent, const std::string& name) const {
    return findWidget(parent, name);
}

// Null is ignored here and in the setters below, so a lookup that found nothing can be passed
// straight in.
void CloseUpLayer::setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Changes opacity alone: the visible flag and touch setting stay as they were, so a widget can be
// unseen and still take taps.
void CloseUpLayer::setOpaque(engine::Node* node, bool opaque) {
    if (node) node->setOpacity(opaque ? 255 : 0);
}

void CloseUpLayer::setTouchable(engine::Widget* widget, bool touchable) {
    if (widget) widget->setTouchEnabled(touchable);
}

// Any opacity above 0 counts, so a node partway through a fade is already opaque; null is not.
bool CloseUpLayer::isOpaque(const engine::Node* node) { return node && node->getOpacity() != 0; }

void CloseUpLayer::bindTap(engine::Widget* target, const std::function<void()>& action) {
    if (target) setWidgetEvent(target, action);
}

// The choice is made at each tap from the target's opacity at that moment, not when the tap is
// bound.
void CloseUpLayer::bindToggle(engine::Widget* target, const std::function<void()>& open,
                              const std::function<void()>& close) {
    bindTap(target, [target, open, close] {
        if (isOpaque(target))
            close();
        else
            open();
    });
}

// The playthrough is read now, at binding, so the widget keeps this item even if the playthrough
// changes later.
void CloseUpLayer::bindPickUp(engine::Widget* widget, int first, int second) {
    setItemEvent(twin(first, second), widget);
}

void CloseUpLayer::runAfter(float delay, const std::function<void()>& step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(step), nullptr));
}

// The condition is completed before the delay starts. A second call while the reveal is still
// waiting therefore returns false and cannot play it twice.
bool CloseUpLayer::playOnce(bool solved, int shown, const std::function<void()>& reveal, float delay) {
    if (!solved || done(shown)) return false;
    complete(shown);
    if (reveal) runAfter(delay, reveal);
    return true;
}

// The block is counted from now, not from the pop: with a block of 3 s and a delay of 1 s, the
// view below stays blocked for 2 s more.
void CloseUpLayer::leaveAfter(float blockSeconds, float delay, int views) {
    GameManager::getInstance()->createTouchBlockLayer(blockSeconds);
    runAfter(delay, [views] { popViews(views); });
}

void CloseUpLayer::showBar(const engine::Node* parent, int number, int value, int pictures) const {
    engine::Widget* group = child(parent, Vantor::Common::to_string(number));
    if (group) showNumbered(group, value, pictures);
}

// Pictures are named from "1" up. With value 2 of 3, "2" shows while "1" and "3" hide; a value
// outside the range, such as 0, hides them all.
void CloseUpLayer::showNumbered(const engine::Node* group, int value, int pictures) const {
    for (int k = 1; k <= pictures; ++k) setShown(child(group, Vantor::Common::to_string(k)), k == value);
}

void CloseUpLayer::tintSwatch(const engine::Node* parent, const std::string& name,
                              const engine::Color3B& color) const {
    if (engine::Widget* swatch = child(parent, name)) swatch->setColor(color);
}

// idleTimer holds the index of the frame on show. The first change comes after one interval and
// goes to index 1, so three frames run 1, 2, 0, 1. The index is a field of the view, so two such
// blinks at once would both advance it.
void CloseUpLayer::runFrameBlink(const std::vector<engine::Node*>& frames, float interval) {
    if (frames.empty()) return;
    idleTimer = 0;
    const float last = static_cast<float>(frames.size() - 1);
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(interval), engine::CallFunc::create([this, frames, last] {
            idleTimer = idleTimer >= last ? 0.0f : idleTimer + 1.0f;
            for (size_t k = 0; k < frames.size(); ++k) setShown(frames[k], static_cast<float>(k) == idleTimer);
        }),
        nullptr)));
}

// Each node flips its own state, so nodes that start out opposite take turns. The list holds plain
// pointers, and its nodes must live as long as the blink runs.
void CloseUpLayer::runVisibilityBlink(const std::vector<engine::Node*>& nodes, float interval) {
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(interval), engine::CallFunc::create([nodes] {
            for (engine::Node* node : nodes)
                if (node) node->setVisible(!node->isVisible());
        }),
        nullptr)));
}
