#pragma once
// The play screen: a stack of room views (the room at the bottom, close-ups, pads
// and the phone above it) between a header (item bar, bonus counter) and a footer
// (wall arrows, back button). It hands every touch to the top view, opens the memo
// pad on a leftward swipe from the right edge, and counts play time and touches.
#include <functional>
#include <string>

#include "Common/PlayScreen.h"
#include "Common/Scene.h"
#include "engine/Types.h"
#include "engine/Vector.h"
#include "engine/WeakHandle.h"

namespace engine {
class Button;
class ParticleSystem;
class PhysicsContact;
class Widget;
}  // namespace engine

class BonusListLayer;
class ItemBar;
class ItemListLayer;
class ObjectLayer;

class GameScene : public Vantor::Scene, public PlayScreen {
public:
    // Seconds from start-up to the start step (music, header and footer).
    static constexpr float START_DELAY = 2.0f;
    // The memo pad opens on a move left of more than this from a start right of SWIPE_EDGE.
    static constexpr float SWIPE_EDGE = 600.0f;
    static constexpr float SWIPE_DISTANCE = 40.0f;

    static GameScene* create();
    GameScene() = default;
    ~GameScene() override;
    bool init() override;
    void update(float dt) override;

    void touch(const engine::Vec2& point) override;
    void touchMoved(const engine::Vec2& point) override;
    void touchEnded(const engine::Vec2& point) override;
    void touchCancelled(const engine::Vec2& point) override;
    using Vantor::Scene::touch;
    using Vantor::Scene::touchCancelled;
    using Vantor::Scene::touchEnded;
    using Vantor::Scene::touchMoved;

    // Push: the view joins the container and the stack; the one below is hidden.
    void addObjectLayer(ObjectLayer* view) override;
    // Pop: saves, shows and refreshes the view below, then closes and removes the
    // top one. The room is never popped (logged).
    void removeObjectLayer() override;
    void removeObjectLayer(int count) override;
    // Refreshes every visible view, bottom up.
    void loadObjectLayers() override;
    // A copy; its last element is the top view.
    engine::Vector<ObjectLayer*> getObjectLayers() const override;
    // The view container; the cut-scenes are added to it.
    engine::Widget* getLayer() const override { return _layer; }
    ItemListLayer* getItemListLayer() const override { return _itemListLayer; }
    ItemBar* getItemBar() const override;
    BonusListLayer* getBonusListLayer() const override { return _bonusListLayer; }
    void addBonusAnimal(int animal, const char* caller) override;

    // Footer buttons and emitters for the given top view.
    void setBtnVisble(ObjectLayer* view);
    void setBtnVisble(bool left, bool right, bool back) override;
    // Back button touchable = enabled; the touch blocker the other way round.
    void setTouchBlockEnabled(bool enabled) override;
    // The play time (whole seconds) and the touch count to the settings store.
    void save() override;
    // Header and footer shown once the tutorial was seen.
    void setVisibleAds() override;
    void setVisibleAds(bool header, bool footer) override;
    // A message box with one OK button, 1 s from now.
    void showFrameLayer(const std::string& text, const std::function<void()>& action);
    // Nothing to do on the play screen itself.
    void showParticle() override {}
    void hiddenParticle() override {}
    // To the top view.
    void onContactBegin(engine::PhysicsContact& contact) override;
    void onContactSolve(engine::PhysicsContact& contact) override;

    // The emitter "particle" (n 0), "particle1" (1) or "particle2" (2) while it
    // exists; null once it has removed itself.
    engine::ParticleSystem* getParticle(int n) const override;
    float getPlayTime() const { return _playTime; }
    int getTouchCount() const { return _touchCount; }

protected:
    void setupDefaultRoom();
    void setupButtons();
    void setWidgetEvent(engine::Widget* button, const std::function<void()>& action);
    void setTouchEvent();
    virtual ObjectLayer* getFirstRoom();

private:
    void startStep();
    ObjectLayer* topView() const;

    // Emitters remove themselves when they finish; the handles notice.
    engine::WeakHandle<engine::ParticleSystem> _particles[3];
    engine::Vec2 _swipeStart;
    engine::Widget* _header = nullptr;
    engine::Widget* _footer = nullptr;
    engine::Widget* _layer = nullptr;
    engine::Button* _backButton = nullptr;
    engine::Button* _leftButton = nullptr;
    engine::Button* _rightButton = nullptr;
    engine::Widget* _touchBlocker = nullptr;
    ItemListLayer* _itemListLayer = nullptr;
    BonusListLayer* _bonusListLayer = nullptr;
    engine::Vector<ObjectLayer*> _objectLayers;
    float _playTime = 0.0f;
    int _touchCount = 0;
    // The new-game generation this scene started under: a scene left by a new game
    // must not write its counters over the zeroed ones.
    int _generation = 0;
};
