#pragma once
// A running scene on the resource pack with a seeded "Item.csv" and an item bar in
// the header's place at the top of the screen, for the bar, its zoom views and the
// item images.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "../Common/FrameTestFixture.h"
#include "Scene/ItemListLayer.h"
#include "Scene/ItemViewLayer.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ImageView.h"

class ItemBarTest : public FrameTest {
protected:
    static constexpr float BAR_Y = 1136.0f - 130.0f;

    // The saved item table: every id 1001 to 1108, got and used as given.
    void seedItems(const std::set<int>& got, const std::set<int>& used = {}) {
        std::ofstream out(writablePath() + "Item.csv", std::ios::binary | std::ios::trunc);
        out << "id,isGet,isUse";
        for (int id = 1001; id <= 1108; ++id)
            out << "\n" << id << "," << (got.count(id) || used.count(id)) << "," << used.count(id);
    }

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

    engine::Vec2 slotCentre(int slot) const {
        engine::Button* button = bar->getSlot(slot);
        const engine::Size size = button->getContentSize();
        return button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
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
    std::vector<ItemViewLayer*> views() const {
        std::vector<ItemViewLayer*> found;
        for (engine::Node* child : content->getChildren())
            if (auto* view = dynamic_cast<ItemViewLayer*>(child)) found.push_back(view);
        return found;
    }

    static size_t effects(const std::string& name) {
        size_t n = 0;
        for (const auto& effect : engine::Audio::getInstance()->getPlayedEffects()) n += effect.name == name;
        return n;
    }
    static float effectVolume(const std::string& name) {
        for (const auto& effect : engine::Audio::getInstance()->getPlayedEffects())
            if (effect.name == name) return effect.volume;
        return -1.0f;
    }

    RecordingContent* content = nullptr;
    ItemListLayer* bar = nullptr;
};
