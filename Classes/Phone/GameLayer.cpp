/*
 * Wraps one mini game in a framed room view and relays input to it. Touches go through the common
 * BaseLayer interface, while contacts and stopGame need the concrete class and are sent by a
 * dynamic_cast on the game. Without a game the view still opens, and the relays do nothing.
 */
#include "Phone/GameLayer.h"

#include "Constants/ObjectConstants.h"
#include "Manager/SoundManager.h"
#include "Phone/FirstGameLayer.h"
#include "Phone/SecondGameLayer.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {
constexpr float CLOSE_FADE = 0.2f;
}

GameLayer* GameLayer::createWithItemType(int type) {
    auto* host = new GameLayer();
    if (host->initWithItemType(type)) {
        host->autorelease();
        return host;
    }
    // Nothing has autoreleased the object yet, so a failed one is deleted directly.
    delete host;
    return nullptr;
}

bool GameLayer::initWithItemType(int type) {
    if (!ObjectLayer::init(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT))) return false;
    itemType = type;
    if (engine::Node* root = loadSceneFile(LAYER_NAME))
        if (engine::Widget* front = findWidget(root, ObjectConstants::ObjectName::FRONT)) points.pushBack(front);
    game = createGame(type);
    show();
    if (game)
        addChild(game);
    else
        engine::log("GameLayer: the game of item type %d could not be made", type);
    return true;
}

// Any type other than SECOND_GAME falls back to the first game, so 0 or 7 also gives a
// FirstGameLayer.
BaseLayer* GameLayer::createGame(int type) {
    if (type == SECOND_GAME) return SecondGameLayer::create();
    return FirstGameLayer::create();
}

// Heights of exactly 200 and 936 are outside. Moves and ends are not filtered, so a drag that
// leaves the band can still be finished by the game.
void GameLayer::touch(const engine::Vec2& point) {
    if (game && point.y > BAND_BOTTOM && point.y < BAND_TOP) game->touch(point);
}

void GameLayer::touchMoved(const engine::Vec2& point) {
    if (game) game->touchMoved(point);
}

void GameLayer::touchEnded(const engine::Vec2& point) {
    if (game) game->touchEnded(point);
}

void GameLayer::onContactBegin(engine::PhysicsContact& contact) {
    if (auto* second = dynamic_cast<SecondGameLayer*>(game))
        second->onContactBegin(contact);
    else if (auto* first = dynamic_cast<FirstGameLayer*>(game))
        first->onContactBegin(contact);
}

void GameLayer::onContactSolve(engine::PhysicsContact& contact) {
    if (auto* first = dynamic_cast<FirstGameLayer*>(game)) first->onContactPostSolve(contact);
}

void GameLayer::stopGame() {
    if (auto* first = dynamic_cast<FirstGameLayer*>(game)) first->stopGame();
}

// The music changes at once, without waiting for the fade or the callback.
void GameLayer::close(const std::function<void()>& callback) {
    if (game) game->runAction(engine::FadeOut::create(CLOSE_FADE));
    runAction(engine::FadeOut::create(CLOSE_FADE));
    ObjectLayer::close(callback);
    SoundManager::getInstance()->changeBackGroundMusic(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
}
