#pragma once
// The rocket's fuse on the launch pad. The match lights it: the fuse burns away in
// sparks and the close-up leaves by itself; the shuttle below then launches.
#include "Room/CloseUp.h"

class FuseFloor : public CloseUp<FuseFloor> {
public:
    static constexpr const char* LAYER_NAME = "FuseFloor.csb";

    // From the lighting: input ignored 3.5 s; the fuse fades from 1 s to 2 s; the
    // sparks stop at 1 s and go at 2 s, when the close-up leaves.
    static constexpr float FIRE_BLOCK = 3.5f;
    static constexpr float FUSE_DELAY = 1.0f;
    static constexpr float FUSE_FADE = 1.0f;
    static constexpr float SPARK_SECONDS = 1.0f;
    static constexpr float BURN_SECONDS = 2.0f;
    static constexpr float SPARK_SCALE = 0.2f;
    static constexpr int SPARK_Z = 100;
    // Leaving: input blocked 2 s, the pop after 1 s.
    static constexpr float LEAVE_BLOCK = 2.0f;

    // Lights the fuse.
    void fire();
    // Pops the close-up.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    engine::Widget* obj = nullptr;
};
