/*
 * Places the phone by hand and checks its lock screen and the way into the smartphone, then checks
 * the pictures for each stage of the records. Three pictures carry the state: the phone, the block
 * over it while locked, and the display once unlocked. pushPhone keeps the current view in a
 * member that the shorter part and opacity helpers read, so it must run before them.
 */
#include "Room/Closeup/Phone.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../CloseUpFixture.h"
#include "Phone/SmartPhoneLayer.h"
#include "engine/Widget.h"

namespace {

constexpr int CABLE = 1006;
constexpr int PHONE = 1007;
constexpr int PHONE_CABLE = 1008;
constexpr int UNLOCKED = 2007;

class PhoneCloseUpTest : public CloseUpTest {
protected:
    Phone* pushPhone() {
        phone = push(Phone::create());
        stepFor(0.3f);
        return phone;
    }
    // Hides the base class's part, hence the qualified call inside.
    engine::Node* part(const char* name) const { return CloseUpTest::part(phone, name); }
    int opacity(const char* name) const { return part(name)->getOpacity(); }

    Phone* phone = nullptr;
};

TEST_F(PhoneCloseUpTest, ThePhoneIsPlacedThenItsLockScreenComesAndATapOpensTheSmartphone) {
    // The cable is already used up, so the phone is the one thing left to place.
    useUp(CABLE);
    give(PHONE);
    pushPhone();
    EXPECT_EQ(opacity("phone"), 0);
    // Nothing selected: nothing happens.
    tapOn(part("phone"));
    EXPECT_EQ(top(), phone);
    select(PHONE);
    takeEffects();
    tapOn(part("phone"));
    EXPECT_TRUE(used(PHONE));
    // Placed by hand, the phone counts as plugged in with its cable.
    EXPECT_TRUE(used(PHONE_CABLE));
    // The joined item must not be left in hand: got is fine only together with used.
    EXPECT_FALSE(got(PHONE_CABLE) && !used(PHONE_CABLE));
    EXPECT_TRUE(GameManager::getInstance()->getInteractionBlocker() != nullptr);
    stepFor(1.05f);
    EXPECT_EQ(opacity("phone"), 255);
    // The pictures fade in one after the other: the phone is full at about 1 s, when the block has
    // barely begun, and the block is full a second later.
    EXPECT_LT(opacity("block"), 30);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{"greate.mp3"});
    stepFor(1.0f);
    EXPECT_EQ(opacity("block"), 255);
    tapOn(part("phone"));
    EXPECT_NE(dynamic_cast<SmartPhoneLayer*>(top()), nullptr);
}

TEST_F(PhoneCloseUpTest, ThePicturesFollowThePhoneAndTheLock) {
    struct Case {
        bool placed;
        bool unlocked;
        int phone, block, display;
    };
    // Unlocking swaps the block for the display and leaves the phone as it is.
    for (const Case& c : {Case{false, false, 0, 0, 0}, Case{true, false, 255, 255, 0}, Case{true, true, 255, 0, 255}}) {
        SCOPED_TRACE(testing::PrintToString(std::vector<bool>{c.placed, c.unlocked}));
        newGame();
        if (c.placed) useUp(PHONE);
        if (c.unlocked) complete(UNLOCKED);
        pushPhone();
        EXPECT_EQ(opacity("phone"), c.phone);
        EXPECT_EQ(opacity("block"), c.block);
        EXPECT_EQ(opacity("display"), c.display);
        pop();
        stepFor(0.3f);
    }
}

}  // namespace
