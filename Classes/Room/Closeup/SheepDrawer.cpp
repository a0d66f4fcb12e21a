#include "Room/Closeup/SheepDrawer.h"

#include "Constants/ObjectConstants.h"
#include "Room/Pad/SheepDrawerInput.h"
#include "Room/Pad/SheepDrawerInputView.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void SheepDrawer::setupObjects() {
    openPicture = child(Name::OPEN);
    engine::Widget* item = child(Name::ITEM);
    input = child(Name::INPUT);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ICE_CATCHER);

    bindOpen<SheepDrawerInputView>(input);
    bindDrawerToggle();
    setItemEvent(ICE_CATCHER, item);
}

void SheepDrawer::loadLayer() {
    openOnce(done(SheepDrawerInput::CONDITION), OPENED_ONCE);
    setShown(openPicture, done(OPENED_ONCE));
    setShown(input, !done(SheepDrawerInput::CONDITION));
}
