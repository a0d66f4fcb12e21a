/*
 * Checks that a list view keeps its item list in step with its children. Widgets join the items
 * whether they come through the list's own calls or through plain addChild, and removal by either
 * route takes them out of both.
 */
#include "engine/ListView.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/Button.h"
#include "engine/Log.h"

using engine::ListView;
using engine::Widget;

namespace {

class ListViewTest : public EngineTest {};

Widget* named(const char* name) {
    Widget* widget = Widget::create();
    widget->setName(name);
    return widget;
}

}  // namespace

TEST_F(ListViewTest, KeepsItsItemsInOrderAsChildren) {
    ListView* list = ListView::create();
    list->pushBackCustomItem(named("1"));
    list->addChild(named("3"));
    // Index 1 puts the item between the two already there, giving 1, 2, 3.
    list->insertCustomItem(named("2"), 1);
    list->addChild(engine::Node::create());  // not a widget: a child, not an item

    ASSERT_EQ(list->getItems().size(), 3u);
    EXPECT_EQ(list->getItem(0)->getName(), "1");
    EXPECT_EQ(list->getItem(1)->getName(), "2");
    EXPECT_EQ(list->getItem(2)->getName(), "3");
    EXPECT_EQ(list->getItem(3), nullptr);
    EXPECT_EQ(list->getChildByName("2"), list->getItem(1));
    EXPECT_EQ(list->getIndex(list->getItem(2)), 2);

    // This goes through the node interface, so the list must drop the item too or it would keep a
    // pointer to a removed child.
    list->removeChildByName("2");
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_EQ(list->getItem(1)->getName(), "3");
    list->removeItem(0);
    EXPECT_EQ(list->getItem(0)->getName(), "3");
    list->removeAllChildren();
    EXPECT_TRUE(list->getItems().empty());
}

TEST_F(ListViewTest, RefusesAnItemThatHasAParent) {
    ListView* list = ListView::create();
    ListView* other = ListView::create();
    Widget* item = named("1");
    other->pushBackCustomItem(item);
    engine::LogCapture log;
    list->pushBackCustomItem(item);
    EXPECT_TRUE(log.contains("already has a parent"));
    // The refusal comes before any change, so neither list is altered.
    EXPECT_TRUE(list->getItems().empty());
    EXPECT_EQ(other->getItems().size(), 1u);
}
