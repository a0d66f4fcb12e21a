/*
 * Shows a power value by shrinking a black cover laid over a picture; until init has made the
 * cover, setPower does nothing.
 */
#include "Common/PowerGauge.h"

#include <algorithm>

#include "Constants/Constants.h"
#include "engine/Layer.h"

PowerGauge* PowerGauge::create() { return engine::createAutoreleased<PowerGauge>(); }

bool PowerGauge::init() {
    if (!engine::Sprite::init()) return false;
    setTexture(Constants::ImageFileName::GAUGE);
    setPosition(30, 400);
    createBlackLayer();
    setContentSize(engine::Size(40, 450));
    setScale(0.8f);
    return true;
}

void PowerGauge::createBlackLayer() {
    // Sized on the picture, before init gives the gauge its own size.
    const engine::Size size = getContentSize();
    blackLayer = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255));
    blackLayer->setIgnoreAnchorPointForPosition(false);
    // The anchor at the top edge keeps the cover's top in place while it shrinks, so the picture
    // is uncovered from below.
    blackLayer->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    blackLayer->setPosition(size.width * 0.5f, size.height - INSET);
    blackLayer->setContentSize(engine::Size(size.width - 2 * INSET, size.height - 2 * INSET));
    addChild(blackLayer);
}

void PowerGauge::setPower(int power) {
    if (!blackLayer) return;
    // Power 30 gives (100 - 30) * 0.01 = 0.7 of the height covered; 130 is cut to 100 and gives 0.
    blackLayer->setScaleY(static_cast<float>(FULL - std::min(power, FULL)) * 0.01f);
}
