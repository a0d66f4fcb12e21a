#pragma once
// Inside the trash box, once the red remote was used: the hair clipper.
#include "Room/CloseUp.h"

class TrashBoxOpen : public CloseUp<TrashBoxOpen> {
public:
    static constexpr const char* LAYER_NAME = "TrashBoxOpen.csb";

protected:
    void setupObjects() override;
};
