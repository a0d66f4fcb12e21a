/*
 * Gives the angel corner its taps in setupObjects and its present look in loadLayer, which reads
 * the playthrough, the remote conditions and the items already taken. Box, train and bottle each
 * open a fixed view, while the window picks its view at the moment of the tap.
 */
#include "Room/Closeup/AngelView.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Room/Closeup/Angel.h"
#include "Room/Closeup/AngelBottle.h"
#include "Room/Closeup/AngelTrain.h"
#include "Room/Closeup/FloatingAnimal.h"
#include "Room/Closeup/TrashBox.h"
#include "Room/Closeup/WindowGiraffe.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {
const engine::Vec2 DRIFT_TO(315, 385);
const engine::Vec2 DRIFT_FROM(315, 900);
constexpr float DRIFT_SECONDS = 10.0f;
constexpr float SWAY_SECONDS = 2.0f;
}  // namespace

void AngelView::setupObjects() {
    foot = child(Name::FOOT);
    bottle = child(Name::BOTTLE);
    train = child(Name::TRAIN);
    window = child(Name::WINDOW);
    box = child(Name::BOX);
    rabbit = child(Name::RABBIT);
    obj = rootChild(Name::OBJ);
    bindOpen<TrashBox>(box);
    bindOpen<AngelTrain>(train);
    bindOpen<AngelBottle>(bottle);
    // The second binoculars are tested first, so they win in either playthrough. Without them the
    // window opens Angel in the first playthrough and does nothing in the second.
    bindTap(window, [this] {
        if (selectedItem({ItemManager::SECOND_BINOCULARS}))
            showNextLayer(WindowGiraffe::create());
        else if (!isSecondPlaythrough())
            showNextLayer(Angel::create());
    });
    runVisibilityBlink({foot}, FOOT_BLINK);
}

void AngelView::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    setShown(obj, cleared && !got(ItemManager::GIRAFFE));
    setShown(rabbit, done(ProgressManager::SECOND_RED_REMOTE_USED) && !got(ItemManager::RABBIT));
    // One idle test guards both motions, so a further loadLayer does not start them again while
    // obj is not idle.
    if (FloatingAnimal::isIdle(obj)) {
        FloatingAnimal::sway(obj, SWAY_SECONDS);
        FloatingAnimal::drift(obj, DRIFT_TO, DRIFT_FROM, DRIFT_SECONDS);
    }
    // Tappable even while it does not show.
    setOpaque(box, (done(ProgressManager::RED_REMOTE_USED) && !cleared) || done(ProgressManager::SECOND_RED_REMOTE_USED));
}
