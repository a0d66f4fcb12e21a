#pragma once
// The item bar in the play screen's header: six slots of the items held, the
// selection of one for use on the room, the opening of an item's zoom view, and
// the menu button. It keeps "isGet" and "isUse" of "Item.csv" as items come and go.
//
// A slot's tag is the item it shows (0 = empty); its opacity its state: 255
// selected, 64 holding an item (or empty since start-up), 0 emptied by a removal.
#include "Common/BaseLayer.h"
#include "Common/Item.h"
#include "Common/ItemBar.h"
#include "engine/Types.h"
#include "engine/Vector.h"
#include "engine/WeakHandle.h"

namespace engine {
class Button;
class ImageView;
class Widget;
}  // namespace engine
class ItemViewLayer;

class ItemListLayer : public BaseLayer, public ItemBar {
public:
    static constexpr int SLOT_COUNT = 6;
    static constexpr uint8_t SELECTED_OPACITY = 255;
    static constexpr uint8_t HELD_OPACITY = 64;
    static constexpr uint8_t EMPTIED_OPACITY = 0;

    static ItemListLayer* create();
    bool init() override;

    // The bar's calls (ItemBar.h).
    void addItem(int type, bool open) override;
    void removeItem(int type, bool used) override;
    void setVisible(int type, bool visible) override;
    void showItemViewLayer(int type) override;
    void closeItemViewLayer() override;
    void loadTexture() override;
    engine::Vec2 getItemPosition(int type) const override;
    int getCurrentItemCount() const override;
    int getCurrentItemType() const override { return _currentItemType; }

    void setupItemObjects();
    void setItems();
    void setupItemBtn(int slot);
    void showButton(int slot);

    // The zoom view opened last while it exists, else null.
    ItemViewLayer* getLastItemViewLayer() const { return _itemViewLayer.get(); }
    // Slot n, 0 to 5; null outside.
    engine::Button* getSlot(int slot) const;
    engine::ImageView* getSlotImage(int slot) const;
    engine::Button* getMenuButton() const { return _menuButton; }

    using engine::Node::setVisible;

private:
    // The bar's own record of the item: at its place, or looked up by id.
    Item* record(int type) const;

    int _itemCount = SLOT_COUNT;
    engine::WeakHandle<ItemViewLayer> _itemViewLayer;
    engine::Button* _menuButton = nullptr;       // in the tree
    engine::Vector<engine::Button*> _items;      // slots in order
    engine::Vector<engine::ImageView*> _images;  // each slot's picture
    engine::Vector<Item*> _itemObjects;          // one per row of "Item.csv", in table order
    int _currentItemType = 0;
};
