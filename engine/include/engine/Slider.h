#pragma once
// A horizontal slider holding a whole percentage, 0 to 100. The bar picture
// gives the content size; the thumb sits at percent / 100 of the width, halfway
// up. A touch that begins on the bar or on the thumb is taken: the value follows
// the finger (rounded to the nearest whole percent, held within 0..100) from the
// first contact on, and each change raises ON_PERCENTAGE_CHANGED before the
// widget's own BEGAN or MOVED event. Values set by code raise nothing.
#include <functional>
#include <string>

#include "engine/Widget.h"

namespace engine {

class Slider : public Widget {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using EventCallback = std::function<void(Ref*, EventType)>;

    static Slider* create();
    static Slider* create(const std::string& bar, const std::string& thumb);
    bool init() override;
    std::string describe() const override;

    // Missing pictures are logged with their names and left empty.
    void loadBarTexture(const std::string& file);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "");
    void loadProgressBarTexture(const std::string& file);
    const std::string& getBarFile() const { return _barFile; }
    const std::string& getThumbFile() const { return _thumbFile; }
    const std::string& getProgressBarFile() const { return _progressFile; }

    // Held within 0..100.
    void setPercent(int percent);
    int getPercent() const { return _percent; }

    // Replaces the callback bound before; null unbinds.
    void addEventListener(const EventCallback& callback) { _eventCallback = callback; }

    // The thumb's centre, in the slider's own space.
    Vec2 getThumbPosition() const;
    bool hitsWorldPoint(const Vec2& worldPoint) const override;

protected:
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void releaseUpEvent() override;
    void cancelUpEvent() override;

private:
    void followFinger(const Vec2& worldPoint);
    void raise(EventType type);

    std::string _barFile;
    std::string _thumbFile;
    std::string _progressFile;
    Size _thumbSize;
    int _percent = 0;
    EventCallback _eventCallback;
};

}  // namespace engine
