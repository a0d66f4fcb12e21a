#pragma once
// The room: four walls (front, right, back, left) turned with the arrows, the
// tap targets that open the room's close-ups, and the pictures that show on the
// walls what was solved or taken in them. While the room is dark the right wall
// blinks. The close-ups the targets open are the table at the top of
// HomeLayer.cpp: one line per target.
#include <vector>

#include "Room/ObjectLayer.h"

namespace engine {
class Widget;
}

class HomeLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "HomeLayer.csb";
    static constexpr float ROOM_WIDTH = 2560.0f;
    // Seconds per frame of the dark-room blink.
    static constexpr float BLINK_INTERVAL = 0.2f;

    // Null when init fails.
    static HomeLayer* create();
    using ObjectLayer::init;
    bool init() override;
    // Every wall's pictures from the items, the conditions and the board pad.
    void loadLayer() override;
    // Ends the dark-room blink on frame "1".
    void stopAction();

protected:
    // Fetch a wall's children and bind its tap targets.
    void setupFrontObjects();
    void setupRightObjects();
    void setupBackObjects();
    void setupLeftObjects();

public:
    using ViewFactory = ObjectLayer* (*)();
    // A tap target of a wall: the child (a handle fetched by the wall's setup) and
    // the close-up it opens; a null factory stands for a close-up the game does not
    // have yet, whose tap only logs its class name.
    struct Target {
        int wall;
        engine::Widget* HomeLayer::*child;
        const char* className;
        ViewFactory factory;
    };
    static const std::vector<Target>& getTargets();

private:
    // Binds the taps of the wall's targets.
    void bindTargets(int wall);
    // The child of the wall `point`, logged when missing.
    engine::Widget* fetch(int point, const char* name) const;
    void loadBoardBars();
    void loadBlink();
    // The blink frames "1", "2", "3" of the right wall.
    std::vector<engine::Node*> blinkFrames() const;

    // front
    engine::Widget* frontBlack = nullptr;
    engine::Widget* frontWhite = nullptr;
    engine::Widget* frontGame = nullptr;
    engine::Widget* frontMatch = nullptr;
    engine::Widget* frontObj = nullptr;
    engine::Widget* frontClose = nullptr;
    engine::Widget* frontSofa = nullptr;
    engine::Widget* frontBed = nullptr;
    engine::Widget* frontPhone = nullptr;
    engine::Widget* frontCat1 = nullptr;
    engine::Widget* frontCat2 = nullptr;
    // right
    engine::Widget* rightBoard = nullptr;
    engine::Widget* rightAnimal = nullptr;
    engine::Widget* rightCoin = nullptr;
    engine::Widget* rightIce = nullptr;
    engine::Widget* rightBed = nullptr;
    engine::Widget* rightDrawer = nullptr;
    engine::Widget* rightOpen = nullptr;
    engine::Widget* rightCarrot = nullptr;
    engine::Widget* rightNone = nullptr;
    engine::Widget* rightAnimal2 = nullptr;
    engine::Widget* rightOpen2 = nullptr;
    // left
    engine::Widget* leftMivo = nullptr;
    engine::Widget* leftCar = nullptr;
    engine::Widget* leftBattery = nullptr;
    engine::Widget* leftStar = nullptr;
    engine::Widget* leftDrawer = nullptr;
    engine::Widget* leftObj = nullptr;
    engine::Widget* leftDoor = nullptr;
    engine::Widget* leftTrain = nullptr;
    engine::Widget* leftIce = nullptr;
    engine::Widget* leftNone = nullptr;
    engine::Widget* leftOpen = nullptr;
    engine::Widget* leftEscape = nullptr;
    // back
    engine::Widget* back1 = nullptr;
    engine::Widget* back2 = nullptr;
    engine::Widget* back3 = nullptr;
    engine::Widget* backObj = nullptr;
    engine::Widget* backCar = nullptr;
    engine::Widget* backCarrot = nullptr;
    engine::Widget* backOpen = nullptr;
    engine::Widget* backDrawer = nullptr;
    engine::Widget* backAngel = nullptr;
    engine::Widget* backSweater = nullptr;
    engine::Widget* backBox = nullptr;
    engine::Widget* backGreen = nullptr;
    engine::Widget* backIce = nullptr;
    engine::Widget* backRabbit = nullptr;
    engine::Widget* backNone = nullptr;
};
