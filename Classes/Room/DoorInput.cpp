/*
 * Creates the door's colour pad and ties it to CONDITION.
 */
#include "Room/DoorInput.h"

DoorInput* DoorInput::create() { return engine::createAutoreleased<DoorInput>(); }

bool DoorInput::init() { return initColorPad(CONDITION); }
