#pragma once
// The item bar as ItemManager hands it the room views' calls: the play screen's
// bar (ItemListLayer) is one, so the manager needs no view to reach it.
#include "engine/Types.h"

class ItemBar {
public:
    // Got and saved; into the first free slot unless a slot shows it already.
    // With `open` and no zoom view open, its zoom view opens with the pick-up sound.
    virtual void addItem(int type, bool open) = 0;
    // Empties its slot; with `used` the item is recorded as used and saved.
    virtual void removeItem(int type, bool used) = 0;
    virtual void setVisible(int type, bool visible) = 0;
    virtual void showItemViewLayer(int type) = 0;
    // Closes the zoom view this bar opened last; a zoom view opened elsewhere stays.
    virtual void closeItemViewLayer() = 0;
    virtual void loadTexture() = 0;
    virtual engine::Vec2 getItemPosition(int type) const = 0;
    virtual int getCurrentItemCount() const = 0;
    virtual int getCurrentItemType() const = 0;

protected:
    ~ItemBar() = default;
};
