/*
 * Reads the game's state from its managers and the running play screen and hands it out as plain
 * values and node pointers. Whatever belongs to the play screen is reached through gameScene, so
 * off that screen the answer is null, false, -1 or empty instead of a crash. The records come from
 * the managers and do not go through the play screen. startScene is the exception among the
 * readers, as it replaces the running scene.
 */
#include "Game.h"

#include "Common/BaseLayer.h"
#include "Common/Common.h"
#include "Common/Condition.h"
#include "Common/Hint.h"
#include "Common/Item.h"
#include "Constants/Constants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Platform/GameApplication.h"
#include "Room/HomeLayer.h"
#include "Room/ObjectLayer.h"
#include "Scene/BonusListLayer.h"
#include "Common/PlayScreen.h"
#include "Scene/HintViewLayer.h"
#include "Scene/ItemListLayer.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Node.h"
#include "engine/Text.h"

namespace play {

namespace {

PlayScreen* gameScene() { return PlayScreen::running(); }

ItemListLayer* itemBar() {
    PlayScreen* scene = gameScene();
    return scene ? scene->getItemListLayer() : nullptr;
}

}  // namespace

std::unique_ptr<engine::ApplicationDelegate> Game::createApplication() { return std::make_unique<GameApplication>(); }

int Game::sceneType() { return SceneManager::getInstance()->getSceneType(); }

bool Game::startScene(const std::string& name) {
    // Any other name becomes -1 and is turned away before a scene is built or the director is
    // touched.
    const int type = name == "splash" ? SceneManager::SPLASH : name == "credit" ? SceneManager::CREDIT : -1;
    if (type < 0) return false;
    engine::Director::getInstance()->replaceScene(SceneManager::getInstance()->scene(type));
    return true;
}

engine::Node* Game::currentScene() { return SceneManager::getInstance()->getCurrentScene(); }

std::vector<engine::Node*> Game::overlays() {
    std::vector<engine::Node*> layers;
    if (engine::Node* current = currentScene())
        for (engine::Node* child : current->getChildren())
            if (dynamic_cast<BaseLayer*>(child) && child->isVisibleInTree()) layers.push_back(child);
    return layers;
}

engine::Node* Game::topRoomView() {
    PlayScreen* scene = gameScene();
    if (!scene) return nullptr;
    const engine::Vector<ObjectLayer*> views = scene->getObjectLayers();
    return views.empty() ? nullptr : views.back();
}

int Game::wall(std::string& instead) {
    engine::Node* top = topRoomView();
    // The cast gives null both for another kind of view and for no view at all, and the message
    // below tells them apart by top. instead is written only when the result is -1.
    if (auto* room = dynamic_cast<HomeLayer*>(top)) return room->getCurrentPoint();
    instead = top ? "the top view is " + top->getTypeName() + ", not the room" : "not on the play screen";
    return -1;
}

bool Game::conditionComplete(int condition) {
    return ProgressManager::getInstance()->getCondition(condition)->isComplate();
}

// The record is used without a null test, so item must be an id that ItemManager knows.
void Game::itemRecords(int item, bool& got, bool& used) {
    const Item* record = ItemManager::getInstance()->getItem(item);
    got = record->isGet();
    used = record->isUse();
}

bool Game::hasItemBar() { return itemBar() != nullptr; }

// Asking for item 0 answers whether a slot is empty, since slots lists empty ones as 0.
bool Game::slotShows(int item) {
    for (int shown : slots())
        if (shown == item) return true;
    return false;
}

std::vector<int> Game::slots() {
    std::vector<int> items;
    if (ItemListLayer* bar = itemBar())
        for (int n = 0; n < ItemListLayer::SLOT_COUNT; ++n)
            if (engine::Button* slot = bar->getSlot(n)) items.push_back(slot->getTag());
    return items;
}

int Game::selectedItem() { return ItemManager::getCurrentItemType(); }

bool Game::hasCounter() {
    PlayScreen* scene = gameScene();
    return scene && scene->getBonusListLayer();
}

std::string Game::counterPicture() {
    PlayScreen* scene = gameScene();
    BonusListLayer* counter = scene ? scene->getBonusListLayer() : nullptr;
    // An empty name stands for no play screen, no counter or no label.
    return counter && counter->getLabel() ? counter->getLabel()->getTextureFile() : "";
}

std::string Game::counterPicture(int count) { return Constants::BonusListLayer::NUMBER(count); }

int Game::animalsFound() { return BonusListLayer::getGingerCount(); }

std::vector<std::string> Game::hintCards() {
    std::vector<std::string> texts;
    for (engine::Node* layer : overlays())
        if (auto* card = dynamic_cast<HintViewLayer*>(layer)) texts.push_back(card->getText() ? card->getText()->getString() : "");
    return texts;
}

std::string Game::hintText(int hint) {
    const bool japanese = engine::Application::getInstance()->getCurrentLanguage() == engine::LanguageType::JAPANESE;
    // A fixed text is used in every language but Japanese. In Japanese, or for a hint without one,
    // the text comes from the Hint created for the id.
    if (const char* fixed = HintViewLayer::fixedEnglishText(hint); fixed && !japanese) return fixed;
    return Hint::createWithId(Vantor::Common::to_string(hint))->getHintText();
}

}  // namespace play
