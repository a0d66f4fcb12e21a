#pragma once
// A list of item widgets, kept in order as children: every widget added as a
// child becomes the last item. Headless and unscrolled: items keep the positions
// they are given, and the scroll bar is only a setting.
// Untouchable from the start, so taps reach the items and pass between them;
// placed by its corner.
#include <cstddef>

#include "engine/Widget.h"

namespace engine {

class ListView : public Widget {
public:
    enum class Direction { VERTICAL, HORIZONTAL };

    static ListView* create();
    bool init() override;

    // Each adds the item as a child too. An item that has a parent already is
    // refused (logged), like any child.
    void pushBackCustomItem(Widget* item);
    // At `index` (clamped to the end).
    void insertCustomItem(Widget* item, size_t index);
    void removeItem(size_t index);
    void removeAllItems();
    const Vector<Widget*>& getItems() const { return _items; }
    // Null past the end.
    Widget* getItem(size_t index) const;
    // -1 when the widget is not an item.
    long getIndex(Widget* item) const { return _items.getIndex(item); }

    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }
    void setItemsMargin(float margin) { _itemsMargin = margin; }
    float getItemsMargin() const { return _itemsMargin; }
    void setScrollBarWidth(float width) { _scrollBarWidth = width; }
    float getScrollBarWidth() const { return _scrollBarWidth; }

    // A widget added as a plain child joins the items; one removed leaves them.
    void addChild(Node* child, int localZOrder) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    Vector<Widget*> _items;
    Direction _direction = Direction::VERTICAL;
    float _itemsMargin = 0.0f;
    float _scrollBarWidth = 0.0f;
};

}  // namespace engine
