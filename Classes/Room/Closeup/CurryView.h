#pragma once
// The curry corner of the left wall: a hub of four targets, the curry drawer
// among them.
#include "Room/CloseUp.h"

class CurryView : public CloseUp<CurryView> {
public:
    static constexpr const char* LAYER_NAME = "CurryView.csb";

protected:
    void setupObjects() override;
};
