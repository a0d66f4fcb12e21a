/*
 * Builds the lock picture and turns finger movement into a list of dot tags. A dot's own touch
 * listener begins a trace; moves and the release then arrive as screen points. Two pieces of
 * shared state drive it: a dot whose touch is disabled counts as taken, and a trace point other
 * than (0, 0) means a trace is running. Success and error both put the trace point back to (0, 0),
 * so later moves and the release do nothing until a dot is touched again.
 */
#include "Phone/PassCodeDisplay.h"

#include <cmath>

#include "Common/ChildLookup.h"
#include "Common/DeviceLanguage.h"
#include "Common/Records.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Phone/AlartLabel.h"
#include "Room/ObjectLayer.h"
#include "engine/Actions.h"
#include "engine/EventDispatcher.h"
#include "engine/Text.h"
#include "engine/Widget.h"

namespace {

constexpr const char* RING = "ring";
constexpr const char* BAR = "bar";
// 180 divided by pi, since atan2 answers in radians and setRotation takes degrees.
constexpr float DEGREES_PER_RADIAN = 57.29578f;

const char* defaultMessage() {
    return Vantor::isJapaneseDevice() ? PassCodeDisplay::DEFAULT_MESSAGE_JP : PassCodeDisplay::DEFAULT_MESSAGE_EN;
}
const char* errorMessage() {
    return Vantor::isJapaneseDevice() ? PassCodeDisplay::ERROR_MESSAGE_JP : PassCodeDisplay::ERROR_MESSAGE_EN;
}

// The trace lives in the phone view's space; the play screen hands over screen
// points, and the views sit above the footer.
engine::Vec2 inView(const engine::Vec2& screen) { return engine::Vec2(screen.x, screen.y - ObjectLayer::FOOTER_HEIGHT); }

}  // namespace

const engine::Color3B PassCodeDisplay::RING_COLOR(0, 161, 255);
const engine::Color3B PassCodeDisplay::ERROR_COLOR(255, 0, 0);

PassCodeDisplay* PassCodeDisplay::create() { return engine::createAutoreleased<PassCodeDisplay>(); }

bool PassCodeDisplay::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    root = SceneFiles::load(this, LAYER_NAME);
    if (!root) {
        // The phone stays usable: an empty lock that nothing can solve is worse
        // than none, so it takes no touch either.
        root = engine::Node::create();
        if (engine::EventListenerTouchOneByOne* listener = getListener()) listener->setEnabled(false);
    }
    // The middle anchor makes the unlock's ScaleTo grow the picture from its centre rather than
    // from a corner.
    root->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    root->setPosition(engine::Vec2(ObjectLayer::VIEW_WIDTH / 2, ObjectLayer::VIEW_HEIGHT / 2));
    addChild(root);
    label = findChild<engine::Text>(root, "label");
    if (label) label->setString(defaultMessage());
    // Dots are stored in rising tag order, which getNextButton relies on to choose between two
    // near dots. A missing dot is skipped, and then the count cannot reach DOT_COUNT, so no
    // pattern is ever judged complete.
    for (int tag = 1; tag <= DOT_COUNT; ++tag) {
        auto* dot = findChildByTag(root, tag);
        if (!dot) continue;
        setupButton(dot);
        dots.pushBack(dot);
    }
    return true;
}

void PassCodeDisplay::update(float) {}

void PassCodeDisplay::setupButton(engine::Widget* dot) {
    dot->addTouchEventListener([this, dot](engine::Ref*, engine::Widget::TouchEventType type) {
        if (type == engine::Widget::TouchEventType::BEGAN) startTrace(dot);
    });
}

// Disabling the dot's touch is what takes it into the pattern, so the count is 1 from here on.
// Slot 0 is written directly; capture fills the later slots.
void PassCodeDisplay::startTrace(engine::Widget* dot) {
    dot->setTouchEnabled(false);
    if (engine::Node* ring = findChild<engine::Node>(dot, RING)) ring->runAction(engine::FadeIn::create(RING_FADE));
    for (engine::Widget* each : dots)
        if (engine::Node* bar = findChild<engine::Node>(each, BAR)) bar->setOpacity(255);
    currentDot = dot;
    // Any value but (0, 0) marks the trace active; the first move replaces it.
    tracePoint = dot->getPosition() + engine::Vec2(0, ObjectLayer::FOOTER_HEIGHT);
    patternTags[0] = dot->getTag();
}

// Empty because a trace begins in the dot's own listener, not from the screen point.
void PassCodeDisplay::touch(const engine::Vec2&) {}

// The loose bar is first stretched to the finger, then a near dot may be captured, which snaps
// that bar onto the dot. One call takes at most one dot. A finger 150 points from the current dot
// gives the bar a scale of 1.5.
void PassCodeDisplay::touchMoved(const engine::Vec2& point) {
    if (!isTracing() || !currentDot) return;
    tracePoint = inView(point);
    const engine::Vec2 from = currentDot->getPosition();
    if (engine::Node* bar = findChild<engine::Node>(currentDot, BAR)) {
        bar->setRotation(getAngle(from, tracePoint));
        bar->setScaleX(tracePoint.distance(from) * BAR_SCALE_PER_POINT);
    }
    if (engine::Widget* next = getNextButton()) capture(next);
    // Judged as soon as the ninth dot is taken, without waiting for the release. Either branch
    // zeroes the trace point, so the release that follows finds no trace and does not show a
    // second error.
    if (getPatternCount() == DOT_COUNT) {
        if (patternTags == PASSWORD || patternTags == PASSWORD_REVERS)
            unlock();
        else
            showErrorMessage();
    }
}

void PassCodeDisplay::touchEnded(const engine::Vec2&) {
    if (isTracing() && patternTags != PASSWORD && getPatternCount() > 0) showErrorMessage();
}

engine::Widget* PassCodeDisplay::getNextButton() const {
    for (engine::Widget* dot : dots)
        if (dot->isTouchEnabled() && dot->getPosition().distance(tracePoint) < CAPTURE_RADIUS) return dot;
    return nullptr;
}

void PassCodeDisplay::capture(engine::Widget* dot) {
    // Must come before getPatternCount below, which then includes this dot: the third dot gives a
    // count of 3 and goes into slot 2.
    dot->setTouchEnabled(false);
    // The bar belongs to the dot being left, so it is fixed in length and angle before currentDot
    // moves on.
    const engine::Vec2 from = currentDot->getPosition();
    if (engine::Node* bar = findChild<engine::Node>(currentDot, BAR)) {
        bar->setScaleX(from.distance(dot->getPosition()) * BAR_SCALE_PER_POINT);
        bar->setRotation(getAngle(from, dot->getPosition()));
    }
    if (engine::Node* ring = findChild<engine::Node>(dot, RING)) ring->runAction(engine::FadeIn::create(RING_FADE));
    currentDot = dot;
    const int count = getPatternCount();
    if (count >= 1 && count <= DOT_COUNT) patternTags[static_cast<size_t>(count - 1)] = dot->getTag();
}

// The count is read from the dots' touch flags instead of being kept in a variable, so enabling
// touch again on the dots is all it takes to reset it.
int PassCodeDisplay::getPatternCount() const {
    int count = 0;
    for (engine::Widget* dot : dots)
        if (!dot->isTouchEnabled()) ++count;
    return count;
}

// atan2 gives -180 to 180, so the angle starts between -360 and 0 and one added turn brings it
// into range. From (0, 0) toward (100, 0), v is (-100, 0), the degrees are 180, and -360 becomes
// 0. Toward (0, 100) the degrees are -90, and -90 becomes 270, which points up when turning
// clockwise.
float PassCodeDisplay::getAngle(const engine::Vec2& a, const engine::Vec2& b) {
    const engine::Vec2 v = a - b;
    const float degrees = std::atan2(v.y, v.x) * DEGREES_PER_RADIAN;
    float angle = -degrees - 180.0f;
    if (angle < 0) angle += 360.0f;
    return angle;
}

// The last dot taken has no next dot to reach, so its bar would otherwise stay stretched to where
// the finger was.
void PassCodeDisplay::collapseBar() {
    if (!currentDot) return;
    if (engine::Node* bar = findChild<engine::Node>(currentDot, BAR)) bar->setScaleX(BAR_SCALE_PER_POINT);
}

void PassCodeDisplay::unlock() {
    Records::complete(ProgressManager::PHONE_UNLOCKED);
    GameManager::getInstance()->beginIgnoringInteractionEvents(UNLOCK_BLOCK);
    collapseBar();
    // Ends the trace, so a release during the delay does not reach showErrorMessage.
    tracePoint = engine::Vec2(0, 0);
    root->runAction(engine::Sequence::create(
        engine::DelayTime::create(UNLOCK_DELAY),
        engine::Spawn::create(engine::ScaleTo::create(UNLOCK_SECONDS, UNLOCK_SCALE),
                              engine::FadeOut::create(UNLOCK_SECONDS), engine::CallFunc::create([this] {
                                  // Kept to the end of the step: this runs inside the lock's own action.
                                  retain();
                                  autorelease();
                                  removeFromParent();
                              }),
                              nullptr),
        nullptr));
}

void PassCodeDisplay::showErrorMessage() {
    // 1.6 s outlasts the 1.0 s wait plus the 0.5 s fade below, so a new trace does not start while
    // the rings and bars are still being reset.
    GameManager::getInstance()->beginIgnoringInteractionEvents(ERROR_BLOCK);
    patternTags.fill(0);
    tracePoint = engine::Vec2(0, 0);
    collapseBar();
    for (engine::Widget* dot : dots) {
        dot->setTouchEnabled(true);
        engine::Node* bar = findChild<engine::Node>(dot, BAR);
        engine::Node* ring = findChild<engine::Node>(dot, RING);
        if (bar)
            bar->runAction(engine::Sequence::create(engine::DelayTime::create(ERROR_WAIT),
                                                    engine::FadeOut::create(ERROR_FADE), nullptr));
        if (!ring) continue;
        ring->setColor(ERROR_COLOR);
        // At 1.5 s both pictures have faded out, so the colour, angle and length are put back
        // unseen. The bar returns to full opacity but only one point long; the ring stays
        // transparent until its dot is taken again.
        ring->runAction(engine::Sequence::create(
            engine::DelayTime::create(ERROR_WAIT), engine::FadeOut::create(ERROR_FADE),
            engine::CallFunc::create([ring, bar] {
                ring->setColor(RING_COLOR);
                if (!bar) return;
                bar->setRotation(0);
                bar->setScaleX(BAR_SCALE_PER_POINT);
                bar->setOpacity(255);
            }),
            nullptr));
    }
    if (!label) return;
    label->setString(errorMessage());
    AlartLabel::blink(label);
    RunAfter::on(label, ERROR_TEXT_SECONDS, [this] { label->setString(defaultMessage()); });
}

// Fades the picture only; the layer stays in its parent and the trace state is left as it is.
void PassCodeDisplay::close() { root->runAction(engine::FadeOut::create(CLOSE_FADE)); }
