#pragma once
// Room views on the resource pack: a play screen to push them on (or a plain
// recording scene), seeded progress, and the touch blockers a view lays.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../Common/FrameTestFixture.h"
#include "Conditions.h"
#include "Common/BaseLayer.h"
#include "Room/ObjectLayer.h"
#include "Room/SampleLayer.h"
#include "Scene/GameScene.h"
#include "Touching.h"
#include "engine/ImageView.h"
#include "engine/Widget.h"

// A view with four plain panels as points, the first shown: the room's walls
// without the room.
class FourPointView : public ObjectLayer {
public:
    static FourPointView* create() { return engine::createAutoreleased<FourPointView>(); }
    bool init() override {
        if (!ObjectLayer::init(engine::Rect(0, 0, 2560, 736))) return false;
        for (int i = 0; i < 4; ++i) {
            engine::Widget* panel = engine::Widget::create();
            panel->setContentSize(engine::Size(640, 736));
            panel->setVisible(i == 0);
            addChild(panel);
            points.pushBack(panel);
        }
        return true;
    }
};

// The sample view with pick-ups on its front: "item" picks up item 1001, "item2"
// item 1002 only while 1003 is selected, "bonus" the squirrel (1103).
class PickUpView : public SampleLayer {
public:
    static constexpr int ITEM = 1001;
    static constexpr int GUARDED_ITEM = 1002;
    static constexpr int REQUIRED_ITEM = 1003;
    static constexpr int BONUS = 1103;

    static PickUpView* create() { return engine::createAutoreleased<PickUpView>(); }
    bool init() override {
        if (!SampleLayer::init()) return false;
        item = addPicture("item", engine::Vec2(120, 600));
        guarded = addPicture("item2", engine::Vec2(320, 600));
        bonus = addPicture("bonus", engine::Vec2(520, 600));
        setItemEvent(ITEM, item);
        setItemEvent(GUARDED_ITEM, guarded, REQUIRED_ITEM, [this] { callbackSawGot.push_back(isGot(GUARDED_ITEM)); });
        setBonusGameItem(BONUS, bonus);
        return true;
    }
    static bool isGot(int id) { return ItemManager::getInstance()->getItem(id)->isGet(); }

    engine::ImageView* item = nullptr;
    engine::ImageView* guarded = nullptr;
    engine::ImageView* bonus = nullptr;
    // Whether the guarded item was already got when the callback ran, per run.
    std::vector<bool> callbackSawGot;

private:
    engine::ImageView* addPicture(const std::string& name, const engine::Vec2& at) {
        engine::ImageView* picture = engine::ImageView::create("sample_front.png");
        picture->setName(name);
        picture->setContentSize(engine::Size(100, 100));
        picture->setPosition(at);
        picture->setTouchEnabled(true);
        points.at(0)->addChild(picture);
        return picture;
    }
};

// The records a case starts from.
struct Seed {
    Seed(std::vector<int> conditions = {}, std::vector<int> items = {}, std::vector<int> usedItems = {})
        : done(std::move(conditions)), got(std::move(items)), used(std::move(usedItems)) {}
    std::vector<int> done;  // conditions complete
    std::vector<int> got;   // items got
    std::vector<int> used;  // items got and used
};

class RoomTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Seen tutorial: no first-play block when the play screen starts.
        complete(TUTORIAL_SEEN);
    }

    // The play screen, running, with the room as its first view.
    GameScene* runGameScene() {
        SceneManager::setContentLayerForTests(SceneManager::GAME,
                                              []() -> Vantor::Scene* { return GameScene::create(); });
        director()->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        return dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene());
    }

    static void complete(int condition) { ProgressManager::getInstance()->getCondition(condition)->complate(); }
    static void give(int item) { ItemManager::getInstance()->getItem(item)->obtainItem(); }
    static void useUp(int item) {
        ItemManager::getInstance()->getItem(item)->obtainItem();
        ItemManager::getInstance()->getItem(item)->use();
    }
    static bool got(int item) { return ItemManager::getInstance()->getItem(item)->isGet(); }

    static void seed(const Seed& records) {
        for (int condition : records.done) complete(condition);
        for (int item : records.got) give(item);
        for (int item : records.used) useUp(item);
    }
    // A new game with the tutorial seen (no first-play block comes up), then the records.
    static void newGame(const Seed& records = {}) {
        ProgressManager::getInstance()->resetAllData();
        complete(TUTORIAL_SEEN);
        seed(records);
    }

    // The view's own blockers on the current scene (clear, global z 1000).
    static std::vector<BaseLayer*> touchBlockers() {
        std::vector<BaseLayer*> found;
        engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
        if (!scene) return found;
        for (engine::Node* child : scene->getChildren()) {
            auto* layer = dynamic_cast<BaseLayer*>(child);
            if (layer && layer->getGlobalZOrder() == 1000.0f && layer->getColor4B() == engine::Color4B(0, 0, 0, 0))
                found.push_back(layer);
        }
        return found;
    }
};
