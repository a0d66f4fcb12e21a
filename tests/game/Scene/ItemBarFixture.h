#pragma once
// The item bar in the header's place at the top of a running scene, and the play
// screen itself, over a seeded save, for the bar, its zoom views and the item images.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "PlayScreenFixture.h"
#include "Scene/ItemListLayer.h"
#include "Scene/ItemViewLayer.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

class ItemBarTest : public PlayScreenTest {
protected:
    static constexpr float BAR_Y = 1136.0f - 130.0f;

    // "isGet,isUse" of the item in the saved file, as "1,0".
    std::string savedFlags(int id) const {
        std::ifstream in(writablePath() + "Item.csv", std::ios::binary);
        std::string line;
        const std::string prefix = std::to_string(id) + ",";
        while (std::getline(in, line))
            if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
        return "";
    }

    // A running scene holding a new bar at the top.
    ItemListLayer* openBar() {
        content = runContent();
        bar = ItemListLayer::create();
        bar->setPosition(0, BAR_Y);
        content->addChild(bar);
        return bar;
    }

    // A new process life on the same save.
    ItemListLayer* restart() {
        engine::Director::reset();
        dropManagers();
        return openBar();
    }

    engine::Vec2 slotCentre(int slot) const { return centreOf(bar->getSlot(slot)); }
    void tapSlot(int slot) { tap(slotCentre(slot)); }

    // The tags of the six slots.
    std::vector<int> slots() const {
        std::vector<int> tags;
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) tags.push_back(bar->getSlot(i)->getTag());
        return tags;
    }
    std::vector<int> opacities() const {
        std::vector<int> values;
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) values.push_back(bar->getSlot(i)->getOpacity());
        return values;
    }

    // Zoom views on the current scene, in the order they were added.
    static std::vector<ItemViewLayer*> views() {
        std::vector<ItemViewLayer*> found;
        engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
        if (!scene) return found;
        for (engine::Node* child : scene->getChildren())
            if (auto* view = dynamic_cast<ItemViewLayer*>(child)) found.push_back(view);
        return found;
    }

    RecordingContent* content = nullptr;
    ItemListLayer* bar = nullptr;
};

// The real play screen on a save whose tutorial has been seen, past its start
// step: the header and its bar are shown.
class ItemPlayTest : public ItemBarTest {
protected:
    GameScene* openPlayScreen() {
        seedConditions({TUTORIAL_SEEN});
        game = runGame();
        EXPECT_NE(game, nullptr);
        if (!game) return nullptr;
        bar = game->getItemListLayer();
        stepFor(GameScene::START_DELAY + 0.1f);
        return game;
    }

    // Selects the item in the bar (one tap on its slot).
    void select(int type) {
        for (int i = 0; i < ItemListLayer::SLOT_COUNT; ++i) {
            if (bar->getSlot(i)->getTag() == type) {
                tapSlot(i);
                return;
            }
        }
        ADD_FAILURE() << "no slot holds " << type;
    }

    // Opens the item's zoom view through the bar and lets it settle.
    ItemViewLayer* enlarge(int type) {
        ItemManager::showItemViewLayer(type);
        stepFor(0.5f);
        return bar->getLastItemViewLayer();
    }

    static void tapImage(ItemViewLayer* view) { tapOn(view->getItemImage()); }

    GameScene* game = nullptr;
};
