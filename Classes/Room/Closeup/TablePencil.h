#pragma once
// The pencil on the angel room's table, seen closely.
#include "Room/CloseUp.h"

class TablePencil : public CloseUp<TablePencil> {
public:
    static constexpr const char* LAYER_NAME = "TablePencil.csb";
};
