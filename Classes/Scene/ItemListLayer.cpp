/*
 * Runs the item bar. Each slot button carries the type of its item in its tag, with 0 for an empty
 * slot, and shows the selection by its opacity; its picture lies under the same index in a second
 * list. init builds the slots, then the item records from the table, and then fills the bar from
 * those records. Afterwards addItem and removeItem change the slots and records, while taps reach
 * showButton, which first selects an item and on a further tap opens its zoom view.
 */
#include "Scene/ItemListLayer.h"

#include <string>

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Scene/ItemViewLayer.h"
#include "Scene/MenuLayer.h"
#include "engine/Button.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

namespace {

// Longer than the 0.2 s swap delay, so the touch block asked for still covers the moment the new
// view opens.
constexpr float SWAP_BLOCK_SECONDS = 0.5f;
constexpr float SWAP_DELAY_SECONDS = 0.2f;

std::string iconOf(int type) { return ItemManager::getItemFileName(type) + ".png"; }


}  // namespace

ItemListLayer* ItemListLayer::create() { return engine::createAutoreleased<ItemListLayer>(); }

bool ItemListLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;

    engine::Node* root = SceneFiles::load(this, Constants::ItemListLayer::NAME);
    auto* itemList = findChild<engine::ImageView>(root, Constants::ItemListLayer::ITEMLIST);
    if (itemList) setContentSize(itemList->getContentSize());
    if (root) addChild(root);

    // The layout numbers its slots from 1 and the lists from 0, so ITEM(1) ends up at index 0.
    for (int n = 1; n <= _itemCount; ++n) {
        auto* slot = findChild<engine::Button>(itemList, Constants::ItemListLayer::ITEM(n));
        auto* image = findChild<engine::ImageView>(slot, Constants::ItemListLayer::IMAGE);
        // A slot missing from the file still counts, off screen, so the bar's
        // bookkeeping never changes shape.
        if (!slot) slot = engine::Button::create();
        if (!image) {
            image = engine::ImageView::create();
            slot->addChild(image);
        }
        slot->setTag(0);
        slot->setOpacity(HELD_OPACITY);
        _items.pushBack(slot);
        _images.pushBack(image);
    }

    _menuButton = findChild<engine::Button>(itemList, Constants::ItemListLayer::MENU);
    if (_menuButton) {
        setWidgetEvent(_menuButton, [] {
            engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
            MenuLayer* menu = scene ? MenuLayer::create() : nullptr;
            if (menu) scene->addChild(menu);
        });
    }

    // The order matters: setItems walks the records made here, and its addItem calls write into
    // the slots built above.
    setupItemObjects();
    setItems();
    return true;
}

void ItemListLayer::setupItemObjects() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) _itemObjects.pushBack(Item::createWithId(id));
}

// Tries the position first: type 1003 gives index 2. The id found there must still equal the type,
// so a gap or another row order in the table cannot return the wrong record; in that case, or with
// an index out of range, an Item is created from the id.
Item* ItemListLayer::record(int type) const {
    const long index = static_cast<long>(type) - 1001;
    if (index >= 0 && index < static_cast<long>(_itemObjects.size())) {
        Item* item = _itemObjects.at(static_cast<size_t>(index));
        if (item->getItemId() == type) return item;
    }
    return Item::createWithId(Vantor::Common::to_string(type));
}

void ItemListLayer::setItems() {
    for (Item* item : _itemObjects) {
        const int id = item->getItemId();
        // Bonus animals never take a slot.
        if (item->isGet() && !item->isUse() && id < ItemManager::BONUS_ANIMALS_ABOVE) {
            engine::log("%d", id);
            // With open false the slot is filled without a zoom view or the pickup sound.
            addItem(id, false);
        }
    }
}

void ItemListLayer::addItem(int type, bool open) {
    // Marked as got and saved before a slot is looked for, so the item is recorded even when the
    // bar is full.
    record(type)->obtainItem();
    CsvManager::getInstance()->saveAll();

    int slot = -1;
    for (int i = 0; i < _itemCount; ++i) {
        const int tag = _items.at(i)->getTag();
        if (tag == type) return;  // shown already
        // The lowest empty index wins: with tags 1001, 0, 0 a new item 1004 goes to index 1.
        if (tag == 0) {
            slot = i;
            break;
        }
    }
    if (slot < 0) return;  // six others held: got, but no slot

    engine::Button* button = _items.at(slot);
    button->setTag(type);
    button->setOpacity(HELD_OPACITY);
    _images.at(slot)->loadTexture(iconOf(type));

    // While a zoom view is open, a new item just takes its slot, with neither a second view nor
    // the sound.
    if (open && !GameManager::getInstance()->isItemViewLayer()) {
        showItemViewLayer(type);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);
    }
    setupItemBtn(slot);
}

void ItemListLayer::setupItemBtn(int slot) {
    engine::Button* button = getSlot(slot);
    if (!button) return;
    button->addTouchEventListener([this, slot, button](engine::Ref*, engine::Widget::TouchEventType type) {
        // The tag is read at the touch, so a slot emptied since the listener was set does not
        // react. A cancelled touch counts as a tap, like an ended one.
        if (button->getTag() == 0) return;
        if (type == engine::Widget::TouchEventType::ENDED || type == engine::Widget::TouchEventType::CANCELED) {
            showButton(slot);
        }
    });
}

// Opacity is the selection mark that decides what a tap does. With 1001 selected, a first tap on
// 1002 only selects it. A second tap opens the zoom view of 1002, or, if a view of 1001 is still
// open, swaps that view for one of 1002. If the open view shows 1002 already, nothing happens.
void ItemListLayer::showButton(int slot) {
    engine::Button* button = getSlot(slot);
    if (!button) return;
    GameManager* game = GameManager::getInstance();

    if (button->getOpacity() != SELECTED_OPACITY) {
        // Every other slot drops back to the held opacity, so one slot at a time is marked as
        // selected.
        for (engine::Button* other : _items) other->setOpacity(other == button ? SELECTED_OPACITY : HELD_OPACITY);
        SoundManager::getInstance()->soundEffect(SoundManager::fileName::YES_BTN, 0.5f);
        _currentItemType = button->getTag();
        return;
    }
    if (!game->isItemViewLayer()) {
        _currentItemType = button->getTag();
        showItemViewLayer(_currentItemType);
        return;
    }
    ItemViewLayer* last = _itemViewLayer.get();
    if (last && last->getItemType() != _currentItemType) {
        // Swap the open view for the selected item's own.
        game->createTouchBlockLayer(SWAP_BLOCK_SECONDS);
        last->close();
        runAfter(SWAP_DELAY_SECONDS, [this, button] {
            // Read again after the delay, because the item may have left the slot meanwhile; type
            // 0 must not open a view.
            _currentItemType = button->getTag();
            if (_currentItemType != 0) showItemViewLayer(_currentItemType);
        });
    }
}

// Empties the slot and, if the item was held and `used` is true, marks its record used and saves.
// With `used` false the record stays as it was, so a later setItems can put the item back in the
// bar.
void ItemListLayer::removeItem(int type, bool used) {
    bool held = false;
    for (int i = 0; i < _itemCount; ++i) {
        engine::Button* button = _items.at(i);
        if (button->getTag() != type) continue;
        held = true;
        button->setOpacity(EMPTIED_OPACITY);
        button->setTag(0);
        _images.at(i)->loadTexture(Constants::ImageFileName::CLEAR);
    }
    if (held && used) {
        record(type)->use();
        CsvManager::getInstance()->saveAll();
    }
    // Cleared so that an item gone from the bar no longer counts as selected.
    if (_currentItemType == type) _currentItemType = 0;
}

// Changes only whether the slot is drawn; tag and record stay, so the item is still held. If it
// was the selected one, the selection is dropped, whether the slot is being hidden or shown.
void ItemListLayer::setVisible(int type, bool visible) {
    for (engine::Button* button : _items) {
        if (button->getTag() == type && button->isVisible() != visible) button->setVisible(visible);
    }
    if (type == _currentItemType) {
        for (engine::Button* button : _items) button->setOpacity(HELD_OPACITY);
        _currentItemType = 0;
    }
}

void ItemListLayer::showItemViewLayer(int type) {
    engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
    if (!scene) {
        engine::log("ItemListLayer: no current scene for the zoom view of item %d", type);
        return;
    }
    ItemViewLayer* view = ItemViewLayer::createWithItemType(type);
    if (!view) return;
    // Kept so that showButton can compare and swap the open view, and closeItemViewLayer can close
    // it.
    _itemViewLayer = view;
    scene->addChild(view);
}

void ItemListLayer::closeItemViewLayer() {
    if (ItemViewLayer* last = _itemViewLayer.get()) last->close();
}

void ItemListLayer::loadTexture() {
    // An empty slot keeps its "clear.png": type 0 names no picture.
    for (int i = 0; i < _itemCount; ++i) {
        const int tag = _items.at(i)->getTag();
        if (tag != 0) _images.at(i)->loadTexture(iconOf(tag));
    }
}

engine::Vec2 ItemListLayer::getItemPosition(int type) const {
    // Empty slots carry tag 0, so without this test type 0 would return the first empty slot's
    // position. An item not in the bar also gives (0, 0).
    if (type == 0) return engine::Vec2();
    for (engine::Button* button : _items) {
        if (button->getTag() == type) return button->getPosition();
    }
    return engine::Vec2();
}

int ItemListLayer::getCurrentItemCount() const {
    int count = 0;
    // Counted by tag, so an item whose slot was hidden by setVisible is included.
    for (engine::Button* button : _items) count += button->getTag() != 0 ? 1 : 0;
    return count;
}

// Null for a negative index or one past the last slot; setupItemBtn and showButton rely on that to
// return early.
engine::Button* ItemListLayer::getSlot(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_items.size()) ? _items.at(static_cast<size_t>(slot)) : nullptr;
}

engine::ImageView* ItemListLayer::getSlotImage(int slot) const {
    return slot >= 0 && slot < static_cast<int>(_images.size()) ? _images.at(static_cast<size_t>(slot)) : nullptr;
}
