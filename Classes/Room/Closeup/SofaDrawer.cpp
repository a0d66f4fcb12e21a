#include "Room/Closeup/SofaDrawer.h"

#include <string>

#include "Constants/ObjectConstants.h"
#include "engine/Widget.h"
#include "Room/Closeup/PinkBottle.h"
#include "Room/SofaDrawerInput.h"

namespace Name = ObjectConstants::ObjectName;

void SofaDrawer::setupObjects() {
    openPicture = child(Name::OPEN);
    item = child(Name::ITEM);
    item2 = child(std::string(Name::ITEM) + "2");
    obj = child(Name::OBJ);
    input = child(Name::INPUT);
    drawer.setOpenPicture(openPicture);
    drawer.addItem(item, KEY);
    drawer.addItem(item2, SECOND_CONE, true);
    drawer.addShutPicture(obj);

    bindOpen<SofaDrawerInput>(input);
    bindOpen<PinkBottle>(obj);
    bindToggle(openPicture, [this] { open(); }, [this] { close(); });
    setItemEvent(KEY, item);
    setItemEvent(SECOND_CONE, item2);
}

void SofaDrawer::loadLayer() {
    const bool solved = done(SofaDrawerInput::CONDITION);
    playOnce(solved, OPENED_ONCE, [this] { open(); });
    if (solved)
        showBarHint(front(), SofaDrawerInput::CORRECT_BAR_LIST, SofaDrawerInput::LAST_POSITION);
    else
        showBarHint(front(), SofaDrawerInput::currentBarList, SofaDrawerInput::LAST_POSITION);
    setShown(openPicture, done(OPENED_ONCE));
    setShown(input, !solved);
}

void SofaDrawer::open() { drawer.open(); }

void SofaDrawer::close() { drawer.close(); }
