/*
 * Pushes the close-up before and after the clear and compares the visibility of its "escape"
 * picture.
 */
#include "Room/Closeup/DoorMivo.h"

#include <gtest/gtest.h>

#include "../CloseUpFixture.h"
#include "engine/Widget.h"

namespace {

class DoorMivoTest : public CloseUpTest {};

TEST_F(DoorMivoTest, ItsEscapePictureShowsOnlyOnceTheGameIsCleared) {
    // The order matters: the record made for the second round stays, so the uncleared case has to
    // come first.
    for (bool cleared : {false, true}) {
        if (cleared) complete(CLEARED);
        DoorMivo* view = push(DoorMivo::create());
        ASSERT_EQ(view->getPoints().size(), 1u);
        engine::Node* escape = view->getPoints().at(0)->getChildByName("escape");
        ASSERT_NE(escape, nullptr);
        EXPECT_EQ(escape->isVisible(), cleared);
        pop();
    }
}

}  // namespace
