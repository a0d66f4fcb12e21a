#include "Room/Closeup/SheepDrawer.h"

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"
#include "Room/SheepDrawerInput.h"
#include "Room/SheepDrawerInputView.h"

namespace Name = ObjectConstants::ObjectName;

void SheepDrawer::setupObjects() {
    openPicture = child(Name::OPEN);
    engine::Widget* item = child(Name::ITEM);
    input = child(Name::INPUT);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, ICE_CATCHER);

    bindOpen<SheepDrawerInputView>(input);
    bindToggle(openPicture, [this] { open(); }, [this] { close(); });
    setItemEvent(ICE_CATCHER, item);
}

void SheepDrawer::loadLayer() {
    playOnce(done(SheepDrawerInput::CONDITION), OPENED_ONCE, [this] { open(); });
    setShown(openPicture, done(OPENED_ONCE));
    setShown(input, !done(SheepDrawerInput::CONDITION));
}

void SheepDrawer::open() { drawer.open(); }

void SheepDrawer::close() { drawer.close(); }
