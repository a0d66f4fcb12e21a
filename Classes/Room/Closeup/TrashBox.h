#pragma once
// The trash box of the angel corner. Its lid opens only while the pedal is held
// (and shows the rabbit inside in the second playthrough, untouchable until the
// second red remote was used); once the red remote was used it stands open with
// the car on it and the hair clipper inside. Nothing of the lid is saved.
#include "Room/CloseUp.h"

class TrashBox : public CloseUp<TrashBox> {
public:
    static constexpr const char* LAYER_NAME = "TrashBox.csb";

    void loadLayer() override;
    // Shuts the lid: the pedal let go.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    void press();

    engine::Widget* button = nullptr;
    engine::Widget* open = nullptr;
    engine::Widget* car = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* bonus = nullptr;
};
