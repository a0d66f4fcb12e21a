/*
 * Shows progress as a percentage of a picture's width. The percentage and direction are only
 * stored; the filled part is worked out from them and the current size whenever getFillRect() is
 * called.
 */
#include "engine/LoadingBar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Picture.h"

namespace engine {

LoadingBar* LoadingBar::create() { return createAutoreleased<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& file, float percent) {
    LoadingBar* bar = create();
    if (!bar) return nullptr;
    bar->loadTexture(file);
    bar->setPercent(percent);
    return bar;
}

bool LoadingBar::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

std::string LoadingBar::describe() const {
    char percent[32];
    // %g drops trailing zeros, so 50 prints as 50 and 12.5 as 12.5.
    std::snprintf(percent, sizeof percent, "%g", static_cast<double>(_percent));
    return Widget::describe() + " percent=" + percent;
}

void LoadingBar::loadTexture(const std::string& file) { detail::showPicture(*this, file, _textureFile); }

void LoadingBar::setPercent(float percent) {
    // NaN would poison every later fill: it reads as empty.
    _percent = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
}

// In node space. At 25 percent of a 200 wide bar, 50 is filled: x is 0 for LEFT, and 200 - 50 =
// 150 otherwise, so the fill sits against the right edge.
Rect LoadingBar::getFillRect() const {
    const Size& size = getContentSize();
    const float filled = size.width * _percent / 100.0f;
    const float x = _direction == Direction::LEFT ? 0.0f : size.width - filled;
    return Rect(x, 0.0f, filled, size.height);
}

}  // namespace engine
