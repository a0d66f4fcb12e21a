/*
 * Drags a slider with injected touches and compares what its two listeners hear with its percent.
 * The fixture puts one bar at a known place, so a touch's x converts straight to a percent: (x -
 * 220) / 200. The drag tests rely on the percent being updated before the touch listener runs,
 * which lets that listener read or overwrite the new value. The other tests cover where a touch is
 * accepted and how values set from code are clamped.
 */
#include "engine/Slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/EventDispatcher.h"

using engine::Slider;
using engine::TouchInjector;
using engine::Vec2;
using SliderEvent = engine::Slider::EventType;
using TouchType = engine::Widget::TouchEventType;

namespace {

class SliderTest : public WidgetFixture {
protected:
    // 200 x 20 bar from x = 220 to 420 at y = 500, thumb 20 x 30.
    Slider* makeSlider() {
        Slider* slider = put(Slider::create("bar.png", "thumb.png"));
        slider->setPosition(320, 500);
        return slider;
    }
};

}  // namespace

TEST_F(SliderTest, DraggingTheThumbChangesThePercentAndSaysSoBeforeTheMove) {
    Slider* slider = makeSlider();
    std::vector<std::string> heard;
    slider->addEventListener([&](engine::Ref*, SliderEvent type) {
        if (type == SliderEvent::ON_PERCENTAGE_CHANGED) heard.push_back("percent " + std::to_string(slider->getPercent()));
    });
    slider->addTouchEventListener([&](engine::Ref*, TouchType type) {
        if (type == TouchType::MOVED) heard.push_back("moved at " + std::to_string(slider->getPercent()));
    });

    // The touch begins at the left end, where the percent is already 0, so no percent line is
    // heard. 334 gives 114 / 200 = 57; 334.4 gives 57.2, still 57, so that move is reported
    // without a percent change. 900 lies past the right end and is held to 100.
    TouchInjector::began({220, 500});
    TouchInjector::moved({334, 500});
    TouchInjector::moved({334.4f, 500});
    TouchInjector::moved({900, 500});
    TouchInjector::ended({900, 500});
    EXPECT_EQ(heard, (std::vector<std::string>{"percent 57", "moved at 57", "moved at 57", "percent 100", "moved at 100"}));
    EXPECT_EQ(slider->getPercent(), 100);

    TouchInjector::began({420, 500});
    TouchInjector::moved({100, 500});
    TouchInjector::ended({100, 500});
    EXPECT_EQ(slider->getPercent(), 0);
}

TEST_F(SliderTest, ATouchCallbackCanSnapTheValueWhileItIsDragged) {
    Slider* slider = makeSlider();
    // The sound settings' way: steps of ten, applied on each move.
    slider->addTouchEventListener([slider](engine::Ref*, TouchType type) {
        // Integer division drops the units: 57 / 10 * 10 is 50. The release at the same x must not
        // work out 57 again.
        if (type == TouchType::MOVED) slider->setPercent(slider->getPercent() / 10 * 10);
    });
    TouchInjector::began({220, 500});
    TouchInjector::moved({334, 500});
    TouchInjector::ended({334, 500});
    EXPECT_EQ(slider->getPercent(), 50);
}

TEST_F(SliderTest, TakesTouchesOnTheBarAndOnTheThumbOnly) {
    struct Case {
        const char* what;
        int percent;
        Vec2 touch;
        bool taken;
    };
    // At 30 percent the thumb is centred on x = 280 and covers 270 to 290 by 485 to 515, while the
    // bar ends at y = 510. So y = 513 hits at x = 280 and misses at x = 380.
    const Case cases[] = {
        {"on the bar", 0, {400, 505}, true},
        {"on the thumb above the bar", 30, {280, 513}, true},
        {"above the bar away from the thumb", 30, {380, 513}, false},
        {"left of the bar", 30, {200, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Slider* slider = makeSlider();
        slider->setPercent(c.percent);
        int downs = 0;
        slider->addEventListener([&](engine::Ref*, SliderEvent type) { downs += type == SliderEvent::ON_SLIDEBALL_DOWN; });
        TouchInjector::began(c.touch);
        TouchInjector::ended(c.touch);
        EXPECT_EQ(downs, c.taken ? 1 : 0);
        // Each case builds its own slider at the same place, so the old one has to leave before
        // the next touch.
        slider->removeFromParent();
    }
}

TEST_F(SliderTest, ValuesSetByCodeAreHeldWithinRangeAndRaiseNothing) {
    Slider* slider = makeSlider();
    int events = 0;
    slider->addEventListener([&](engine::Ref*, SliderEvent) { ++events; });
    slider->setPercent(150);
    EXPECT_EQ(slider->getPercent(), 100);
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(events, 0);
}
