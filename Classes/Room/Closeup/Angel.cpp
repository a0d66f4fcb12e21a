/*
 * Chooses the angel's pictures from the playthrough and the toothbrush record, and swaps cone for
 * toothbrush when the brush is tapped with the cone selected.
 */
#include "Room/Closeup/Angel.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void Angel::setupObjects() {
    brush = child(Name::BRUSH);
    escape = child(Name::ESCAPE);
    ice = child(Name::ICE);
    const bool cleared = isSecondPlaythrough();
    // Exactly one of the two shows: the brush in a second playthrough without the toothbrush, the
    // escape picture otherwise.
    setShown(brush, cleared && !got(ItemManager::TOOTHBRUSH));
    setShown(escape, !cleared || got(ItemManager::TOOTHBRUSH));
    runVisibilityBlink({child(1), child(2)}, BLINK);
    bindTap(brush, [this] {
        if (selectedItem({ItemManager::SECOND_CONE})) exchange();
    });
}

void Angel::exchange() {
    GameManager::getInstance()->beginIgnoringInteractionEvents(EXCHANGE_IGNORE);
    if (brush) brush->runAction(engine::FadeOut::create(BRUSH_FADE));
    if (ice)
        ice->runAction(
            engine::Sequence::create(engine::DelayTime::create(ICE_DELAY), engine::FadeIn::create(ICE_FADE), nullptr));
    // At 1.8 s input is still ignored, until 2 s, so another tap cannot start a second exchange
    // before the items change hands.
    runAfter(EXCHANGE_DELAY, [] {
        ItemManager::removeItem(ItemManager::SECOND_CONE);
        ItemManager::addItem(ItemManager::TOOTHBRUSH);
    });
}

void Angel::setIceCream() {
    setOpaque(ice, !isSecondPlaythrough() || got(ItemManager::TOOTHBRUSH));
    setShown(escape, false);
}
