#pragma once
// The robot on the moon, nearer; a tap looks closer still.
#include "Constants/ObjectConstants.h"
#include "Room/CloseUp.h"
#include "engine/Widget.h"
#include "Room/Closeup/MoonRobot.h"

class MoonRobotView : public CloseUp<MoonRobotView> {
public:
    static constexpr const char* LAYER_NAME = "MoonRobotView.csb";

protected:
    void setupObjects() override { bindOpen<MoonRobot>(child(ObjectConstants::ObjectName::OBJ)); }
};
