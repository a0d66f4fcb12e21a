/*
 * Gives views their shared behaviour, with "points" as the panels and currentPoint as the index
 * that sliding and opening work from. A subclass fills points and binds its pick-ups; taps then
 * run short actions on the widgets while touchBlock or the game manager holds input back, so a
 * second tap can't start the same change twice. Record changes sit in callbacks at the end of
 * those actions, after the fade. idleTimer is shared between the frame blink, which counts with
 * it, and close, which pushes it far below zero. Deeper views and bonus animals go through the
 * running play screen, and nothing is pushed or counted without one.
 */
#include "Room/ObjectLayer.h"

#include "Common/Common.h"
#include "Common/DeviceLanguage.h"
#include "Common/FrameLayer.h"
#include "Common/Item.h"
#include "Common/PlayScreen.h"
#include "Common/SceneFiles.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Widget.h"

namespace {

// Screen locations into the view, which sits above the footer.
engine::Vec2 inView(const engine::Vec2& screen) {
    // A touch at screen (100, 500) becomes (100, 300) in the view; one inside the footer gets a
    // negative y.
    return engine::Vec2(screen.x, screen.y - ObjectLayer::FOOTER_HEIGHT);
}

constexpr float PICK_UP_FADE = 0.2f;
constexpr float OPEN_DURATION = 0.1f;
constexpr float DUMMY_SCALE = 1.25f;
constexpr int MAX_ACTIONS = 10;
// Added to the step number, so "action_1" gets z-order 100 and "action_10" gets 109, later steps
// lying over earlier ones.
constexpr int ACTION_Z_BASE = 99;
constexpr float ACTION_INTERVAL = 2.0f;
constexpr float ACTION_FADE = 1.0f;

}  // namespace

PlayScreen* ObjectLayer::playScreen(const char* caller) { return PlayScreen::running(caller); }

void ObjectLayer::setShown(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void ObjectLayer::setOpaque(engine::Node* node, bool opaque) {
    if (node) node->setOpacity(opaque ? 255 : 0);
}

void ObjectLayer::setTouchable(engine::Widget* widget, bool touchable) {
    if (widget) widget->setTouchEnabled(touchable);
}

// Any opacity above 0 counts, so a node halfway through a fade is already opaque; null reads as
// not opaque.
bool ObjectLayer::isOpaque(const engine::Node* node) { return node && node->getOpacity() != 0; }

// A frame number outside the list matches nothing and hides every frame.
void ObjectLayer::showFrame(const std::vector<engine::Node*>& frames, int frame) {
    for (size_t k = 0; k < frames.size(); ++k) setShown(frames[k], static_cast<int>(k) == frame);
}

// The counter belongs to the view, so two blinks on one view would move each other's frames. The
// repeated step keeps this view and the plain frame pointers, so the runner must not go on running
// it after they are gone.
void ObjectLayer::runFrameBlink(const std::vector<engine::Node*>& frames, float interval, engine::Node* runner) {
    if (frames.empty()) return;
    idleTimer = 0;
    const float last = static_cast<float>(frames.size() - 1);
    (runner ? runner : this)
        ->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(interval), engine::CallFunc::create([this, frames, last] {
                // With three frames last is 2 and the counter runs 1, 2, 0, 1. A single frame
                // stays at 0 and is shown again at each step.
                idleTimer = idleTimer >= last ? 0.0f : idleTimer + 1.0f;
                showFrame(frames, static_cast<int>(idleTimer));
            }),
            nullptr)));
}

ObjectLayer* ObjectLayer::create(const engine::Rect& rect) { return engine::createAutoreleased<ObjectLayer>(rect); }

bool ObjectLayer::init(const engine::Rect& rect) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    GameManager::isTouch = true;
    setPosition(rect.origin);
    setContentSize(rect.size);
    GameManager::isTouch = false;
    return true;
}

void ObjectLayer::show() {}

void ObjectLayer::touch(const engine::Vec2& point) { touchPoint = inView(point); }

void ObjectLayer::touchMoved(const engine::Vec2& point) { touchPoint = inView(point); }

void ObjectLayer::touchEnded(const engine::Vec2& point) { touchPoint = inView(point); }

// The bounds check lets open and runActions ask for a point in a view that has none and handle the
// null themselves.
engine::Widget* ObjectLayer::pointAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= points.size()) return nullptr;
    return points.at(static_cast<size_t>(index));
}

engine::Node* ObjectLayer::loadSceneFile(const std::string& fileName) {
    engine::Node* root = SceneFiles::load(this, fileName);
    if (root) addChild(root);
    return root;
}

engine::Widget* ObjectLayer::findWidget(const engine::Node* parent, const std::string& name) const {
    return findChild(parent, name);
}

// Any direction other than PREVIOUS counts as next. Both panels move by the same distance with the
// same duration and easing, so they travel edge to edge.
void ObjectLayer::switchThePoint(int direction) {
    const int count = static_cast<int>(points.size());
    if (count == 0) {
        engine::log("ObjectLayer::switchThePoint: the view has no points");
        return;
    }
    // Held for exactly the slide's length, because another slide begun midway would place and move
    // panels that are still in motion.
    touchBlock(moveDuration);
    const float width = engine::Director::getInstance()->getWinSize().width;
    const bool previous = direction == PREVIOUS;
    const float dx = previous ? width : -width;
    // Adding count before the modulo keeps the index from going negative: with 4 points, previous
    // from 0 gives (0 + 4 - 1) % 4 = 3, and next from 3 gives 0.
    const int next = previous ? (currentPoint + count - 1) % count : (currentPoint + 1) % count;

    engine::Widget* incoming = pointAt(next);
    incoming->setVisible(true);
    // Starts one screen width off on the side it enters from, so the move by dx brings it to x 0.
    incoming->setPositionX(previous ? -width : width);
    incoming->runAction(engine::EaseInOut::create(engine::MoveBy::create(moveDuration, engine::Vec2(dx, 0)), 2.0f));

    engine::Widget* outgoing = pointAt(currentPoint);
    outgoing->runAction(engine::Sequence::create(
        engine::EaseInOut::create(engine::MoveBy::create(moveDuration, engine::Vec2(dx, 0)), 2.0f),
        engine::CallFunc::create([this] {
            // Runs when the slide is over and reads currentPoint at that moment. By then it holds
            // the new index, so the panel that came in stays visible and the rest are hidden.
            for (size_t i = 0; i < points.size(); ++i) points.at(i)->setVisible(static_cast<int>(i) == currentPoint);
        }),
        nullptr));
    currentPoint = next;
}

void ObjectLayer::loadLayer() {
    engine::log("test");
    PlayScreen* scene = PlayScreen::running();
    if (!scene) return;
    if (engine::ParticleSystem* particle = scene->getParticle(0)) {
        particle->setScale(1.9f, 0.8f);
        particle->setPositionY(668.0f);
    }
}

void ObjectLayer::close(const std::function<void()>& callback) {
    GameManager::isTouch = true;
    // A blink that is still running counts on from -1000, which matches no frame, so its next
    // steps hide all its frames instead of showing one.
    idleTimer = -1000.0f;
    GameManager::isTouch = false;
    // Kept last: the callback removes the view, so no member should be touched after it.
    if (callback) callback();
}

void ObjectLayer::showNextLayer(ObjectLayer* view) {
    if (!view) {
        engine::log("ObjectLayer::showNextLayer: no view to open");
        return;
    }
    if (PlayScreen* scene = playScreen("ObjectLayer::showNextLayer")) scene->addObjectLayer(view);
}

void ObjectLayer::setItemEvent(int item, engine::Widget* widget) {
    setItemEvent(item, widget, 0, [] {});
}

// Sets the widget's visibility once, from the record as it is now, and leaves the rest to the tap.
// An item without a record keeps its widget hidden.
void ObjectLayer::setItemEvent(int item, engine::Widget* widget, int requiredItem,
                               const std::function<void()>& callback) {
    if (!widget) {
        engine::log("ObjectLayer::setItemEvent: no widget for item %d", item);
        return;
    }
    Item* record = ItemManager::getInstance()->getItem(item);
    widget->setVisible(record && !record->isGet());
    setWidgetEvent(widget, [this, item, widget, requiredItem, callback] {
        ItemManager* items = ItemManager::getInstance();
        // Comes before the touch block, so a tap with the wrong item selected has no effect at
        // all.
        if (requiredItem != 0 && items->getCurrentItemType() != requiredItem) return;
        touchBlock(PICK_UP_FADE);
        // The limit is checked just for plain pick-ups; one that needs a selected item goes ahead
        // even with six held. When the limit stops a tap, the widget stays touchable and can be
        // tapped again later.
        if (requiredItem == 0 && items->getCurrentItemCount() == MAX_ITEM_COUNT) {
            const char* text =
                Vantor::isJapaneseDevice() ? MessageConstants::FrameLayer::ITEM_MAX : MessageConstants::FrameLayer::EN_ITEM_MAX;
            if (FrameLayer* box = FrameLayer::createWithText(1, text, FrameLayer::fileName::WARNING)) box->show();
            return;
        }
        // Switched off before the fade starts, so the item can't be added twice. The callback then
        // runs while the item is still not recorded as got, and addItem follows it.
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create(
            engine::FadeOut::create(PICK_UP_FADE), engine::CallFunc::create([callback] {
                if (callback) callback();
            }),
            engine::CallFunc::create([item] { ItemManager::getInstance()->addItem(item); }), nullptr));
    });
}

// Works like setItemEvent, but the animal goes to the play screen's bonus counter, so the limit on
// held items is not checked.
void ObjectLayer::setBonusGameItem(int location, engine::Widget* widget) {
    if (!widget) {
        engine::log("ObjectLayer::setBonusGameItem: no widget for bonus animal %d", location);
        return;
    }
    Item* record = Item::createWithId(Vantor::Common::to_string(location));
    widget->setVisible(record && !record->isGet() && isSecondPlaythrough());
    setWidgetEvent(widget, [this, location, widget] {
        touchBlock(PICK_UP_FADE);
        widget->setTouchEnabled(false);
        widget->runAction(engine::Sequence::create(
            engine::FadeOut::create(PICK_UP_FADE), engine::CallFunc::create([location] {
                if (PlayScreen* scene = playScreen("ObjectLayer::setBonusGameItem"))
                    scene->addBonusAnimal(location, "ObjectLayer::setBonusGameItem");
            }),
            engine::CallFunc::create([widget] { widget->stopAllActions(); }), nullptr));
    });
}

// Overlapping calls each lay a blocker, so touches come back when the last one has gone: blocks of
// 0.1 s and 0.2 s started together hold for 0.2 s.
void ObjectLayer::touchBlock(float seconds) {
    BaseLayer* blocker = GameManager::layBlocker(engine::Color4B(0, 0, 0, 0), "ObjectLayer::touchBlock");
    if (!blocker) return;
    // On the blocker itself: a view that leaves meanwhile must not leave it behind.
    blocker->runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create(), nullptr));
}

ObjectLayer* ObjectLayer::buildDummyObjectLayer(const std::string& pictureName) {
    ObjectLayer* view = create(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT));
    if (!view) return nullptr;
    engine::ImageView* picture = engine::ImageView::create(pictureName);
    picture->setTouchEnabled(true);
    // With the anchor in the lower left corner the picture scales up from the view's origin and
    // not around its own centre.
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setScale(DUMMY_SCALE);
    view->addChild(picture);
    // Being point 0 is what lets open find the picture through currentPoint.
    view->points.pushBack(picture);
    return view;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& pictureName) {
    ObjectLayer* view = buildDummyObjectLayer(pictureName);
    if (view) view->show();
    return view;
}

ObjectLayer* ObjectLayer::createDummyObjectLayer(const std::string& pictureName, engine::Widget* fromWidget) {
    if (!fromWidget) {
        engine::log("ObjectLayer::createDummyObjectLayer: no widget to open \"%s\" from", pictureName.c_str());
        return createDummyObjectLayer(pictureName);
    }
    ObjectLayer* view = buildDummyObjectLayer(pictureName);
    if (view) view->open(fromWidget->getPosition());
    return view;
}

void ObjectLayer::open(const engine::Vec2& fromPosition) {
    touchBlock(OPEN_DURATION);
    engine::Widget* point = pointAt(currentPoint);
    if (!point) {
        engine::log("ObjectLayer::open: the view has no points");
        return;
    }
    // The anchor moves to the middle first, so the point grows around fromPosition and ends
    // centred on (320, 368).
    point->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    point->setScale(0.01f);
    point->setPosition(fromPosition);
    point->runAction(engine::Spawn::create(
        engine::ScaleTo::create(OPEN_DURATION, 1.0f),
        engine::MoveTo::create(OPEN_DURATION, engine::Vec2(VIEW_WIDTH / 2, VIEW_HEIGHT / 2)), nullptr));
}

// With three steps and a delay of 0.5, the fades start at 0.5, 2.5 and 4.5 s and the last one ends
// at 5.5 s. The total is 6 + 0.5 + 1 + 0.5 = 8 s, so the closing fade runs from 7 to 8 s and input
// returns as it ends.
void ObjectLayer::runActions(float delay, bool hideAtEnd) {
    engine::Widget* point = pointAt(0);
    engine::Vector<engine::Node*> steps;
    if (point) {
        for (int n = 1; n <= MAX_ACTIONS; ++n) {
            const std::string name = ObjectConstants::ObjectName::ACTION_ + Vantor::Common::to_string(n);
            engine::Node* step = point->getChildByName(name);
            // The names must run without a gap: if "action_2" is missing, "action_3" is never
            // reached.
            if (!step) break;
            steps.pushBack(step);
            step->setLocalZOrder(n + ACTION_Z_BASE);
            step->runAction(
                engine::Sequence::create(engine::DelayTime::create(ACTION_INTERVAL * static_cast<float>(n - 1) + delay),
                                         engine::FadeIn::create(ACTION_FADE), nullptr));
            step->setVisible(true);
            step->setOpacity(0);
        }
    } else {
        engine::log("ObjectLayer::runActions: the view has no points");
    }
    // With no steps this is still twice the delay plus 1 s, and input is ignored for that long.
    const float total = ACTION_INTERVAL * static_cast<float>(steps.size()) + delay + ACTION_FADE + delay;
    GameManager::getInstance()->beginIgnoringInteractionEvents(total);
    // Fading to 255 leaves steps that are already fully shown as they are.
    const uint8_t target = hideAtEnd ? 0 : 255;
    runAfter(total - ACTION_FADE, [steps, target] {
        for (engine::Node* step : steps) step->runAction(engine::FadeTo::create(ACTION_FADE, target));
    });
}
