#pragma once
// The play screen over a seeded save with a remote's zoom view open through the
// bar, the remote's parts, and taps on the remote (beside its back) and its lid;
// and the cut-scenes the remotes add to the view container.
#include <set>
#include <string>

#include "ItemBarFixture.h"
#include "Scene/DoorAction.h"
#include "Scene/Remocon.h"
#include "Scene/SweaterAction.h"
#include "engine/Widget.h"

class RemoconTest : public ItemPlayTest {
protected:
    static constexpr int RED_REMOTE = 1022;
    static constexpr int BLUE_REMOTE = 1023;
    static constexpr int BATTERY_1 = 1024;
    static constexpr int BATTERY_2 = 1025;
    static constexpr int RED_BATTERY = 1026;
    static constexpr int SECOND_REMOTE = 1029;
    static constexpr int SECOND_BATTERY = 1030;

    // The play screen on a save with these items got (and used) and conditions
    // complete (the tutorial seen in any case), past its start step.
    GameScene* play(const std::set<int>& got, const std::set<int>& used = {}, std::set<int> complete = {}) {
        complete.insert(TUTORIAL_SEEN);
        seedItems(got, used);
        seedConditions(complete);
        game = runGame();
        if (!game) return nullptr;
        bar = game->getItemListLayer();
        stepFor(GameScene::START_DELAY + 0.1f);
        return game;
    }
    // The remote's zoom view, opened through the bar.
    template <class R>
    R* openRemote(int type) {
        view = enlarge(type);
        remote = view ? dynamic_cast<R*>(view->getItemImage()) : nullptr;
        return static_cast<R*>(remote);
    }

    // Near the remote picture's corner, outside its back.
    void tapRemote() { tap(remote->convertToWorldSpace(engine::Vec2(20, 20))); }
    void tapLid() { tapOn(remote->getLid()); }

    // The cut-scenes on the play screen's view container.
    template <class T>
    T* cutScene() const {
        for (engine::Node* child : game->getLayer()->getChildren())
            if (auto* scene = dynamic_cast<T*>(child)) return scene;
        return nullptr;
    }
    HomeLayer* room() const { return dynamic_cast<HomeLayer*>(game->getObjectLayers().front()); }
    // A child of one of the room's walls ("front", "right", "back", "left").
    engine::Node* roomChild(const char* wall, const char* name) const {
        for (engine::Node* root : room()->getChildren())
            if (engine::Node* panel = root->getChildByName(wall)) return panel->getChildByName(name);
        return nullptr;
    }
    static bool held() { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }
    bool done(int condition) const { return ProgressManager::getInstance()->getCondition(condition)->isComplate(); }
    bool used(int item) const { return ItemManager::getInstance()->getItem(item)->isUse(); }

    ItemViewLayer* view = nullptr;
    Remocon* remote = nullptr;
};
