#pragma once
// A chest of three drawers, each locked by a pad of its own and holding one item.
// A drawer is locked until its one-shot opening has run (the chest opens it by
// itself on the first return after its pad is solved); then a tap on its button
// opens it. At most one drawer is open: while one is, any tap on a button or on
// the chest only shuts it. Which drawer is open is not saved. Unlike the other
// close-ups the chest refreshes only when a view above it is popped, not when it
// is built.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Room/CloseUpLayer.h"

namespace engine {
class Widget;
}

class DrawerChest : public CloseUpLayer {
public:
    static constexpr int DRAWER_NUM = 3;
    // Seconds from the return to the one-shot opening.
    static constexpr float OPEN_ONCE_DELAY = 0.9f;
    static constexpr float OPEN_FACTOR = 0.4f;

    // One drawer, by button tag (1 top, 2 centre, 3 bottom).
    struct Slot {
        // The pad's condition, and the one-shot opening's.
        int solved;
        int openedOnce;
        // The item inside, and its twin shown again in the second playthrough (the
        // same id when it has none).
        int item;
        int secondItem;
        // Makes the drawer's pad.
        ObjectLayer* (*pad)();
    };
    using Slots = std::array<Slot, DRAWER_NUM>;

    // No drawer is open.
    bool canOpen() const;
    bool isClose() const { return canOpen(); }
    // Every drawer and item shut away, with the closing sound.
    void closeAll();
    // The one-shot openings: centre, bottom, then top.
    void loadLayer() override;
    void close(const std::function<void()>& callback) override;

protected:
    // The chest's view, buttons, drawer pictures and pick-ups; `pickUpOrder` is
    // the order in which the drawers' items are bound (1 to 3).
    bool initChest(const std::string& layerName, const Slots& slots, const std::array<int, DRAWER_NUM>& pickUpOrder);
    // The button's tap: shut the open drawer, push the pad of a locked one, or open it.
    void setupButton(engine::Widget* button);

private:
    const Slot& slot(int tag) const { return _slots[static_cast<size_t>(tag - 1)]; }
    engine::Widget* item(int tag) const { return _items[static_cast<size_t>(tag - 1)]; }
    engine::Widget* picture(int tag) const { return _drawers[static_cast<size_t>(tag - 1)]; }
    bool isItemThere(int tag) const;
    void openDrawer(int tag);

    Slots _slots{};
    std::vector<engine::Widget*> _buttons;
    std::vector<engine::Widget*> _drawers;
    std::vector<engine::Widget*> _items;
};
