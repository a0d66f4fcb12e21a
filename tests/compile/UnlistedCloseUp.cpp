// The compiler must refuse this file: a close-up that is not in the view registry
// (CTest expects the refusal, tests/CMakeLists.txt).
#include "Room/CloseUp.h"

class UnlistedCloseUp : public CloseUp<UnlistedCloseUp> {
public:
    static constexpr const char* LAYER_NAME = "UnlistedCloseUp.csb";
};
