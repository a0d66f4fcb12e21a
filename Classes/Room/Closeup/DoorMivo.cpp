#include "Room/Closeup/DoorMivo.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"

DoorMivo* DoorMivo::create() { return engine::createAutoreleased<DoorMivo>(); }

bool DoorMivo::init() {
    if (!initCloseUp(LAYER_NAME)) return false;
    // Read once: nothing here changes while the view is open.
    setShown(child(ObjectConstants::ObjectName::ESCAPE), isSecondPlaythrough());
    loadLayer();
    show();
    return true;
}

void DoorMivo::update(float) {}

void DoorMivo::loadLayer() {}
