/*
 * Creates the box's colour pad and ties it to CONDITION.
 */
#include "Room/GreenBoxInput.h"

GreenBoxInput* GreenBoxInput::create() { return engine::createAutoreleased<GreenBoxInput>(); }

bool GreenBoxInput::init() { return initColorPad(CONDITION); }
