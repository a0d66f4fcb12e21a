/*
 * Builds the iris anew for each call: a white polygon serves as stencil, a clipping node shows a
 * coloured cover only outside it, and scaling the stencil moves the edge. The parts hang together
 * as node, clipping node, cover, so removing the clipping node takes the cover with it. No state
 * is kept between calls; an opening does not look for a cover that an earlier closing left behind.
 */
#include "Manager/Animator.h"

#include <cmath>
#include <vector>

#include "Common/BaseLayer.h"
#include "Common/SharedInstance.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/Log.h"
#include "engine/WeakHandle.h"

namespace {

// Degrees to radians as the iris has always turned them (3.14 / 180, not pi / 180).
constexpr double DEGREES_TO_RADIANS = 0.017444444444444446;

const engine::Color4B COVER_COLOR(109, 193, 174, 255);

// Multiplying before dividing keeps the corners spread over the full turn: the integer results are
// 0, 7, 14, 21, 28, 36 and so on up to 352. With 360 / 50 first, each step would be 7 and the last
// corner would lie at 343.
std::vector<engine::Vec2> circle() {
    std::vector<engine::Vec2> points;
    points.reserve(Animator::POINTS);
    for (int k = 0; k < Animator::POINTS; ++k) {
        const int degrees = k * 360 / Animator::POINTS;
        const double radians = degrees * DEGREES_TO_RADIANS;
        points.emplace_back(static_cast<float>(Animator::RADIUS * std::cos(radians)),
                            static_cast<float>(Animator::RADIUS * std::sin(radians)));
    }
    return points;
}

}  // namespace

Animator* Animator::getInstance() { return SharedInstance<Animator>::get(); }

Animator* Animator::create() { return engine::createAutoreleased<Animator>(); }

void Animator::clipping(bool opening, bool hold, float duration, engine::Node* node) {
    if (!node) {
        engine::log("Animator::clipping: no node to run the iris over");
        return;
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();

    engine::DrawNode* stencil = engine::DrawNode::create();
    stencil->setPosition(visible.width / 2, visible.height / 2);
    const engine::Color4F white(1, 1, 1, 1);
    stencil->drawPolygon(circle(), white, 0, white);

    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    // Inverted, the cover is drawn outside the circle: scale 0 hides the whole node, scale 1
    // leaves a hole of RADIUS.
    clip->setInverted(true);
    clip->setAlphaThreshold(1.0f);
    node->addChild(clip);

    stencil->setScale(opening ? 0.0f : 1.0f);

    BaseLayer* cover = BaseLayer::create(COVER_COLOR);
    cover->setPosition(0, 0);
    clip->addChild(cover);

    // The stencil's actions end with the clipping node; the handle only guards a
    // clipping node taken away by someone else first.
    engine::WeakHandle<engine::ClippingNode> handle(clip);
    auto removeIris = engine::CallFunc::create([handle] {
        if (engine::ClippingNode* iris = handle.get()) iris->removeFromParent();
    });
    // The stencil already starts at 0, so the first ScaleTo only lets time pass. With a duration
    // of 0.5 the screen is covered for 1.5 seconds and open after 2. When closing, hold has no
    // effect.
    if (opening && hold) {
        stencil->runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 0.0f),
                                                    engine::DelayTime::create(HOLD_SECONDS),
                                                    engine::ScaleTo::create(duration, 1.0f), removeIris, nullptr));
    } else if (opening) {
        stencil->runAction(engine::Sequence::create(engine::ScaleTo::create(duration, 1.0f), removeIris, nullptr));
    } else {
        stencil->runAction(engine::ScaleTo::create(duration, 0.0f));
    }
}
