#pragma once
// Close-ups and lock pads on a running play screen: pushing and popping views,
// selecting items in the bar, tapping children, and what the views leave behind
// (sounds played, blockers laid, records saved). Fixture scene files for the
// shared machinery are found under tests/data/scenes/closeups.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "RoomTestFixture.h"
#include "Common/NewGameReset.h"
#include "Scene/GameScene.h"
#include "Scene/ItemListLayer.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/FileUtils.h"
#include "engine/Widget.h"
#include "Room/CloseUpLayer.h"
#include "Room/Closeup/Drawer.h"
#include "Room/Pad/DoorInput.h"

namespace fixture {

inline constexpr int PAD_SOLVED = 2035;
inline constexpr int OPENED_ONCE = 2036;
inline constexpr int KEY = 1001;
inline constexpr int SECOND_CONE = 1033;
inline constexpr const char* DRAWER_OPEN = "drawer-open1.m4a";
inline constexpr const char* DRAWER_SHUT = "door_close_light.m4a";

// A drawer as the corners build one: the lock entry while its pad is unsolved, the
// drawer opened once by itself when the pad is solved, the key inside and, in the
// second playthrough, the second cone; a picture on the shut front.
class FixtureDrawer : public CloseUpLayer {
public:
    static FixtureDrawer* create() { return engine::createAutoreleased<FixtureDrawer>(); }
    using ObjectLayer::init;
    bool init() override {
        if (!initCloseUp("FixtureDrawer.csb")) return false;
        openPicture = child("open");
        item = child("item");
        item2 = child("item2");
        obj = child("obj");
        input = child("input");
        drawer.setOpenPicture(openPicture);
        drawer.addItem(item, KEY);
        drawer.addItem(item2, SECOND_CONE, true);
        drawer.addShutPicture(obj);
        bindOpen<DoorInput>(input);
        bindToggle(openPicture, [this] { open(); }, [this] { close(); });
        setItemEvent(KEY, item);
        setItemEvent(SECOND_CONE, item2);
        loadLayer();
        show();
        drawer.hideItems();
        return true;
    }
    void loadLayer() override {
        playOnce(done(PAD_SOLVED), OPENED_ONCE, [this] { open(); });
        setShown(openPicture, done(OPENED_ONCE));
        setShown(input, !done(PAD_SOLVED));
    }
    void open() { drawer.open(); }
    void close() { drawer.close(); }
    using ObjectLayer::close;

    Drawer drawer;
    engine::Widget* openPicture = nullptr;
    engine::Widget* item = nullptr;
    engine::Widget* item2 = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* input = nullptr;
};

}  // namespace fixture

class CloseUpTest : public RoomTest {
protected:
    void SetUp() override {
        RoomTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(std::string(ESCAPE_TEST_DATA) + "/scenes/closeups");
        game = runGameScene();
        ASSERT_NE(game, nullptr);
    }

    template <class View>
    View* push(View* view) {
        EXPECT_NE(view, nullptr);
        if (view) game->addObjectLayer(view);
        return view;
    }
    void pop() { game->removeObjectLayer(); }
    ObjectLayer* top() const { return game->getObjectLayers().back(); }
    size_t stackSize() const { return game->getObjectLayers().size(); }

    ItemListLayer* bar() const { return game->getItemListLayer(); }
    // Into the bar and selected there.
    void select(int item) {
        bar()->addItem(item, false);
        for (int slot = 0; slot < ItemListLayer::SLOT_COUNT; ++slot)
            if (bar()->getSlot(slot)->getTag() == item) bar()->showButton(slot);
        ASSERT_EQ(ItemManager::getCurrentItemType(), item);
    }

    // The node at `path` (names joined by "/") below the view's "front", or null; a
    // leading "^" starts at the root of the view's scene file instead.
    static engine::Node* part(const ObjectLayer* view, const std::string& path) {
        engine::Node* node = view->getPoints().at(0);
        std::stringstream names(path);
        if (names.peek() == '^') {
            names.get();
            node = node->getParent();
        }
        std::string name;
        while (node && std::getline(names, name, '/')) node = node->getChildByName(name);
        return node;
    }

    static bool done(int condition) { return ProgressManager::getInstance()->getCondition(condition)->isComplate(); }
    static bool used(int item) { return ItemManager::getInstance()->getItem(item)->isUse(); }

    // The effects started since the last call, by name.
    std::vector<std::string> takeEffects() {
        std::vector<std::string> names;
        for (const engine::Audio::Effect& effect : engine::Audio::getInstance()->getPlayedEffects())
            names.push_back(effect.name);
        engine::Audio::getInstance()->clearPlayedEffects();
        return names;
    }
    // The effects volume the last effect of `name` started at, or -1.
    static float effectVolume(const std::string& name) {
        float volume = -1.0f;
        for (const engine::Audio::Effect& effect : engine::Audio::getInstance()->getPlayedEffects())
            if (effect.name == name) volume = effect.volume;
        return volume;
    }

    // Every blocker on the current scene: the held one, timed ones and the views' own.
    static size_t blockers() {
        size_t n = 0;
        engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
        if (!scene) return 0;
        for (engine::Node* child : scene->getChildren())
            if (dynamic_cast<BaseLayer*>(child) && child->getGlobalZOrder() == 1000.0f) ++n;
        return n;
    }

    // The saved condition table holds the condition as complete.
    bool savedComplete(int condition) const {
        std::ifstream in(writablePath() + "Condition.csv", std::ios::binary);
        std::string line;
        const std::string prefix = std::to_string(condition) + ",";
        while (std::getline(in, line))
            if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size(), 1) == "1";
        return false;
    }

    engine::Button* backButton() const {
        engine::Node* root = game->getChildByName("GameScene");
        engine::Node* footer = root ? root->getChildByName("footer") : nullptr;
        return footer ? footer->getChildByName<engine::Button*>("back") : nullptr;
    }

    GameScene* game = nullptr;
};

// The pads' entered lists back at their start around each test, as a new game
// sets them: the lists live for the whole run, so one test's entries would
// otherwise reach the next.
class PadResetTest : public CloseUpTest {
protected:
    void SetUp() override {
        CloseUpTest::SetUp();
        resetPads();
    }
    void TearDown() override {
        resetPads();
        CloseUpTest::TearDown();
    }
    static void resetPads() { NewGameReset::runAll(); }
};
