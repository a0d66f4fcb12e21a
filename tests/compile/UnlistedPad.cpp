// The compiler must refuse this file: a lock pad that is not in the view registry
// (CTest expects the refusal, tests/CMakeLists.txt).
#include "Room/Pad/LockPad.h"

class UnlistedPad : public LockPad<UnlistedPad> {
public:
    static constexpr const char* LAYER_NAME = "UnlistedPad.csb";
    static constexpr int CONDITION = 2005;

protected:
    bool isEntered() const override { return false; }
};
