/*
 * The whole picture is one tap target that opens Heaven.
 */
#include "Room/Closeup/Cloud.h"

#include "Room/Closeup/Heaven.h"
#include "engine/Widget.h"

void Cloud::setupObjects() { bindOpen<Heaven>(front()); }
