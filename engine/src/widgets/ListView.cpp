/*
 * Keeps the widget children in a second, ordered list beside the node's own children. The
 * overrides for adding and removing update both, so the two stay in step; children that are not
 * widgets stay out of _items.
 */
#include "engine/ListView.h"

#include <algorithm>

namespace engine {

ListView* ListView::create() { return createAutoreleased<ListView>(); }

bool ListView::init() { return Widget::init(); }

void ListView::pushBackCustomItem(Widget* item) { insertCustomItem(item, _items.size()); }

void ListView::insertCustomItem(Widget* item, size_t index) {
    if (!item) return;
    // Not our own addChild: that would append it.
    Widget::addChild(item, item->getLocalZOrder());
    // Listed only once the base has really taken the item as a child. An index past the end
    // appends, and an item already listed keeps its place.
    if (item->getParent() == this && !_items.contains(item)) _items.insert(std::min(index, _items.size()), item);
}

void ListView::addChild(Node* child, int localZOrder) {
    // Noted before the call, since afterwards the parent alone cannot tell a new child from one
    // that was already here.
    const bool free = child && !child->getParent();
    Widget::addChild(child, localZOrder);
    if (free && child->getParent() == this)
        if (auto* item = dynamic_cast<Widget*>(child)) _items.pushBack(item);
}

void ListView::removeItem(size_t index) {
    if (Widget* item = getItem(index)) removeChild(item, true);
}

void ListView::removeAllItems() {
    // Walks a copy, because removeChild() erases from _items during the loop.
    Vector<Widget*> items = _items;
    for (Widget* item : items) removeChild(item, true);
}

Widget* ListView::getItem(size_t index) const { return index < _items.size() ? _items.at(index) : nullptr; }

void ListView::removeChild(Node* child, bool cleanup) {
    if (auto* item = dynamic_cast<Widget*>(child)) _items.eraseObject(item);
    Widget::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool cleanup) {
    _items.clear();
    Widget::removeAllChildrenWithCleanup(cleanup);
}

}  // namespace engine
