#pragma once
// The phone's tap-to-walk game: every tap moves the walker ("me") one stride to
// the right through four stages. Objects fall from above as physics bodies and
// cost a short pause when they hit the walker; stage 2 has a step that slides the
// walker back, stage 3 a car that knocks it back if it is on the road. Reaching
// x 100 in stage 4 clears the game (condition 2004, saved as the applause starts)
// and closes its host 7 s later.
#include <array>

#include "Common/BaseLayer.h"
#include "Phone/MiniGameTutorial.h"
#include "engine/Types.h"
#include "engine/Vector.h"

namespace engine {
class ImageView;
class Node;
class PhysicsContact;
class Widget;
}  // namespace engine

class SecondGameLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "SecondGameLayer.csb";
    struct Category {
        static constexpr int ME = 1;
        static constexpr int ENEMY = 2;
        static constexpr int FLOOR = 4;
    };
    struct Collision {
        static constexpr int ME = 2;
        static constexpr int ENEMY = 5;
        static constexpr int FLOOR = 2;
    };
    struct Contact {
        static constexpr int ME = 2;
        static constexpr int ENEMY = 5;
        static constexpr int FLOOR = 2;
    };

    // Falling objects carry this tag; nothing else of the game does.
    static constexpr int FALLING_TAG = -1;
    static constexpr int STAGE_COUNT = 4;
    static constexpr std::array<engine::Color3B, 4> STAGE_COLOURS = {
        engine::Color3B(186, 151, 131), engine::Color3B(173, 152, 125), engine::Color3B(152, 161, 118),
        engine::Color3B(129, 208, 186)};
    static constexpr float START_STRIDE = 5.0f;
    // Where a car reset puts the car.
    static constexpr float CAR_START_Y = 430.0f;
    static constexpr float CAR_START_SCALE = 0.05f;

    static SecondGameLayer* create();
    SecondGameLayer();
    bool init() override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    void onContactBegin(engine::PhysicsContact& contact);
    void setupObejct(engine::Node* widget, int category, int collision, int contact);

    void localize();
    void setupButtons();
    void startAnimation();
    void tutorial();
    void finishTutorial();
    void setup();
    void fallObj();
    void collision();
    void showParticle(const engine::Vec2& point);
    void changeLayer();
    void horn();
    void resetCar();
    void clearAnimation();
    void close();

    void moveField() {}
    void setScore(int) {}
    int getScore() const { return 0; }
    void stopGame() {}
    void runPlayer() {}

    // 0 to 3 for stages 1 to 4; -1 when none is shown.
    int currentStage() const;
    float getFallTimer() const { return fallTimer; }
    float getStride() const { return stride; }
    bool isStarted() const { return started; }
    bool isMoving() const { return moving; }
    bool isOnStep() const { return onStep; }
    int getPageIndex() const { return opening.getPageIndex(); }
    engine::Widget* getMe() const { return me; }
    engine::Widget* getCar() const { return car; }
    engine::Widget* getFloor() const { return floor; }
    engine::Widget* getObj() const { return obj; }
    engine::Widget* getBack() const { return back; }

private:
    void switchStage();
    void stepUpdate(float dt);
    // The held blocker for `seconds`, and no walk tap meanwhile even if another
    // end lifts the blocker first (a stage change must not start again).
    void pause(float seconds);

    MiniGameTutorial opening;
    float fallTimer = -1.0f;
    float stride = START_STRIDE;
    bool started = false;
    bool moving = false;
    bool onStep = false;
    int pauses = 0;
    // Condition 2004 was complete before this clear (a replay).
    bool clearedBefore = false;
    engine::Widget* clear = nullptr;
    engine::Widget* me = nullptr;
    engine::Widget* run = nullptr;
    engine::Widget* car = nullptr;
    engine::Widget* floor = nullptr;
    engine::Widget* back = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* armLeft = nullptr;
    engine::Widget* armRight = nullptr;
    engine::Widget* footLeft = nullptr;
    engine::Widget* footRight = nullptr;
    engine::Vector<engine::Widget*> stages;
};
