#pragma once
// The clear scene on the resource pack, with a title scene of our own that counts
// how often it is built.
#include <string>

#include "../Common/FrameTestFixture.h"
#include "Common/Condition.h"
#include "Common/FrameLayer.h"
#include "Common/Item.h"
#include "Scene/ClearScene.h"
#include "Touching.h"
#include "engine/Audio.h"
#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/Widget.h"

class ClearSceneTest : public CountedTitleTest {
protected:
    static constexpr int FIRST_ANIMAL = 1101;

    static void findAnimals(int count) {
        for (int id = FIRST_ANIMAL; id < FIRST_ANIMAL + count; ++id) {
            Item* animal = ItemManager::getInstance()->getItem(id);
            animal->obtainItem();
            animal->use();
        }
        CsvManager::getInstance()->saveAll();
    }

    // The clear scene as the first scene, running at once (touches reach it).
    static ClearScene* runClear() {
        director()->runWithScene(SceneManager::getInstance()->scene(SceneManager::CLEAR));
        return current();
    }
    // Every child the scene holds was found in its scene file.
    static bool whole(const ClearScene* scene) {
        return scene && scene->getRoot() && scene->getBackground() && scene->getPanel() && scene->getText() &&
               scene->getImage() && scene->getReviewButton() && scene->getTitleButton() && prompt(scene) &&
               promptButton(scene, Constants::ClearScene::TITLE) && promptButton(scene, Constants::ClearScene::REVIEW) &&
               promptLabel(scene);
    }
    static ClearScene* current() { return dynamic_cast<ClearScene*>(SceneManager::getInstance()->getCurrentScene()); }

    // The review prompt: the root's "review" with its two buttons and label.
    static engine::Widget* prompt(const ClearScene* scene) {
        engine::Node* root = scene->getRoot();
        return root ? root->getChildByName<engine::Widget*>(Constants::ClearScene::REVIEW) : nullptr;
    }
    static engine::Button* promptButton(const ClearScene* scene, const char* name) {
        engine::Widget* panel = prompt(scene);
        return panel ? panel->getChildByName<engine::Button*>(name) : nullptr;
    }
    static engine::Text* promptLabel(const ClearScene* scene) {
        engine::Widget* panel = prompt(scene);
        return panel ? panel->getChildByName<engine::Text*>(Constants::ClearScene::LABEL) : nullptr;
    }

    static FrameLayer* messageBox(const ClearScene* scene) {
        for (engine::Node* child : scene->getChildren())
            if (auto* box = dynamic_cast<FrameLayer*>(child)) return box;
        return nullptr;
    }

    static const engine::Audio::Effect* lastEffect() {
        const auto& effects = engine::Audio::getInstance()->getPlayedEffects();
        return effects.empty() ? nullptr : &effects.back();
    }

    // 13 s after the build the text takes its first tap.
    static void untilTextTouchable() { stepFor(13.1f); }

    // From the build of the normal ending to its panel's buttons: the prompt answered
    // "Boring", the text tapped again, the closing message closed with OK.
    static void playNormalEndingToItsButtons(ClearScene* scene) {
        untilTextTouchable();
        tapOn(scene->getText());
        stepFor(1.1f);
        tapOn(promptButton(scene, Constants::ClearScene::TITLE));
        stepFor(1.1f);
        tapOn(scene->getText());
        stepFor(5.1f);  // 2 s of fading, 2 s blocked, 1 s for the box to come in
        if (FrameLayer* box = messageBox(scene)) tapOn(box->getYesButton());
        stepFor(1.1f);
    }
};
