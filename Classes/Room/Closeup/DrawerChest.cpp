/*
 * Shared logic for a chest of drawers, each locked by its own pad. initChest() collects the
 * pictures and binds the taps, after which the visible open pictures are the only record of which
 * drawer is open. A tap while one is open shuts it; otherwise a tap on a drawer opens its pad or,
 * once it has been opened, the drawer itself. loadLayer() plays the first opening after a pad is
 * solved.
 */
#include "Room/Closeup/DrawerChest.h"

#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {
// The drawers that open by themselves, in the order they are looked at.
constexpr int ONE_SHOT_ORDER[] = {2, 3, 1};
}  // namespace

bool DrawerChest::initChest(const std::string& layerName, const Slots& slots,
                            const std::array<int, DRAWER_NUM>& pickUpOrder) {
    if (!initCloseUp(layerName)) return false;
    // Stored before the loops below, because the pick-ups look their items up in it.
    _slots = slots;
    for (int tag = 1; tag <= DRAWER_NUM; ++tag) {
        auto* button = dynamic_cast<engine::Widget*>(front()->getChildByTag(tag));
        if (button)
            setupButton(button);
        else
            engine::log("%s: no drawer button with tag %d", layerName.c_str(), tag);
        // A missing picture is stored as null too, so that positions keep matching the tags, which
        // start at 1.
        _drawers.push_back(child(tag));
    }
    for (int tag = 1; tag <= DRAWER_NUM; ++tag)
        _items.push_back(child(ObjectConstants::ObjectName::ITEM + Vantor::Common::to_string(tag)));
    for (int tag : pickUpOrder) {
        const Slot& inside = slot(tag);
        if (item(tag)) bindPickUp(item(tag), inside.item, inside.secondItem);
    }
    for (engine::Widget* picture : _items) setShown(picture, false);
    bindTap(front(), [this] {
        if (!canOpen()) closeAll();
    });
    show();
    return true;
}

void DrawerChest::setupButton(engine::Widget* button) {
    _buttons.push_back(button);
    const int tag = button->getTag();
    // The tag is captured by value, since the handler runs long after this method has returned.
    bindTap(button, [this, tag] {
        if (!canOpen()) {
            closeAll();
            return;
        }
        const Slot& drawer = slot(tag);
        // The test is on the first opening, not on the solved pad, so a drawer has to open by
        // itself once before taps can open it.
        if (!done(drawer.openedOnce)) {
            if (ObjectLayer* pad = drawer.pad ? drawer.pad() : nullptr)
                showNextLayer(pad);
            else
                engine::log("%s: drawer %d has no pad to open", getTypeName().c_str(), tag);
            return;
        }
        openDrawer(tag);
    });
}

// At most one drawer should be open at a time, so a single visible picture is enough to refuse.
bool DrawerChest::canOpen() const {
    for (const engine::Widget* picture : _drawers)
        if (picture && picture->isVisible()) return false;
    return true;
}

void DrawerChest::closeAll() {
    for (engine::Widget* picture : _drawers) setShown(picture, false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f);
    for (engine::Widget* picture : _items) setShown(picture, false);
}

// For a row with items 1016 and 1034, a player who has got only 1016 finds the drawer empty in the
// first playthrough and filled again in the second.
bool DrawerChest::isItemThere(int tag) const {
    const Slot& drawer = slot(tag);
    return !got(drawer.item) || (isSecondPlaythrough() && !got(drawer.secondItem));
}

void DrawerChest::openDrawer(int tag) {
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_FACTOR);
    setShown(picture(tag), true);
    // Goes through all the items, so those of the other drawers are hidden in the same pass.
    for (int other = 1; other <= DRAWER_NUM; ++other) setShown(item(other), other == tag && isItemThere(other));
}

void DrawerChest::loadLayer() {
    for (int tag : ONE_SHOT_ORDER) {
        const Slot& drawer = slot(tag);
        // The item is shown without asking isItemThere(), as a drawer that has never been open
        // cannot have been emptied.
        playOnce(done(drawer.solved), drawer.openedOnce, [this, tag] {
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::DRAWER_OPEN, OPEN_FACTOR);
            setShown(item(tag), true);
            setShown(picture(tag), true);
        }, OPEN_ONCE_DELAY);
    }
}

// This leaves the close-up itself; shutting the drawers in it is the work of closeAll().
void DrawerChest::close(const std::function<void()>& callback) { ObjectLayer::close(callback); }
