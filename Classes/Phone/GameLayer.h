#pragma once
// The room view that holds one phone game while it is played: item type 2 is the
// tap-to-walk game, anything else the falling-block game. It frames the game with
// its own scene file, passes the play screen's touches and the physics world's
// contacts on, and brings the play music back when it is closed.
#include <functional>

#include "Room/ObjectLayer.h"
#include "engine/Types.h"

namespace engine {
class PhysicsContact;
}

class GameLayer : public ObjectLayer {
public:
    static constexpr const char* LAYER_NAME = "GameLayer.csb";
    static constexpr int FIRST_GAME = 1;
    static constexpr int SECOND_GAME = 2;
    // Screen heights between which a touch lies over the view (above the footer).
    static constexpr float BAND_BOTTOM = 200.0f;
    static constexpr float BAND_TOP = 936.0f;

    // Null when initialisation fails.
    static GameLayer* createWithItemType(int type);
    bool initWithItemType(int type);

    // Screen points from the play screen; a touch begins for the game only strictly
    // inside the view's band.
    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void loadLayer() override {}
    void close(const std::function<void()>& callback) override;

    void onContactBegin(engine::PhysicsContact& contact) override;
    void onContactSolve(engine::PhysicsContact& contact) override;
    void stopGame();

    int getItemType() const { return itemType; }
    BaseLayer* getGame() const { return game; }

protected:
    // The hosted game for the item type; tests give their own.
    virtual BaseLayer* createGame(int type);

private:
    int itemType = 0;
    BaseLayer* game = nullptr;
};
