/*
 * Guards the list of node names against lost, added or doubled entries, and the single constants
 * against changed texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Constants/ObjectConstants.h"

namespace {

namespace Name = ObjectConstants::ObjectName;

TEST(ObjectConstantsTest, HoldsTheNodeNamesOnceEach) {
    ASSERT_EQ(Name::ALL.size(), 328u);
    std::set<std::string> distinct(Name::ALL.begin(), Name::ALL.end());
    EXPECT_EQ(distinct.size(), 328u);
    EXPECT_STREQ(Name::ALL.front(), "front");
    EXPECT_STREQ(Name::ALL.back(), "none");

    // Each comparison adds 1 or 0: "touch_" would count, "touch" would not. back() needs a
    // non-empty string, so no name in the list may be empty.
    size_t prefixes = 0;
    for (const char* name : Name::ALL) prefixes += std::string(name).back() == '_';
    EXPECT_EQ(prefixes, 7u);
}

TEST(ObjectConstantsTest, ConstantNamesFollowTheirTexts) {
    // Case and underscores count: "leftSide" and "red_max" follow different styles. MOKEY holds
    // "monkey", while ALART and SHOSE spell their texts as the identifiers do.
    const std::pair<std::string, std::string> cases[] = {
        {Name::LEFT_SIDE, "leftSide"}, {Name::TEA_CUP, "teaCup"},   {Name::MOKEY, "monkey"},
        {Name::SPRITE, "Sprite"},      {Name::RED_MAX, "red_max"},  {Name::ACTION_, "action_"},
        {Name::TOUCH, "touch"},        {Name::TOUCH_, "touch_"},    {Name::FLOATING_RINGS, "floatingRings"},
        {Name::ALART, "alart"},        {Name::SHOSE, "shose"},      {Name::ERASER_PRINT, "eraser_print"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value, expected);
}

}  // namespace
