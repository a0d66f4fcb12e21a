/*
 * Turns the horizontal position of a finger into a whole percentage from 0 to 100 and reports it
 * through events. A touch raises ON_SLIDEBALL_DOWN, moves the thumb through followFinger(), and is
 * then handed to Widget, which handles the press state and the general touch callbacks. On release
 * or cancel the Widget callbacks run first and the slider's event follows. setPercent() changes
 * the value without an event.
 */
#include "engine/Slider.h"

#include <algorithm>
#include <cmath>

#include "Picture.h"
#include "engine/Touch.h"

namespace engine {

Slider* Slider::create() { return createAutoreleased<Slider>(); }

Slider* Slider::create(const std::string& bar, const std::string& thumb) {
    Slider* slider = create();
    if (!slider) return nullptr;
    slider->loadBarTexture(bar);
    slider->loadSlidBallTextures(thumb);
    return slider;
}

bool Slider::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

std::string Slider::describe() const { return Widget::describe() + " percent=" + std::to_string(_percent); }

void Slider::loadBarTexture(const std::string& file) { detail::showPicture(*this, file, _barFile); }

void Slider::loadSlidBallTextures(const std::string& normal, const std::string&, const std::string&) {
    // One thumb is enough headless: its size is all a touch needs.
    Size size;
    const bool loaded = detail::loadPictureSize(normal, *this, &size);
    _thumbFile = loaded ? normal : "";
    _thumbSize = loaded ? size : Size();
}

void Slider::loadProgressBarTexture(const std::string& file) { _progressFile = detail::checkedPicture(file, *this); }

void Slider::setPercent(int percent) { _percent = std::clamp(percent, 0, 100); }

// The centre of the thumb in node space: 25 percent on a 200 x 20 bar gives (50, 10).
Vec2 Slider::getThumbPosition() const {
    const Size& size = getContentSize();
    return Vec2(size.width * static_cast<float>(_percent) / 100.0f, size.height / 2.0f);
}

// The thumb may stick out of the bar and must still be grabbable there. A 40 high thumb on a 20
// high bar covers y from -10 to 30; that rectangle is taken to world space before the test.
bool Slider::hitsWorldPoint(const Vec2& worldPoint) const {
    if (Widget::hitsWorldPoint(worldPoint)) return true;
    const Vec2 centre = getThumbPosition();
    const Rect thumb(centre.x - _thumbSize.width / 2, centre.y - _thumbSize.height / 2, _thumbSize.width, _thumbSize.height);
    return getNodeToWorldTransform().applyToRect(thumb).containsPoint(worldPoint);
}

void Slider::followFinger(const Vec2& worldPoint) {
    const float width = getContentSize().width;
    // Without a width there is nothing to divide by, and the percentage stays as it is.
    if (width <= 0.0f) return;
    const float x = convertToNodeSpace(worldPoint).x;
    // A finger beyond an end counts as that end: on a 200 wide bar x = 260 gives 130, clamped to
    // 100.
    const float percent = std::clamp(x / width * 100.0f, 0.0f, 100.0f);
    const int whole = static_cast<int>(std::lround(percent));
    // Small moves within the same whole percent raise no event. The new value is stored before the
    // event, so a callback reads it.
    if (whole == _percent) return;
    _percent = whole;
    raise(EventType::ON_PERCENTAGE_CHANGED);
}

void Slider::raise(EventType type) {
    if (EventCallback callback = _eventCallback) callback(this, type);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
    // The same tests as in Widget::onTouchBegan(), made here first because the events below go out
    // before the base is called.
    if (!isTouchEnabled() || !isEnabled() || !isVisibleInTree() || !hitsWorldPoint(touch->getLocation())) return false;
    raise(EventType::ON_SLIDEBALL_DOWN);
    followFinger(touch->getLocation());
    return Widget::onTouchBegan(touch, event);
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
    followFinger(touch->getLocation());
    Widget::onTouchMoved(touch, event);
}

void Slider::releaseUpEvent() {
    Widget::releaseUpEvent();
    raise(EventType::ON_SLIDEBALL_UP);
}

void Slider::cancelUpEvent() {
    Widget::cancelUpEvent();
    raise(EventType::ON_SLIDEBALL_CANCEL);
}

}  // namespace engine
