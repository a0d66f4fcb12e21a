#pragma once
// One finger on the screen, in design coordinates (origin bottom left).
#include "engine/Types.h"

namespace engine {

class Touch {
public:
    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previous; }
    const Vec2& getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    // Set by the dispatcher as the finger goes.
    void begin(int id, const Vec2& at) {
        _id = id;
        _start = _previous = _location = at;
    }
    void moveTo(const Vec2& at) {
        _previous = _location;
        _location = at;
    }

private:
    int _id = 0;
    Vec2 _location;
    Vec2 _previous;
    Vec2 _start;
};

}  // namespace engine
