// Every screen, view and overlay the game has, created on the bundled pack in each
// device language: a child lookup that finds nothing, a missing scene file or a
// missing picture shows up in the log, and fails here instead of on a player.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "FrameTestFixture.h"
#include "Common/FrameLayer.h"
#include "Common/Hint.h"
#include "Common/LineAt.h"
#include "Manager/MemoManager.h"
#include "Room/Pad/CrocodileDrawerBottomInput.h"
#include "Room/Pad/CrocodileDrawerCenterInput.h"
#include "Room/Pad/CurryDrawerInput.h"
#include "Room/Pad/DoorInput.h"
#include "Room/Pad/GreenBoxInput.h"
#include "Room/HomeLayer.h"
#include "Room/SampleLayer.h"
#include "Room/Pad/SoftCreamInput.h"
#include "Room/Closeup/Door.h"
#include "Room/Closeup/DoorMivo.h"
#include "Scene/BonusListLayer.h"
#include "Scene/GameScene.h"
#include "Scene/MemoLayer.h"
#include "Scene/HintViewLayer.h"
#include "Scene/ItemListLayer.h"
#include "Scene/ItemViewLayer.h"
#include "Scene/MenuLayer.h"
#include "Scene/SettingLayer.h"
#include "Scene/TitleScene.h"
#include "Scene/TutorialLayer.h"
#include "engine/Log.h"

namespace {

// What the game logs when a child, a scene file or a picture it asks for is not there.
const char* const MISSING[] = {
    "is missing",           // every child lookup; a particle's picture
    "not found",            // scene files, pictures, particle files
    "could not be loaded",  // pictures of widgets; whole screens
    "cannot read",          // pictures and files
    "lacks its",            // the LINE pop-up
    "nothing loaded",       // scene files
};

std::vector<std::string> missingLines(const engine::LogCapture& log) {
    std::vector<std::string> found;
    for (const std::string& line : log.lines())
        for (const char* fragment : MISSING)
            if (line.find(fragment) != std::string::npos) {
                found.push_back(line);
                break;
            }
    return found;
}

engine::Node* current() { return SceneManager::getInstance()->getCurrentScene(); }
GameScene* game() { return dynamic_cast<GameScene*>(current()); }

// Adds an overlay to the running screen; false when it could not be made.
bool overlay(engine::Node* layer) {
    if (!layer || !current()) return false;
    current()->addChild(layer);
    return true;
}
// Pushes a view over the room.
bool view(ObjectLayer* layer) {
    if (!layer || !game()) return false;
    game()->addObjectLayer(layer);
    return true;
}
// The zoom view of each item in turn.
bool zoom(const std::vector<int>& items) {
    for (int item : items) {
        ItemViewLayer* layer = ItemViewLayer::createWithItemType(item);
        if (!overlay(layer)) return false;
        engine::Director::getInstance()->step(engine::Director::DEFAULT_STEP);
        layer->removeFromParent();
    }
    return true;
}

struct Case {
    const char* name;
    SceneManager::SceneType screen;  // runs first
    std::function<bool()> make;      // on the running screen; false when nothing was made
};

const Case CASES[] = {
    {"TitleScene", SceneManager::TITLE, [] { return dynamic_cast<TitleScene*>(current()) != nullptr; }},
    {"GameScene", SceneManager::GAME, [] { return game() != nullptr; }},
    {"ClearScene", SceneManager::CLEAR, [] { return current() != nullptr; }},
    {"CreditScene", SceneManager::CREDIT, [] { return current() != nullptr; }},
    {"SplashScene", SceneManager::SPLASH, [] { return current() != nullptr; }},
    {"HomeLayer", SceneManager::GAME, [] { return overlay(HomeLayer::create()); }},
    {"SampleLayer", SceneManager::GAME, [] { return view(SampleLayer::create()); }},
    {"Door", SceneManager::GAME, [] { return view(Door::create()); }},
    {"DoorMivo", SceneManager::GAME, [] { return view(DoorMivo::create()); }},
    {"DoorInput", SceneManager::GAME, [] { return view(DoorInput::create()); }},
    {"GreenBoxInput", SceneManager::GAME, [] { return view(GreenBoxInput::create()); }},
    {"SoftCreamInput", SceneManager::GAME, [] { return view(SoftCreamInput::create()); }},
    {"CurryDrawerInput", SceneManager::GAME, [] { return view(CurryDrawerInput::create()); }},
    {"CrocodileDrawerBottomInput", SceneManager::GAME, [] { return view(CrocodileDrawerBottomInput::create()); }},
    {"CrocodileDrawerCenterInput", SceneManager::GAME, [] { return view(CrocodileDrawerCenterInput::create()); }},
    {"FrameLayer", SceneManager::GAME,
     [] {
         return overlay(FrameLayer::createWithText(FrameLayer::YES_NO_BUTTONS, "?", FrameLayer::fileName::HINT)) &&
                overlay(FrameLayer::createWithText(FrameLayer::OK_BUTTON, "!", FrameLayer::fileName::WARNING));
     }},
    {"LineAt", SceneManager::TITLE, [] { return overlay(LineAt::create()); }},
    {"ItemListLayer", SceneManager::GAME, [] { return overlay(ItemListLayer::create()); }},
    // Every item, the plain pictures and the remotes among them.
    {"ItemViewLayer", SceneManager::GAME,
     [] {
         std::vector<int> items;
         for (int item = 1001; item <= 1108; ++item) items.push_back(item);
         return zoom(items);
     }},
    {"Match", SceneManager::GAME, [] { return zoom({1003}); }},
    {"PhoneCable", SceneManager::GAME, [] { return zoom({1006, 1007}); }},
    {"IceCream", SceneManager::GAME, [] { return zoom({1013, 1014}); }},
    {"Bank", SceneManager::GAME, [] { return zoom({1017}); }},
    {"BonusListLayer", SceneManager::GAME, [] { return overlay(BonusListLayer::create()); }},
    {"MenuLayer", SceneManager::GAME, [] { return overlay(MenuLayer::create()); }},
    {"HintViewLayer", SceneManager::GAME, [] { return overlay(HintViewLayer::create(Hint::createWithId("3001"))); }},
    {"MemoLayer", SceneManager::GAME,
     [] {
         MemoManager::getInstance()->enabled = true;  // as the play screen does once it has started
         MemoManager::getInstance()->show();
         for (engine::Node* child : current()->getChildren())
             if (dynamic_cast<MemoLayer*>(child)) return true;
         return false;
     }},
    {"SettingLayer", SceneManager::GAME, [] { return overlay(SettingLayer::create()); }},
    {"TutorialLayer", SceneManager::GAME, [] { return overlay(TutorialLayer::create()); }},
};

const engine::LanguageType LANGUAGES[] = {engine::LanguageType::JAPANESE, engine::LanguageType::ENGLISH,
                                          engine::LanguageType::KOREAN};

}  // namespace

class ResourcePackTest : public FrameTest,
                         public ::testing::WithParamInterface<std::tuple<size_t, engine::LanguageType>> {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        setLanguage(std::get<1>(GetParam()));
        // Tutorial seen: the play screen opens on the room alone.
        ProgressManager::getInstance()->getCondition(2001)->complate();
    }
    void TearDown() override {
        MemoManager::destroyInstanceForTests();
        FrameTest::TearDown();
    }
};

TEST_P(ResourcePackTest, EveryChildFileAndPictureItLooksUpIsInThePack) {
    const Case& c = CASES[std::get<0>(GetParam())];
    engine::LogCapture log;
    director()->runWithScene(SceneManager::getInstance()->scene(c.screen));
    stepFor(0.1f);
    ASSERT_TRUE(c.make()) << c.name << " could not be made";
    // Past the fades and the pictures loaded in the background.
    stepFor(2.0f);
    EXPECT_EQ(missingLines(log), std::vector<std::string>{}) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    EveryView, ResourcePackTest,
    ::testing::Combine(::testing::Range<size_t>(0, std::size(CASES)), ::testing::ValuesIn(LANGUAGES)),
    [](const ::testing::TestParamInfo<ResourcePackTest::ParamType>& info) {
        const engine::LanguageType language = std::get<1>(info.param);
        const char* suffix = language == engine::LanguageType::JAPANESE ? "_Japanese"
                             : language == engine::LanguageType::KOREAN ? "_Korean"
                                                                        : "_English";
        return std::string(CASES[std::get<0>(info.param)].name) + suffix;
    });
