#pragma once
// The sheep drawer's lock: three panels of two dials each, showing the dials as
// set (the answer once the lock is solved). A tap on a panel opens its pad.
#include "Room/CloseUp.h"
#include "engine/Vector.h"

class SheepDrawerInputView : public CloseUp<SheepDrawerInputView> {
public:
    static constexpr const char* LAYER_NAME = "SheepDrawerInputView.csb";
    static constexpr int PANEL_COUNT = 3;

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Vector<engine::Widget*> panels;
};
