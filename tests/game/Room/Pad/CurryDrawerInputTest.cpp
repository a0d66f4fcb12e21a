/*
 * Checks that the right colours alone do not open this pad's lock: conditions 2003 and 2004 must
 * both be complete as well. The colours are written straight into the static list, so no taps are
 * needed.
 */
#include "Room/Pad/CurryDrawerInput.h"

#include <gtest/gtest.h>

#include "ColorPadFixture.h"

namespace {

class CurryDrawerInputTest : public ColorPadTest {
protected:
    // Writes the flag in either direction, because the third case needs 2003 back at "0" after the
    // second has set it.
    static void setCondition(const char* id, bool complete) {
        CsvManager::getInstance()->getCsvData(CsvConstants::FileName::CONDITION)
            ->setValue(id, CsvConstants::Keys::Condition::IS_COMPLATE, complete ? "1" : "0");
    }
};

// The right colours stand; the lock waits for both mini-games.
TEST_F(CurryDrawerInputTest, TheAnswerWaitsOnBothMiniGamesCleared) {
    struct Case {
        bool first, second, opens;
    };
    // The solving case comes last, as the pad's own condition is not cleared between cases.
    for (const Case& c : {Case{false, false, false}, Case{true, false, false}, Case{false, true, false},
                          Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(c.first) + std::to_string(c.second));
        setCondition("2003", c.first);
        setCondition("2004", c.second);
        CurryDrawerInput::currentColorTypes = CurryDrawerInput::CORRECT_COLOR_TYPES;
        CurryDrawerInput* pad = push(CurryDrawerInput::create());
        stepFor(0.5f);
        EXPECT_EQ(done(CurryDrawerInput::CONDITION), c.opens);
        if (!c.opens) {
            EXPECT_EQ(top(), pad);
            pop();
        } else {
            stepFor(1.0f);
            EXPECT_EQ(stackSize(), 1u);
        }
    }
}

}  // namespace
