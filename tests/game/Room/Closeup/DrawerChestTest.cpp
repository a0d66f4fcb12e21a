#include "Room/Closeup/DrawerChest.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/CrocodileDrawer.h"
#include "Room/Pad/CrocodileDrawerBottomInput.h"
#include "Room/Pad/CrocodileDrawerCenterInput.h"
#include "Room/Pad/CrocodileDrawerTopInput.h"

namespace {

constexpr int CENTRE_PAD_SOLVED = 2010;
constexpr const char* OPEN_SOUND = "drawer-open1.m4a";
constexpr const char* SHUT_SOUND = "door_close_light.m4a";
// The crocodile chest's drawers by button tag: opened once, and the item inside.
constexpr int OPENED_ONCE[] = {0, 2015, 2011, 2013};

class DrawerChestTest : public CornerTest {
protected:
    static std::string button(int tag) { return "btn" + std::to_string(tag); }
    // Which of the drawer pictures and items show: "1-" is drawer 1 open, empty.
    static std::string state(const ObjectLayer* chest) {
        std::string seen;
        for (int tag = 1; tag <= DrawerChest::DRAWER_NUM; ++tag) {
            if (!part(chest, std::to_string(tag))->isVisible()) continue;
            seen += std::to_string(tag) + (part(chest, "item" + std::to_string(tag))->isVisible() ? "+" : "-");
        }
        for (int tag = 1; tag <= DrawerChest::DRAWER_NUM; ++tag)
            if (!part(chest, std::to_string(tag))->isVisible() && part(chest, "item" + std::to_string(tag))->isVisible())
                seen += "item" + std::to_string(tag) + "?";
        return seen;
    }
};

TEST_F(DrawerChestTest, AButtonShutsTheOpenDrawerPushesALockedDrawersPadOrOpensItsDrawer) {
    struct Case {
        int openFirst;  // 0: none
        int tag;
        bool openedOnce;
        // After the tap: the chest's state, the view on top ("" the chest), the sound.
        std::string state;
        std::string view;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {0, 1, false, "", "CrocodileDrawerTopInput", {}},
        {0, 2, false, "", "CrocodileDrawerCenterInput", {}},
        {0, 3, false, "", "CrocodileDrawerBottomInput", {}},
        {0, 1, true, "1+", "", {OPEN_SOUND}},
        {0, 2, true, "2+", "", {OPEN_SOUND}},
        {0, 3, true, "3+", "", {OPEN_SOUND}},
        // With a drawer open a button only shuts it, its own or another's, locked or not.
        {2, 2, true, "", "", {SHUT_SOUND}},
        {2, 3, true, "", "", {SHUT_SOUND}},
        {2, 1, false, "", "", {SHUT_SOUND}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        newGame({});
        if (c.openedOnce) complete(OPENED_ONCE[c.tag]);
        if (c.openFirst) complete(OPENED_ONCE[c.openFirst]);
        CrocodileDrawer* chest = push(CrocodileDrawer::create());
        if (c.openFirst) tapPart(chest, button(c.openFirst));
        engine::Audio::getInstance()->clearPlayedEffects();
        tapPart(chest, button(c.tag));
        if (!c.sounds.empty() && c.sounds[0] == OPEN_SOUND) {
            EXPECT_FLOAT_EQ(effectVolume(OPEN_SOUND), 0.4f);
        }
        EXPECT_EQ(state(chest), c.state) << "case " << i;
        EXPECT_EQ(top() == chest ? "" : top()->getTypeName(), c.view) << "case " << i;
        EXPECT_EQ(takeEffects(), c.sounds) << "case " << i;
        while (stackSize() > 1) pop();
        stepFor(0.1f);
    }
}

TEST_F(DrawerChestTest, ATapOnTheChestShutsTheOpenDrawerAndAnOpenedDrawerShowsOnlyItsItemNotYetGot) {
    complete(2011);
    give(1017);
    CrocodileDrawer* chest = push(CrocodileDrawer::create());
    tapPart(chest, button(2));
    EXPECT_EQ(state(chest), "2-");
    takeEffects();
    tapBeside(chest);
    EXPECT_EQ(state(chest), "");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{SHUT_SOUND});
    // Nothing open: a tap on the chest does nothing.
    tapBeside(chest);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{});
}

TEST_F(DrawerChestTest, ASolvedPadOpensItsDrawerOnceOnTheReturnNotWhenTheChestIsBuilt) {
    complete(CENTRE_PAD_SOLVED);
    CrocodileDrawer* chest = push(CrocodileDrawer::create());
    stepFor(1.0f);
    EXPECT_EQ(state(chest), "");
    EXPECT_FALSE(done(2011));
    // The button still pushes the pad, whose leaving runs the opening.
    tapPart(chest, button(2));
    EXPECT_NE(dynamic_cast<CrocodileDrawerCenterInput*>(top()), nullptr);
    pop();
    EXPECT_TRUE(savedComplete(2011));
    takeEffects();
    stepFor(0.85f);
    EXPECT_EQ(state(chest), "");
    stepFor(0.1f);
    EXPECT_EQ(state(chest), "2+");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND});

    // A new chest starts shut, and the drawer opens at a tap.
    pop();
    chest = push(CrocodileDrawer::create());
    EXPECT_EQ(state(chest), "");
    tapPart(chest, button(2));
    EXPECT_EQ(state(chest), "2+");
}

}  // namespace
