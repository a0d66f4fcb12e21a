#include "Room/Closeup/GreenBox.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"
#include "Room/Closeup/GreenBoxInsert.h"
#include "Room/Closeup/MerryGoRound.h"
#include "Room/Pad/GreenBoxInput.h"

namespace {

constexpr int COIN = 1009;
constexpr int SECOND_COIN = 1010;
constexpr int AGAIN_COIN = 1032;
constexpr int PAD_SOLVED = 2050;
constexpr int OPENED = 2051;
constexpr const char* OPEN_SOUND = "door_open_light.mp3";

class GreenBoxTest : public CornerTest {};

using Case = LookCase;
class GreenBoxRules : public LookRules {};

TEST_P(GreenBoxRules, ThePadEntryTheSlotAndTheCoinsFollowTheRecords) {
    expectCaseLooks(push(GreenBox::create()));
}

INSTANTIATE_TEST_SUITE_P(
    Records, GreenBoxRules,
    ::testing::Values(
        Case{"locked", {},
             {{"input", "opaque touchable"}, {"open", "hidden"}, {"1", "opaque deaf"}, {"2", "opaque deaf"}}},
        Case{"opened", {{PAD_SOLVED, OPENED}},
             {{"input", "hidden"}, {"open", "opaque touchable"}, {"1", "opaque deaf"}, {"2", "hidden"}}},
        Case{"coin used", {{PAD_SOLVED, OPENED}, {}, {COIN}}, {{"1", "hidden"}, {"2", "opaque deaf"}}},
        Case{"both coins used", {{PAD_SOLVED, OPENED}, {}, {COIN, SECOND_COIN}}, {{"1", "hidden"}, {"2", "hidden"}}},
        Case{"again coin used", {{}, {}, {AGAIN_COIN}}, {{"2", "hidden"}}}),
    caseName<Case>);

TEST_F(GreenBoxTest, ThePadSolvedTheBoxOpensOnceASecondAfterTheReturn) {
    complete(PAD_SOLVED);
    GreenBox* box = push(GreenBox::create());
    EXPECT_TRUE(savedComplete(OPENED));
    EXPECT_TRUE(looksLike(box, "open", "hidden"));
    takeEffects();
    stepFor(1.05f);
    EXPECT_TRUE(looksLike(box, "open", "opaque touchable"));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{OPEN_SOUND});
    tapPart(box, "open");
    EXPECT_NE(dynamic_cast<GreenBoxInsert*>(top()), nullptr);
}

TEST_F(GreenBoxTest, TheSwatchesShowWhatIsDialledOnThePad) {
    GreenBoxInput::currentColorTypes = {GreenBoxInput::BLUE, GreenBoxInput::WHITE, GreenBoxInput::PINK,
                                        GreenBoxInput::WHITE, GreenBoxInput::YELLOW, GreenBoxInput::DARK_GRAY};
    GreenBox* box = push(GreenBox::create());
    for (size_t n = 0; n < 6; ++n)
        EXPECT_EQ(part(box, "obj" + std::to_string(n + 1))->getColor(),
                  GreenBoxInput::getColor(GreenBoxInput::currentColorTypes[n]));
    tapPart(box, "input");
    EXPECT_NE(dynamic_cast<GreenBoxInput*>(top()), nullptr);
}

}  // namespace
