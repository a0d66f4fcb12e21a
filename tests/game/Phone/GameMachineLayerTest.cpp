/*
 * Checks the view with the two game machines and its panel: the title pictures chosen for the
 * device language, and how it behaves when its scene file cannot be found.
 */
#include "Phone/GameMachineLayer.h"

#include <gtest/gtest.h>

#include "Common/ChildLookup.h"
#include "MiniGameFixture.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/SceneFile.h"

namespace {

// A missing image gives an empty name, so the comparison fails with a readable message instead of
// reading through null.
std::string picture(const engine::Node* parent, const char* name) {
    auto* image = ChildLookup::byName<engine::ImageView>(parent, name, "test");
    return image ? image->getTextureFile() : "";
}

}  // namespace

using GameMachineLayerTest = MiniGameTest;

TEST_F(GameMachineLayerTest, EnglishDevicesSeeTheEnglishTitlesOnTheMachinesAndThePanel) {
    const struct {
        engine::LanguageType language;
        const char* first;
        const char* second;
    } cases[] = {{engine::LanguageType::ENGLISH, "title_en_1.png", "title_en_2.png"},
                 {engine::LanguageType::KOREAN, "title_en_1.png", "title_en_2.png"},
                 {engine::LanguageType::JAPANESE, "game_title_1.png", "game_title_2.png"}};
    for (const auto& c : cases) {
        // The language is set before the view is created, and each pass builds a new view, so no
        // picture carries over from the previous language.
        setLanguage(c.language);
        GameMachineLayer* view = push(GameMachineLayer::create());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->getPoints().empty());
        EXPECT_EQ(picture(view->getMachine(0), "title"), c.first);
        EXPECT_EQ(picture(view->getMachine(1), "title"), c.second);
        EXPECT_EQ(picture(view->getPanel(), "label1"), c.first);
        EXPECT_EQ(picture(view->getPanel(), "label2"), c.second);
        scene->removeObjectLayer();
    }
}

// A pack without the machines: the view stands, says what it lacks, and the
// English pictures go nowhere.
TEST_F(GameMachineLayerTest, WithoutItsSceneFileTheViewStandsAndLocalizesNothing) {
    // The search path is narrowed to a folder without the machines' scene file, which makes its
    // load fail.
    engine::FileUtils::getInstance()->setSearchPaths({"res/GameScene"});
    engine::LogCapture log;
    GameMachineLayer* view = GameMachineLayer::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getMachine(0), nullptr);
    EXPECT_EQ(view->getPanel(), nullptr);
    // Called by hand with the machine and panel null, so it has to cope with nothing to change.
    view->localize();
    EXPECT_TRUE(log.contains("GameMachineLayer.csb"));
}
