/*
 * Sends touches to widgets in a running scene and records what their listeners hear. A recorder
 * bound to a widget collects touch events and counts clicks, so most tests come down to one tap
 * and a comparison. They cover where a widget is hit under its own and its parent's transform, how
 * a touch ends or is cancelled, which state blocks touches, and which of two overlapping widgets
 * wins. The last tests change or remove a widget from inside its own callback.
 */
#include "engine/Widget.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "WidgetFixture.h"
#include "engine/Button.h"
#include "engine/EventDispatcher.h"
#include "engine/ImageView.h"
#include "engine/ListView.h"
#include "engine/LoadingBar.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/TextField.h"

using engine::Button;
using engine::Node;
using engine::TouchInjector;
using engine::Vec2;
using engine::Widget;
using Type = engine::Widget::TouchEventType;

namespace {

// The listeners keep a pointer to this object, so it must stay in place and alive as long as
// touches can reach the widget.
struct Recorder {
    std::vector<Type> events;
    int clicks = 0;
    void bind(Widget* widget) {
        widget->addTouchEventListener([this](engine::Ref*, Type type) { events.push_back(type); });
        widget->addClickEventListener([this](engine::Ref*) { ++clicks; });
    }
};

// A touchable 100 x 50 panel centred on its position.
Widget* panel(const Vec2& at) {
    // A plain widget takes no touches until told to, so this has to be switched on here. At (300,
    // 300) the panel covers 250 to 350 by 275 to 325.
    Widget* widget = Widget::create();
    widget->setContentSize(engine::Size(100, 50));
    widget->setAnchorPoint(Vec2(0.5f, 0.5f));
    widget->setPosition(at);
    widget->setTouchEnabled(true);
    return widget;
}

class WidgetTest : public WidgetFixture {};

}  // namespace

TEST_F(WidgetTest, ClaimsTouchesInsideItsWorldBoundingBoxUnderTheFullTransform) {
    struct Case {
        const char* what;
        float parentScaleX, parentScaleY;
        Vec2 parentAt;
        float scaleX, scaleY, rotation;
        Vec2 touch;
        bool hit;
    };
    // Doubling in x makes the panel reach from 200 to 400, and the mirrored sign does not matter.
    // Turned by 90 degrees it covers 275 to 325 by 250 to 350. Turned by 45 its box reaches (50 +
    // 25) * 0.707 = 53 from the centre, so (350, 350) counts although the panel itself does not
    // cover it. Halved by the parent it covers 125 to 175 in x. Flipped from 1136 its centre is at
    // y = 836, so 850 hits.
    const Case cases[] = {
        {"plain, inside the right edge", 1, 1, {0, 0}, 1, 1, 0, {349, 300}, true},
        {"plain, past the right edge", 1, 1, {0, 0}, 1, 1, 0, {351, 300}, false},
        {"mirrored and doubled in x", 1, 1, {0, 0}, -2, 1, 0, {395, 300}, true},
        {"mirrored and doubled in x, past it", 1, 1, {0, 0}, -2, 1, 0, {405, 300}, false},
        {"turned a quarter: tall now", 1, 1, {0, 0}, 1, 1, 90, {300, 345}, true},
        {"turned a quarter: narrow now", 1, 1, {0, 0}, 1, 1, 90, {335, 300}, false},
        {"turned 45: the box's corner counts", 1, 1, {0, 0}, 1, 1, 45, {350, 350}, true},
        {"parent halves it", 0.5f, 0.5f, {0, 0}, 1, 1, 0, {170, 150}, true},
        {"parent halves it, past it", 0.5f, 0.5f, {0, 0}, 1, 1, 0, {180, 150}, false},
        {"parent flips y from the top", 1, -1, {0, 1136}, 1, 1, 0, {300, 850}, true},
        {"parent flips y: the unflipped place misses", 1, -1, {0, 1136}, 1, 1, 0, {300, 300}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = put(Node::create());
        parent->setScale(c.parentScaleX, c.parentScaleY);
        parent->setPosition(c.parentAt);
        Widget* widget = panel({300, 300});
        widget->setScale(c.scaleX, c.scaleY);
        widget->setRotation(c.rotation);
        parent->addChild(widget);
        Recorder recorder;
        recorder.bind(widget);

        tap(c.touch);
        EXPECT_EQ(recorder.clicks, c.hit ? 1 : 0);
        // Takes the widget out along with its parent, so it cannot catch the next case's touch and
        // call a recorder that is gone.
        parent->removeFromParent();
    }
}

TEST_F(WidgetTest, EndsOnlyWhenReleasedOverItselfAndCancelsOtherwise) {
    Widget* widget = put(panel({300, 300}));
    Recorder recorder;
    recorder.bind(widget);

    TouchInjector::began({300, 300});
    EXPECT_TRUE(widget->isHighlighted());
    // Leaving the widget ends the highlight but not the touch: the widget goes on hearing moves,
    // and the release outside then arrives as CANCELED without a click.
    TouchInjector::moved({500, 300});
    EXPECT_FALSE(widget->isHighlighted());
    TouchInjector::ended({500, 300});
    EXPECT_EQ(recorder.events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::CANCELED}));
    EXPECT_EQ(recorder.clicks, 0);

    // Empties the record in place, so the address held by the listeners stays valid. Binding again
    // replaces the earlier callbacks; otherwise events would be recorded twice.
    recorder = Recorder();
    recorder.bind(widget);
    TouchInjector::began({300, 300});
    TouchInjector::moved({500, 300});
    // Back over the widget before the release, so it counts as a click again. Where the finger
    // went in between does not matter.
    TouchInjector::moved({310, 300});
    TouchInjector::ended({310, 300});
    EXPECT_EQ(recorder.events, (std::vector<Type>{Type::BEGAN, Type::MOVED, Type::MOVED, Type::ENDED}));
    EXPECT_EQ(recorder.clicks, 1);
    EXPECT_EQ(widget->getTouchBeganPosition(), Vec2(300, 300));
    EXPECT_EQ(widget->getTouchEndPosition(), Vec2(310, 300));

    recorder = Recorder();
    recorder.bind(widget);
    TouchInjector::began({300, 300});
    TouchInjector::cancelled({300, 300});
    EXPECT_EQ(recorder.events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
    EXPECT_FALSE(widget->isHighlighted());
}

TEST_F(WidgetTest, HiddenWidgetsTakeNoTouchButTransparentOnesDo) {
    struct Case {
        const char* what;
        std::function<void(Node* parent, Widget* widget)> change;
        bool taken;
    };
    // Visibility, the parent's included, and the enabled flag decide whether a touch is taken.
    // Opacity and brightness change the look alone, so a fully transparent widget can serve as an
    // invisible touch area.
    const Case cases[] = {
        {"as it is", [](Node*, Widget*) {}, true},
        {"hidden", [](Node*, Widget* w) { w->setVisible(false); }, false},
        {"parent hidden", [](Node* p, Widget*) { p->setVisible(false); }, false},
        {"opacity 0", [](Node*, Widget* w) { w->setOpacity(0); }, true},
        {"parent at opacity 0", [](Node* p, Widget*) { p->setOpacity(0); }, true},
        {"disabled", [](Node*, Widget* w) { w->setEnabled(false); }, false},
        {"dark", [](Node*, Widget* w) { w->setBright(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Widget* parent = put(Widget::create());
        Widget* widget = panel({300, 300});
        parent->addChild(widget);
        c.change(parent, widget);
        Recorder recorder;
        recorder.bind(widget);
        tap({300, 300});
        EXPECT_EQ(recorder.clicks, c.taken ? 1 : 0);
        parent->removeFromParent();
    }
}

TEST_F(WidgetTest, BindingACallbackLeavesTouchEnabledAsItWas) {
    struct Case {
        const char* what;
        std::function<Widget*()> make;
        bool touchable;
    };
    // The plain display widgets start untouchable, while button, slider and text field start
    // touchable.
    const Case cases[] = {
        {"Widget", [] { return Widget::create(); }, false},
        {"ImageView", [] { return engine::ImageView::create(); }, false},
        {"Text", [] { return engine::Text::create(); }, false},
        {"LoadingBar", [] { return engine::LoadingBar::create(); }, false},
        {"ListView", [] { return engine::ListView::create(); }, false},
        {"Button", [] { return Button::create(); }, true},
        {"Slider", [] { return engine::Slider::create(); }, true},
        {"TextField", [] { return engine::TextField::create(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Widget* widget = c.make();
        EXPECT_EQ(widget->isTouchEnabled(), c.touchable);
        Recorder recorder;
        recorder.bind(widget);
        EXPECT_EQ(widget->isTouchEnabled(), c.touchable);
        // Tries the opposite setting as well, so binding is shown neither to switch touches on nor
        // to switch them off.
        widget->setTouchEnabled(!c.touchable);
        recorder.bind(widget);
        EXPECT_EQ(widget->isTouchEnabled(), !c.touchable);
    }

    // An untouchable button stays deaf however often it is bound.
    Button* button = put(Button::create());
    button->setContentSize(engine::Size(100, 50));
    button->setPosition(300, 300);
    button->setTouchEnabled(false);
    Recorder recorder;
    recorder.bind(button);
    tap({300, 300});
    EXPECT_EQ(recorder.clicks, 0);
}

TEST_F(WidgetTest, TheWidgetDrawnOnTopTakesTheTouch) {
    struct Case {
        const char* what;
        int lowerZ, upperZ;
        bool upperSwallows;
        int lowerClicks, upperClicks;
    };
    // The tap lies on both buttons, as the last case shows by giving each a click. Higher z is
    // asked first, and with equal z the one added later. The first to take the touch keeps it from
    // the other unless it does not swallow.
    const Case cases[] = {
        {"added later, same z", 0, 0, true, 0, 1},
        {"higher z wins though added first", 5, 1, true, 1, 0},
        {"a top one that does not swallow lets the other have it too", 0, 0, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Button* lower = put(Button::create("button.png"), c.lowerZ);
        lower->setPosition(300, 300);
        Button* upper = put(Button::create("button.png"), c.upperZ);
        upper->setPosition(320, 310);
        upper->setSwallowTouches(c.upperSwallows);
        Recorder lowerRecorder, upperRecorder;
        lowerRecorder.bind(lower);
        upperRecorder.bind(upper);

        tap({310, 305});
        EXPECT_EQ(lowerRecorder.clicks, c.lowerClicks);
        EXPECT_EQ(upperRecorder.clicks, c.upperClicks);
        lower->removeFromParent();
        upper->removeFromParent();
    }
}

TEST_F(WidgetTest, MadeUntouchableInItsOwnBeganItHearsNoMoreOfThatTouch) {
    Widget* widget = put(panel({300, 300}));
    std::vector<Type> events;
    widget->addTouchEventListener([&](engine::Ref*, Type type) {
        events.push_back(type);
        // Switching touches off here drops the touch already under way: neither ENDED nor CANCELED
        // follows, and the highlight is cleared as well.
        if (type == Type::BEGAN) widget->setTouchEnabled(false);
    });
    tap({300, 300});
    EXPECT_EQ(events, std::vector<Type>{Type::BEGAN});
    EXPECT_FALSE(widget->isHighlighted());
    widget->setTouchEnabled(true);
    // The listener is still bound and switches touches off again, so the second tap adds one more
    // BEGAN and nothing else.
    tap({300, 300});
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::BEGAN}));
}

TEST_F(WidgetTest, ATapMayRemoveItsOwnWidget) {
    Widget* widget = put(panel({300, 300}));
    int clicks = 0;
    widget->addTouchEventListener([&](engine::Ref* sender, Type type) {
        // Removes the widget while its touch is still being handled. The click comes after ENDED
        // and must still be delivered.
        if (type == Type::ENDED) static_cast<Widget*>(sender)->removeFromParent();
    });
    widget->addClickEventListener([&](engine::Ref*) { ++clicks; });
    tap({300, 300});
    // Drains the autorelease pool, so a reference left behind by the touch handling would have to
    // survive the widget's release here.
    director()->step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, PassesItsOpacityOnToItsChildren) {
    Widget* widget = put(panel({300, 300}));
    Node* child = Node::create();
    widget->addChild(child);
    widget->setOpacity(128);
    // The child's own opacity was not touched, so it shows the parent's value unchanged.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
}
