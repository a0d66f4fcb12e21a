#pragma once
// The user interface's global state: which overlays of the play screen are open,
// the flag that stops widget taps, and the touch blockers that freeze input
// during timed steps. Blockers lie on the current scene and go with it.
#include "Common/BaseLayer.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "engine/WeakHandle.h"

class GameManager : public engine::Node {
public:
    // While set, taps bound with BaseLayer::setWidgetEvent do nothing (and are lost).
    inline static bool& isTouch = BaseLayer::tapsStopped;

    // A blocker: invisible, 2000 x 2000 at x = -500, above everything the game draws;
    // it swallows every touch, inside its box or not.
    static constexpr float BLOCKER_SIZE = 2000.0f;
    static constexpr float BLOCKER_X = -500.0f;
    static constexpr int BLOCKER_Z = 1000;

    static constexpr const char* JAPANESE_FONT = "mgenplus-1c-regular.ttf";
    static constexpr const char* OTHER_FONT = "NanumBarunGothic.ttf";

    static GameManager* getInstance();
    static GameManager* create();

    bool isItemViewLayer() const { return _itemViewLayerFlg; }
    void setItemViewLayerFlg(bool flag) { _itemViewLayerFlg = flag; }
    bool isMenuLayer() const { return _menuLayerFlg; }
    void setMenuLayerFlg(bool flag) { _menuLayerFlg = flag; }
    bool isTutorialLayer() const { return _tutorialFlg; }
    void setTutorialFlg(bool flag) { _tutorialFlg = flag; }
    bool isHintViewLayer() const { return _hintViewFlg; }
    void setHintViewFlg(bool flag) { _hintViewFlg = flag; }

    // The one held blocker: laid once, lifted by the first end that comes (timed
    // or not); later ends find nothing. It dies with its scene.
    void beginIgnoringInteractionEvents();
    void beginIgnoringInteractionEvents(float seconds);
    void endIgnoringInteractionEvents();
    // The held blocker while it exists, else null.
    BaseLayer* getInteractionBlocker() const { return _interactionBlocker.get(); }

    // A blocker of its own, removed after `seconds`; ends of the held one leave it.
    void createTouchBlockLayer(float seconds);

    // The one way a blocker is made: laid on the current scene, nothing removes it
    // yet. Null (logged for `caller`) when there is no current scene.
    static BaseLayer* layBlocker(const engine::Color4B& color, const char* caller);

    // A new tutorial on the current scene, made as given at start-up (the manager
    // knows no view).
    void showTutorialLayer();
    using TutorialFactory = engine::Node* (*)();
    static void setTutorialFactory(TutorialFactory factory);

    // The play screen's back button touchable (or not) while it is the current scene;
    // nothing on any other scene.
    void setGameSceneTouchEnabled(bool enabled);
    // The play screen's operations of the same names while it is the current scene;
    // nothing on any other scene.
    void showParticle();
    void hiddenParticle();

    // For labels whose text the code sets.
    static const char* getFontName();

    // For tests only: the next getInstance() starts with every flag down.
    static void destroyInstanceForTests();

private:
    bool _itemViewLayerFlg = false;
    bool _menuLayerFlg = false;
    bool _tutorialFlg = false;
    bool _hintViewFlg = false;
    engine::WeakHandle<BaseLayer> _interactionBlocker;
};
