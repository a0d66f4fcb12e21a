#pragma once
// The play screen as the views on it see it: the stack of room views, the
// header's and footer's state, the item bar and the bonus counter, the emitters
// and the counters it saves. The room, the close-ups, the pads, the phone, the
// mini-game host and the managers reach the play screen only through this, so
// they need not know the scene that implements it.
#include "engine/Vector.h"

namespace engine {
class Node;
class ParticleSystem;
class PhysicsContact;
class Widget;
}

class BonusListLayer;
class ItemBar;
class ItemListLayer;
class ObjectLayer;

class PlayScreen {
public:
    // The play screen when it is the current scene, else null.
    static PlayScreen* running();
    // The same, with a log line naming `caller` when there is none.
    static PlayScreen* running(const char* caller);
    // The scene manager hands over every content layer as it makes it the current
    // scene (null: none): a play screen among them is the running one while it lives,
    // until the next is handed over.
    static void setCurrentScene(engine::Node* layer);

    // Push: the view joins the stack on top; the one below is hidden.
    virtual void addObjectLayer(ObjectLayer* view) = 0;
    // Pop: saves, shows and refreshes the view below, then closes and removes the
    // top one. The room is never popped (logged).
    virtual void removeObjectLayer() = 0;
    virtual void removeObjectLayer(int count) = 0;
    // Refreshes every visible view, bottom up.
    virtual void loadObjectLayers() = 0;
    // A copy; its last element is the top view.
    virtual engine::Vector<ObjectLayer*> getObjectLayers() const = 0;
    // The view container; the cut-scenes are added to it, above the views.
    virtual engine::Widget* getLayer() const = 0;

    // Footer arrows and back button shown as given; the emitters are left alone.
    virtual void setBtnVisble(bool left, bool right, bool back) = 0;
    // Back button touchable = enabled; the touch blocker the other way round.
    virtual void setTouchBlockEnabled(bool enabled) = 0;
    // Header and footer shown once the tutorial was seen.
    virtual void setVisibleAds() = 0;
    virtual void setVisibleAds(bool header, bool footer) = 0;

    virtual ItemListLayer* getItemListLayer() const = 0;
    // The same bar, as ItemManager hands it the views' calls.
    virtual ItemBar* getItemBar() const = 0;
    virtual BonusListLayer* getBonusListLayer() const = 0;
    // A bonus animal found (its item id, 1101 to 1108): to the bonus counter;
    // without a counter, logged for `caller` and not counted.
    virtual void addBonusAnimal(int animal, const char* caller) = 0;

    // The emitter "particle" (0), "particle1" (1) or "particle2" (2) while it exists.
    virtual engine::ParticleSystem* getParticle(int n) const = 0;
    virtual void showParticle() = 0;
    virtual void hiddenParticle() = 0;

    // The play time and the touch count to the settings store.
    virtual void save() = 0;

    // The physics world's contacts, passed to the top view.
    virtual void onContactBegin(engine::PhysicsContact& contact) = 0;
    virtual void onContactSolve(engine::PhysicsContact& contact) = 0;

protected:
    ~PlayScreen() = default;
};
