/*
 * Shared mechanics of the close-ups, built around the front panel: initCloseUp() stores it as
 * point 0, and root() and the lookups by name start from it, so it must run before them.
 * Selections come from ItemManager, finished steps are kept as conditions, and delayed work goes
 * through runAfter() or actions on the layer.
 */
#include "Room/CloseUpLayer.h"

#include <algorithm>

#include "Common/PlayScreen.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Widget.h"

// With item 7 selected, {3, 7} gives 7 and {3, 4} gives 0, the same answer as for no selection.
int CloseUpLayer::selectedItem(std::initializer_list<int> accepted) {
    const int selected = ItemManager::getCurrentItemType();
    if (selected == 0) return 0;
    return std::find(accepted.begin(), accepted.end(), selected) != accepted.end() ? selected : 0;
}

// Decide by the returned item: by then it is already removed, so asking selectedItem() afterwards
// is too late.
int CloseUpLayer::takeSelectedItem(std::initializer_list<int> accepted) {
    const int item = selectedItem(accepted);
    if (item != 0) ItemManager::removeItem(item);
    return item;
}

void CloseUpLayer::popViews(int views) {
    if (PlayScreen* scene = playScreen("CloseUpLayer::popViews")) scene->removeObjectLayer(views);
}

bool CloseUpLayer::initCloseUp(const std::string& layerName) {
    if (!ObjectLayer::init(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT))) return false;
    engine::Node* loaded = loadSceneFile(layerName);
    engine::Widget* panel = loaded ? findWidget(loaded, ObjectConstants::ObjectName::FRONT) : nullptr;
    if (!panel) {
        engine::log("%s: \"%s\" has no \"front\"; the view stays empty", getTypeName().c_str(), layerName.c_str());
        panel = engine::Widget::create();
        panel->setName(ObjectConstants::ObjectName::FRONT);
        panel->setContentSize(engine::Size(VIEW_WIDTH, VIEW_HEIGHT));
        // Either way the panel gets a parent, so root() works: it is the loaded root, or this
        // layer when no file was loaded.
        if (loaded)
            loaded->addChild(panel);
        else
            addChild(panel);
    }
    // front() reads point 0, so nothing may be pushed before this.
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

void CloseUpLayer::bindTap(engine::Widget* target, const std::function<void()>& action) {
    // A missing child arrives as null and is skipped, so corners can bind without checking.
    if (target) setWidgetEvent(target, action);
}

void CloseUpLayer::bindToggle(engine::Widget* target, const std::function<void()>& open,
                              const std::function<void()>& close) {
    // The state is read from the target's opacity at each tap, so open and close must change it or
    // the same branch runs again.
    bindTap(target, [target, open, close] {
        if (isOpaque(target))
            close();
        else
            open();
    });
}

void CloseUpLayer::bindPickUp(engine::Widget* widget, int first, int second) {
    setItemEvent(twin(first, second), widget);
}

bool CloseUpLayer::playOnce(bool solved, int shown, const std::function<void()>& reveal, float delay) {
    // A refresh during the delay finds `shown` done and returns false, so no second reveal is
    // queued. An empty reveal still completes the condition.
    if (!solved || done(shown)) return false;
    complete(shown);
    if (reveal) runAfter(delay, reveal);
    return true;
}

// Both times count from this call. Blocking for 0.5 s with a delay of 1 s would leave half a
// second of live input before the pop.
void CloseUpLayer::leaveAfter(float blockSeconds, float delay, int views) {
    GameManager::getInstance()->createTouchBlockLayer(blockSeconds);
    runAfter(delay, [views] { popViews(views); });
}

void CloseUpLayer::showBar(const engine::Node* parent, int number, int value, int pictures) const {
    engine::Widget* group = child(parent, Vantor::Common::to_string(number));
    if (group) showNumbered(group, value, pictures);
}

void CloseUpLayer::showNumbered(const engine::Node* group, int value, int pictures) const {
    // Every picture is set, so the previous value leaves no trace. With 4 pictures, value 3 shows
    // only "3", and 0 or 5 hides all four.
    for (int k = 1; k <= pictures; ++k) setShown(child(group, Vantor::Common::to_string(k)), k == value);
}

void CloseUpLayer::tintSwatch(const engine::Node* parent, const std::string& name,
                              const engine::Color3B& color) const {
    if (engine::Widget* swatch = child(parent, name)) swatch->setColor(color);
}

void CloseUpLayer::runVisibilityBlink(const std::vector<engine::Node*>& nodes, float interval) {
    // The list is copied but its nodes are not retained, so they must live as long as the blink.
    // Nodes that start in opposite states keep alternating.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(interval), engine::CallFunc::create([nodes] {
            for (engine::Node* node : nodes)
                if (node) node->setVisible(!node->isVisible());
        }),
        nullptr)));
}
