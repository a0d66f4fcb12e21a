#pragma once
// The title and the play screen on the resource pack over a seeded save: the tables
// are written to the writable folder before any manager reads them, as a player's
// earlier session would have left them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../Common/FrameTestFixture.h"
#include "Conditions.h"
#include "Room/HomeLayer.h"
#include "Room/ObjectLayer.h"
#include "Scene/BonusListLayer.h"
#include "Scene/GameScene.h"
#include "Scene/ItemListLayer.h"
#include "Scene/TitleScene.h"
#include "Platform/GameApplication.h"
#include "Touching.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

using Journal = std::vector<std::string>;

// A close-up stand-in that writes its refreshes, its close (with whether the view
// below it is shown by then) and its leaving the screen to a shared journal.
class JournalView : public ObjectLayer {
public:
    static JournalView* create(const std::string& name, std::shared_ptr<Journal> journal) {
        return engine::createAutoreleased<JournalView>(name, std::move(journal));
    }
    bool init(const std::string& name, std::shared_ptr<Journal> journal) {
        if (!ObjectLayer::init(engine::Rect(0, 0, 640, 736))) return false;
        setName(name);
        _journal = std::move(journal);
        return true;
    }
    void loadLayer() override { _journal->push_back("load " + getName()); }
    void close(const std::function<void()>& callback) override {
        std::string note = "close " + getName();
        if (auto* game = dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene())) {
            const engine::Vector<ObjectLayer*> views = game->getObjectLayers();
            const long at = views.getIndex(this);
            if (at > 0) note += views.at(static_cast<size_t>(at - 1))->isVisible() ? " over shown" : " over hidden";
        }
        _journal->push_back(note);
        ObjectLayer::close(callback);
    }
    void onExit() override {
        _journal->push_back("exit " + getName());
        ObjectLayer::onExit();
    }

private:
    std::shared_ptr<Journal> _journal;
};

class PlayScreenTest : public FrameTest {
protected:
    // The saved item table, every id 1001 to 1108, got and used as given.
    void seedItems(const std::set<int>& got, const std::set<int>& used = {}) {
        std::ofstream out(writablePath() + "Item.csv", std::ios::binary | std::ios::trunc);
        out << "id,isGet,isUse";
        for (int id = 1001; id <= 1108; ++id)
            out << "\n" << id << "," << (got.count(id) || used.count(id)) << "," << used.count(id);
    }
    // The saved condition table, every id 2001 to 2106.
    void seedConditions(const std::set<int>& complete) {
        std::ofstream out(writablePath() + "Condition.csv", std::ios::binary | std::ios::trunc);
        out << "id,isComplate";
        for (int id = 2001; id <= 2106; ++id) out << "\n" << id << "," << complete.count(id);
    }

    // The play screen, built by the scene manager and running at once.
    GameScene* runGame() {
        director()->runWithScene(SceneManager::getInstance()->scene(SceneManager::GAME));
        return dynamic_cast<GameScene*>(SceneManager::getInstance()->getCurrentScene());
    }
    // The title as the first scene of the process.
    TitleScene* runTitle() {
        director()->runWithScene(SceneManager::getInstance()->scene(SceneManager::TITLE));
        return dynamic_cast<TitleScene*>(SceneManager::getInstance()->getCurrentScene());
    }

    // The application launched as the engine would: the title runs as the first scene.
    void launch() {
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Application::getInstance()->setDelegate(&app);
        ASSERT_TRUE(engine::Application::getInstance()->launch());
    }
    static void background() { engine::Application::getInstance()->enterBackground(); }
    static void foreground() { engine::Application::getInstance()->enterForeground(); }

    static size_t effects(const std::string& name) {
        size_t n = 0;
        for (const auto& effect : engine::Audio::getInstance()->getPlayedEffects()) n += effect.name == name;
        return n;
    }
    static engine::Audio* audio() { return engine::Audio::getInstance(); }
    static engine::Settings* settings() { return engine::Settings::getInstance(); }

    // The independent and held blockers on the current scene (global z 1000).
    static size_t blockers() {
        size_t n = 0;
        engine::Node* scene = SceneManager::getInstance()->getCurrentScene();
        if (!scene) return 0;
        for (engine::Node* child : scene->getChildren())
            n += dynamic_cast<BaseLayer*>(child) && child->getGlobalZOrder() == 1000.0f;
        return n;
    }
    // Iris clipping nodes over the node.
    static size_t irises(const engine::Node* node) {
        size_t n = 0;
        if (node)
            for (engine::Node* child : node->getChildren()) n += dynamic_cast<engine::ClippingNode*>(child) != nullptr;
        return n;
    }

    // Lines that report a child a screen looked up and did not find.
    static size_t missingChildren(const engine::LogCapture& log) {
        return log.count("is missing") + log.count("not of the kind expected");
    }

    GameApplication app;
};
