/*
 * Builds the close-up from its scene file, adds the front widget to points if it is found, and
 * opens the view from the slot.
 */
#include "Phone/CoinInsertLayer.h"

#include "Common/RunAfter.h"
#include "Constants/ObjectConstants.h"
#include "Common/PlayScreen.h"
#include "engine/Log.h"
#include "engine/Widget.h"

CoinInsertLayer* CoinInsertLayer::create() { return engine::createAutoreleased<CoinInsertLayer>(); }

bool CoinInsertLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT))) return false;
    if (engine::Node* root = loadSceneFile(LAYER_NAME))
        if (engine::Widget* front = findWidget(root, ObjectConstants::ObjectName::FRONT)) points.pushBack(front);
    loadLayer();
    open(engine::Vec2(SLOT_X, SLOT_Y));
    return true;
}

void CoinInsertLayer::close() {
    // Captures nothing and looks the screen up when the second is over, so it does not depend on
    // this layer.
    runAfter(1.0f, [] {
        if (PlayScreen* screen = playScreen("CoinInsertLayer::close")) screen->removeObjectLayer();
    });
}
