#pragma once
// The blue toy remote's zoom view keeps how many batteries it holds while it is open;
// a new game and the play scene's end set it back to 0.

class BlueRemocon {
public:
    inline static int batteryCount = 0;
};
