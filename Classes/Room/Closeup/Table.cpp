/*
 * Opens the pencil and xylophone close-ups from two tap targets and keeps no state.
 */
#include "Room/Closeup/Table.h"

#include "Constants/ObjectConstants.h"
#include "Room/Closeup/TablePencil.h"
#include "Room/Closeup/Xylophone.h"
#include "engine/Widget.h"

void Table::setupObjects() {
    bindOpen<TablePencil>(child(ObjectConstants::ObjectName::OBJ));
    bindOpen<Xylophone>(child(ObjectConstants::ObjectName::MUSIC));
}
