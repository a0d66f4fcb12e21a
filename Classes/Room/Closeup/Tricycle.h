#pragma once
// The toy tricycle on the left wall, with a toy train and a hamburger toy. Once
// the rail is laid under the train, the train shows with the cone it carries.
#include "Room/CloseUp.h"

class Tricycle : public CloseUp<Tricycle> {
public:
    static constexpr const char* LAYER_NAME = "Tricycle.csb";

    void loadLayer() override;

protected:
    void setupObjects() override;

private:
    engine::Widget* train = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* item = nullptr;
};
