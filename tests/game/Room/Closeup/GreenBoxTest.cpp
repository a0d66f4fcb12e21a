/*
 * Checks the green box against the saved records: pad entry while locked, open door once solved,
 * coins left inside, and swatches that copy the pad's dialled colours. The pad's solved condition
 * and the box's own opened record are separate, and the box turns the first into the second when
 * it is pushed.
 */
#include "Room/Closeup/GreenBox.h"

#include <gtest/gtest.h>

#include "CornerRulesFixture.h"
#include "Room/Closeup/GreenBoxInsert.h"
#include "Room/Closeup/MerryGoRound.h"
#include "Room/Pad/GreenBoxInput.h"

namespace {

constexpr int COIN = 1009;
constexpr int SECOND_COIN = 1010;
constexpr int AGAIN_COIN = 1032;
constexpr int GREEN_BOX_OPENED = 2051;
constexpr const char* OPEN_SOUND = "door_open_light.mp3";

class GreenBoxTest : public CornerRulesTest {};

TEST_F(GreenBoxTest, ThePadEntryTheSlotAndTheCoinsFollowTheRecords) {
    // A row gives the records, with used items in the third list, and then just the nodes it
    // checks. In the opened box one coin shows at a time: "1" until COIN is used, then "2" until
    // SECOND_COIN is used too.
    checkRules({
        {{}, {{"input", "shown"}, {"open", "hidden"}, {"1", "shown untouchable"}, {"2", "shown untouchable"}}},
        {{{GreenBoxInput::CONDITION, GREEN_BOX_OPENED}},
         {{"input", "hidden"}, {"open", "shown"}, {"1", "shown untouchable"}, {"2", "hidden"}}},
        {{{GreenBoxInput::CONDITION, GREEN_BOX_OPENED}, {}, {COIN}},
         {{"1", "hidden"}, {"2", "shown untouchable"}}},
        {{{GreenBoxInput::CONDITION, GREEN_BOX_OPENED}, {}, {COIN, SECOND_COIN}},
         {{"1", "hidden"}, {"2", "hidden"}}},
        {{{}, {}, {AGAIN_COIN}}, {{"2", "hidden"}}},
    }, [] { return GreenBox::create(); });
}

TEST_F(GreenBoxTest, ThePadSolvedTheBoxOpensOnceASecondAfterTheReturn) {
    complete(GreenBoxInput::CONDITION);
    GreenBox* box = push(GreenBox::create());
    // The opening is saved at once, while the picture follows a second later.
    EXPECT_TRUE(savedComplete(GREEN_BOX_OPENED));
    EXPECT_EQ(seen(node(box, "open")), "hidden");
    takeEffects();
    stepFor(1.05f);
    EXPECT_EQ(seen(node(box, "open")), "shown");
    EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND});
    tapAt(box, "open");
    EXPECT_NE(dynamic_cast<GreenBoxInsert*>(top()), nullptr);
}

TEST_F(GreenBoxTest, TheSwatchesShowWhatIsDialledOnThePad) {
    // The colours are static on the pad class, so they are set before the box is built. White
    // stands at places 2 and 4, to be matched by obj2 and obj4.
    GreenBoxInput::currentColorTypes = {GreenBoxInput::BLUE, GreenBoxInput::WHITE, GreenBoxInput::PINK,
                                        GreenBoxInput::WHITE, GreenBoxInput::YELLOW, GreenBoxInput::DARK_GRAY};
    GreenBox* box = push(GreenBox::create());
    for (size_t n = 0; n < 6; ++n)
        EXPECT_EQ(node(box, "obj" + std::to_string(n + 1))->getColor(),
                  GreenBoxInput::getColor(GreenBoxInput::currentColorTypes[n]));
    tapAt(box, "input");
    EXPECT_NE(dynamic_cast<GreenBoxInput*>(top()), nullptr);
}

}  // namespace
