#pragma once
// The angel room's table: a pencil and a xylophone on it.
#include "Room/CloseUp.h"

class Table : public CloseUp<Table> {
public:
    static constexpr const char* LAYER_NAME = "Table.csb";

protected:
    void setupObjects() override;
};
