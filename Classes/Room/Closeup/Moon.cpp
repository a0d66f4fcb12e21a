/*
 * Shows the robot and its tap target together once the rocket is launched; until then the target
 * is hidden and the nearer view stays out of reach.
 */
#include "Room/Closeup/Moon.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ProgressManager.h"
#include "Room/Closeup/MoonRobotView.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Moon::setupObjects() {
    robot = child(Name::ROBOT);
    obj = child(Name::OBJ);
    bindOpen<MoonRobotView>(obj);
}

void Moon::loadLayer() {
    const bool launched = done(ProgressManager::ROCKET_LAUNCHED);
    setShown(robot, launched);
    setShown(obj, launched);
}
