#pragma once
// The crocodile corner of the left wall: the toy crocodile (the branch in its
// mouth and the battery inside in the first playthrough), its chest of drawers,
// and an arrow to the view beyond. Once the crocodile is found as a bonus animal
// it stays drawn and no longer opens.
#include "Room/CloseUp.h"

class CrocodileView : public CloseUp<CrocodileView> {
public:
    static constexpr const char* LAYER_NAME = "CrocodileView.csb";

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* obj = nullptr;
    engine::Widget* arrow = nullptr;
    engine::Widget* drawer = nullptr;
    engine::Widget* bar = nullptr;
    engine::Widget* item = nullptr;
};
