#pragma once
// Drag-to-throw for a physics ball: dragging away from the ball aims an arrow
// and fills a gauge; releasing throws the ball opposite to the drag, or cancels
// when the drag was short. The view that shows the ball hands it over with
// setBall and feeds its touches here.
#include "engine/Node.h"
#include "engine/Types.h"
#include "engine/WeakHandle.h"

class PowerGauge;
namespace engine {
class Sprite;
}

class PowerManager : public engine::Node {
public:
    static constexpr int MAX_VELOCITY = 1800;
    static constexpr float MOVE_FACTOR = 6.0f;
    static constexpr float THROW_FACTOR = 5.0f;
    static constexpr int THROW_POWER = 20;
    static constexpr int STRONG_POWER = 120;
    static constexpr float STRONG_FACTOR = 0.75f;
    static constexpr int LOCAL_Z = 100;

    static PowerManager* getInstance();
    static PowerManager* create();
    // For tests only: the next getInstance() starts afresh.
    static void destroyInstanceForTests();

    void createPowerGauge(engine::Node* parent);
    void createArrow(engine::Node* parent);
    void setBall(engine::Node* ball);
    // Clamped into the window.
    void setBallPosition(const engine::Vec2& point);

    void touch(const engine::Vec2& point);
    void touchMoved(const engine::Vec2& point);
    void touchEnded(const engine::Vec2& point);
    // Blocks input until some code lifts it (GameManager::endIgnoringInteractionEvents).
    void throwBall(engine::Vec2 velocity);
    void cancelThrow();
    void setPower(const engine::Vec2& velocity);
    void setArrowRotation();

    engine::Node* getBall() const { return ball.get(); }
    int getPower() const { return power; }
    int getMaxVelocity() const { return maxVelocity; }
    int getThrowCount() const { return throwCount; }
    bool isThrowing() const { return isThrown; }
    PowerGauge* getGauge() const { return gauge.get(); }
    engine::Sprite* getArrow() const { return arrow.get(); }

private:
    // The ball, gauge and arrow live in a view that may go before this manager.
    engine::WeakHandle<engine::Node> ball;
    engine::Vec2 touchStart;
    engine::Vec2 touchCurrent;
    int power = 0;
    int maxVelocity = MAX_VELOCITY;
    int throwCount = 0;
    bool isThrown = false;
    engine::WeakHandle<PowerGauge> gauge;
    engine::WeakHandle<engine::Sprite> arrow;
};
