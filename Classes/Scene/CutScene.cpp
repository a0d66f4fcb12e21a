/*
 * Gives cut scenes a shared start and end around one fading root node. Each successful
 * initCutScene must be followed by one leave, because the input block has no time limit and is
 * lifted there.
 */
#include "Scene/CutScene.h"

#include "Common/SceneFiles.h"
#include "Manager/GameManager.h"
#include "engine/Actions.h"
#include "engine/Vector.h"

bool CutScene::initCutScene(const char* layerName) {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    GameManager::getInstance()->beginIgnoringInteractionEvents();
    _root = SceneFiles::load(this, layerName);
    // The scene still runs its time, so the input block it lays is lifted.
    if (!_root) _root = engine::Node::create();
    addChild(_root);
    _root->setOpacity(0);
    _root->runAction(engine::FadeIn::create(FADE_SECONDS));
    return true;
}

void CutScene::leave(float delay, const std::function<void()>& atEnd) {
    engine::Vector<engine::FiniteTimeAction*> steps;
    if (delay > 0.0f) steps.pushBack(engine::DelayTime::create(delay));
    steps.pushBack(engine::FadeOut::create(FADE_SECONDS));
    // removeFromParent stays last: it may destroy this scene, which the lambda still uses. atEnd
    // therefore runs while the scene stands.
    steps.pushBack(engine::CallFunc::create([this, atEnd] {
        if (atEnd) atEnd();
        GameManager::getInstance()->endIgnoringInteractionEvents();
        removeFromParent();
    }));
    _root->runAction(engine::Sequence::create(steps));
}
