#pragma once
// The phone's nine-dot unlock screen. A trace starts on a dot; the line follows
// the finger from the last dot, and every dot the finger passes near joins the
// pattern (the lowest tag first when several do). Nine dots in the accepted order
// complete condition 2007 and the lock goes for good; any other nine, or a
// release before the ninth, show the error and reset the dots.
#include <array>

#include "Common/BaseLayer.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {
class Node;
class Text;
class Widget;
}  // namespace engine

class PassCodeDisplay : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "PassCodeDisplay.csb";
    static constexpr int DOT_COUNT = 9;
    // Dot tags, one digit per dot from the first to the last.
    static constexpr std::array<int, DOT_COUNT> PASSWORD = {5, 8, 2, 9, 3, 1, 7, 6, 4};
    static constexpr std::array<int, DOT_COUNT> PASSWORD_REVERS = {5, 8, 2, 9, 3, 1, 7, 6, 4};

    static constexpr const char* DEFAULT_MESSAGE_JP = "パターンを指でなぞってください";
    static constexpr const char* DEFAULT_MESSAGE_EN = "Trace the pattern using your finger.";
    static constexpr const char* ERROR_MESSAGE_JP = "パターンが一致しません";
    static constexpr const char* ERROR_MESSAGE_EN = "not matched.";

    // A dot joins the pattern when the finger comes closer than this.
    static constexpr float CAPTURE_RADIUS = 70.0f;
    // The bar picture is 100 points long at scale 1; collapsed it is a point.
    static constexpr float BAR_SCALE_PER_POINT = 0.01f;
    static constexpr float RING_FADE = 0.2f;
    static constexpr float UNLOCK_BLOCK = 1.0f;
    static constexpr float UNLOCK_DELAY = 0.5f;
    static constexpr float UNLOCK_SECONDS = 0.5f;
    static constexpr float UNLOCK_SCALE = 1.2f;
    static constexpr float ERROR_BLOCK = 1.6f;
    static constexpr float ERROR_WAIT = 1.0f;
    static constexpr float ERROR_FADE = 0.5f;
    static constexpr float ERROR_TEXT_SECONDS = 1.0f;
    static constexpr float CLOSE_FADE = 0.2f;
    static const engine::Color3B RING_COLOR;
    static const engine::Color3B ERROR_COLOR;

    // Null when init fails.
    static PassCodeDisplay* create();
    using BaseLayer::init;
    bool init() override;
    void update(float dt) override;

    // Screen points from the play screen through the phone.
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;

    // The phone closes with the lock unsolved: the picture fades out.
    void close();

    // The clockwise rotation in degrees (0 to 360) that turns a bar at `a` toward `b`.
    static float getAngle(const engine::Vec2& a, const engine::Vec2& b);
    // Dots taken into the pattern (no longer taking touches).
    int getPatternCount() const;

    const std::array<int, DOT_COUNT>& getPatternTags() const { return patternTags; }
    const engine::Vector<engine::Widget*>& getDots() const { return dots; }
    engine::Node* getRoot() const { return root; }
    engine::Text* getLabel() const { return label; }
    const engine::Vec2& getTracePoint() const { return tracePoint; }

private:
    void setupButton(engine::Widget* dot);
    void startTrace(engine::Widget* dot);
    // The first dot in tag order still free and within the capture radius of the finger.
    engine::Widget* getNextButton() const;
    void capture(engine::Widget* dot);
    void unlock();
    void showErrorMessage();
    void collapseBar();
    bool isTracing() const { return tracePoint != engine::Vec2(0, 0); }

    std::array<int, DOT_COUNT> patternTags{};
    engine::Vector<engine::Widget*> dots;
    engine::Node* root = nullptr;
    engine::Widget* currentDot = nullptr;
    engine::Text* label = nullptr;
    engine::Vec2 tracePoint;
};
