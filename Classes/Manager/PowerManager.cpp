/*
 * Turns a drag into a throw. touch marks the start, touchMoved works out the power and updates
 * arrow and gauge, and touchEnded throws or cancels by the power of the last move. isThrown then
 * shuts out further moves and releases until createPowerGauge or cancelThrow clears it. Ball,
 * gauge and arrow are held weakly, so each use checks that they still exist.
 */
#include "Manager/PowerManager.h"

#include <algorithm>
#include <cmath>

#include "Common/PowerGauge.h"
#include "Common/SharedInstance.h"
#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/PhysicsBody.h"
#include "engine/Sprite.h"

namespace {

// 180 divided by pi, since atan2 answers in radians.
constexpr float DEGREES_PER_RADIAN = 57.29578f;

}  // namespace

PowerManager* PowerManager::getInstance() { return SharedInstance<PowerManager>::get(); }

PowerManager* PowerManager::create() { return engine::createAutoreleased<PowerManager>(); }

void PowerManager::destroyInstanceForTests() { SharedInstance<PowerManager>::drop(); }

void PowerManager::createPowerGauge(engine::Node* parent) {
    // A new gauge also makes the manager ready for the next throw.
    isThrown = false;
    PowerGauge* made = PowerGauge::create();
    gauge = made;
    if (!parent) {
        engine::log("PowerManager::createPowerGauge: no parent for the gauge");
        return;
    }
    if (made) parent->addChild(made, LOCAL_Z);
}

void PowerManager::createArrow(engine::Node* parent) {
    engine::Sprite* made = engine::Sprite::create(Constants::ImageFileName::ARROW);
    made->setPosition(121, 131);
    // Hidden until setArrowRotation shows it on the first move of a drag.
    made->setVisible(false);
    made->setScale(0.5f);
    arrow = made;
    if (!parent) {
        engine::log("PowerManager::createArrow: no parent for the arrow");
        return;
    }
    parent->addChild(made, LOCAL_Z);
}

void PowerManager::setBall(engine::Node* node) { ball = node; }

void PowerManager::setBallPosition(const engine::Vec2& point) {
    engine::Node* node = ball.get();
    if (!node) {
        engine::log("PowerManager::setBallPosition: no ball");
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Each axis is clamped alone: in a window 640 wide, x = 700 becomes 640 and y is kept if it
    // fits.
    node->setPosition(std::clamp(point.x, 0.0f, window.width), std::clamp(point.y, 0.0f, window.height));
}

void PowerManager::touch(const engine::Vec2& point) {
    touchStart = point;
    // A tap without a move therefore ends with power 0 and is cancelled.
    power = 0;
}

void PowerManager::touchMoved(const engine::Vec2& point) {
    if (isThrown) return;
    touchCurrent = point;
    // Start minus current point, so the vector runs against the drag. Dragging 60 left and 30 down
    // gives (60, 30), times 6 is (360, 180), which setPower turns into power 30.
    const engine::Vec2 velocity = (touchStart - point) * MOVE_FACTOR;
    engine::log("x %f", velocity.x);
    engine::log("y %f", velocity.y);
    engine::log("power %d", power);
    // Must come before the arrow and the gauge, which both use the new power.
    setPower(velocity);
    setArrowRotation();
    if (PowerGauge* shown = gauge.get()) shown->setPower(power);
}

void PowerManager::touchEnded(const engine::Vec2& point) {
    if (isThrown) return;
    const engine::Vec2 velocity = (touchStart - point) * THROW_FACTOR;
    // Power 20 still cancels, 21 throws. The velocity uses its own factor: the drag of (60, 30)
    // leaves at (300, 150).
    if (power > THROW_POWER)
        throwBall(velocity);
    else
        cancelThrow();
}

void PowerManager::throwBall(engine::Vec2 velocity) {
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::JUMP, 0.5f);
    const float limit = static_cast<float>(maxVelocity);
    velocity.x = std::clamp(velocity.x, -limit, limit);
    velocity.y = std::clamp(velocity.y, -limit, limit);
    // Applied after the clamp. A straight drag of 360 has power 120 and leaves at 1800; one of 400
    // has power 133, is clamped from 2000 to 1800 and leaves at 1350.
    if (power > STRONG_POWER) velocity = velocity * STRONG_FACTOR;
    engine::log("velocity = %f, %f", velocity.x, velocity.y);
    engine::Node* node = ball.get();
    if (engine::PhysicsBody* body = node ? node->getPhysicsBody() : nullptr)
        body->setVelocity(velocity);
    else
        engine::log("PowerManager::throwBall: no ball with a physics body to throw");
    SceneManager::getInstance()->setGravity(engine::Vec2(0, -980), 1.0f);
    isThrown = true;
    ++throwCount;
    engine::log("投球数 %d", throwCount);
}

// `power` keeps its value here; the next touch() sets it to 0.
void PowerManager::cancelThrow() {
    isThrown = false;
    if (PowerGauge* shown = gauge.get()) shown->setPower(0);
    if (engine::Sprite* shown = arrow.get()) shown->setVisible(false);
}

void PowerManager::setPower(const engine::Vec2& velocity) {
    // Integer division, 1800 / 100 = 18. A maxVelocity below 100 would make the divisor 0.
    const int divisor = maxVelocity / 100;
    // Adds the two axes instead of taking the length, so a diagonal drag counts for more than a
    // straight one of equal length. The fraction is dropped and there is no upper limit: power can
    // pass 100.
    power = static_cast<int>((std::fabs(velocity.x) + std::fabs(velocity.y)) / static_cast<float>(divisor));
}

void PowerManager::setArrowRotation() {
    engine::Sprite* shown = arrow.get();
    if (!shown) return;
    const engine::Vec2 aim = touchStart - touchCurrent;
    const float degrees = std::atan2(aim.y, aim.x) * DEGREES_PER_RADIAN;
    shown->setVisible(true);
    // Negated because atan2 counts counter-clockwise while node rotation counts clockwise: a drag
    // straight down aims at 90 degrees and sets -90.
    shown->setRotation(-degrees);
    // Power 30 gives scale 0.3. From 100 on, the arrow keeps the scale it last had.
    if (power <= 99) shown->setScale(static_cast<float>(power) * 0.01f);
}
