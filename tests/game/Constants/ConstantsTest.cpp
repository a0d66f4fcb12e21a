/*
 * Pins the exact values of names used as strings, so a tidied spelling or a reordered list fails
 * here. It covers names built from a number, fixed names, and the search path list with its
 * repeats.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Constants/Constants.h"

namespace {

TEST(ConstantsTest, NamesBuiltAtRunTime) {
    EXPECT_EQ(Constants::ItemListLayer::ITEM(3), "item3");
    EXPECT_EQ(Constants::ItemListLayer::ITEM(10), "item10");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(8), "number_8.png");
    EXPECT_EQ(Constants::BonusListLayer::NUMBER(0), "number_0.png");
}

TEST(ConstantsTest, SpellingsAndSharedValuesAreKept) {
    // Pairs of std::string make the comparison go by text, not by pointer. Identifier and value
    // are pinned as they stand, even where they differ, as with GULL and "bear".
    const std::pair<std::string, std::string> cases[] = {
        {Constants::ImageFileName::VLOUME_ON_LABEL, "name_on.png"},
        {Constants::ImageFileName::CLOSE_BTN, Constants::ImageFileName::VLOUME_OFF_BTN},
        {Constants::ImageFileName::ARROW, "yajirushi03_tobidashi.png"},
        {Constants::GameAdLayer::DISPLYA, "display"},
        {Constants::MenuLayer::ABOUT_AS, "aboutAs"},
        {Constants::MenuLayer::VOLUME_ON, "ON"},
        {Constants::BonusListLayer::GULL, "bear"},
        {Constants::FrameLayer::YES, "Yes"},
        {Constants::Particle::FUSE, "spark.plist"},
        {Constants::ClearScene::BACKGROUND, "clear_back"},
        {Constants::GameScene::NAME, "GameScene.csb"},
        {Constants::HintViewLayer::TEXTURE, "hintTexture"},
        {Constants::SettingLayer::VOLUME_OFF, "icon_volume_off.png"},
        {Constants::PresentsLayer::TAG_EN, "tag_en"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(value, expected);
}

TEST(ConstantsTest, SearchPathsKeepTheirOrderAndRepeats) {
    const auto& list = Constants::SearchPath::LIST;
    // Stops the test on a wrong size, since the indexes below reach 36.
    ASSERT_EQ(list.size(), 37u);
    EXPECT_STREQ(list[0], "res");
    EXPECT_STREQ(list[14], "res/ObjectLayers/Bathroom");
    EXPECT_STREQ(list[15], "res/ObjectLayers/Bathroom/Images");
    // Entries 28 and 29 repeat 14 and 15, so 37 entries leave 35 distinct ones.
    EXPECT_STREQ(list[28], list[14]);
    EXPECT_STREQ(list[29], list[15]);
    EXPECT_STREQ(list[36], "res/CsvData");
    // The set holds std::string so that equal texts merge; a set of const char* would compare
    // addresses.
    std::set<std::string> distinct(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), 35u);
}

}  // namespace
