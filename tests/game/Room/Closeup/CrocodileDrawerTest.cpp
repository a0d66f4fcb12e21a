/*
 * Opens the three drawers of a chest under four sets of records and takes whatever lies in them.
 * An item shows while it is untaken; after the clear, drawers 1 and 3 hold a second item under
 * another number.
 */
#include "Room/Closeup/CrocodileDrawer.h"

#include <gtest/gtest.h>

#include "CornerFixture.h"

namespace {

class CrocodileDrawerTest : public CornerTest {};

TEST_F(CrocodileDrawerTest, InTheSecondPlaythroughTheScrewdriverAndTheBinocularsAreThereAgainAsTheirTwins) {
    struct Case {
        Seed records;
        // The item each drawer shows when opened (0: empty), and what its pick-up gives.
        std::vector<int> shows;
    };
    const std::vector<int> opened = {2015, 2011, 2013};
    // Case 2 has everything taken and the game cleared: drawers 1 and 3 show 1034 and 1027, and
    // drawer 2 stays empty. Case 3 leaves 1017 untaken, so drawer 2 still offers it after the
    // clear.
    const std::vector<Case> cases = {
        {{opened}, {1016, 1017, 1018}},
        {{opened, {1016, 1017, 1018}}, {0, 0, 0}},
        {{{2015, 2011, 2013, CLEARED}, {1016, 1017, 1018}}, {1034, 0, 1027}},
        {{{2015, 2011, 2013, CLEARED}, {1016, 1018}}, {1034, 1017, 1027}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Every case takes items, so the records must start afresh or one case's pick-ups would
        // empty the next one's drawers.
        newGame(cases[i].records);
        CrocodileDrawer* chest = push(CrocodileDrawer::create());
        for (int tag = 1; tag <= 3; ++tag) {
            const int item = cases[i].shows[static_cast<size_t>(tag - 1)];
            tapPart(chest, "btn" + std::to_string(tag));
            engine::Node* picture = part(chest, "item" + std::to_string(tag));
            EXPECT_EQ(picture->isVisible(), item != 0) << "case " << i << " drawer " << tag;
            if (item != 0) {
                tapOn(picture);
                stepFor(0.3f);
                shutZoom();
                EXPECT_TRUE(got(item)) << "case " << i << " drawer " << tag;
            }
            tapBeside(chest);
        }
        pop();
        stepFor(0.1f);
    }
}

}  // namespace
