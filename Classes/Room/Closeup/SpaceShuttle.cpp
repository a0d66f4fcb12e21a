/*
 * Shows the shuttle corner, the window and the rocket launch from saved progress. Taps choose
 * their closer look by what is visible or selected at that moment. A used match makes loadLayer
 * start the launch once through playOnce, and the launch calls loadLayer again midway to redraw
 * the picture.
 */
#include "Room/Closeup/SpaceShuttle.h"

#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/Blocks.h"
#include "Room/Closeup/Concent.h"
#include "Room/Closeup/FuseFloor.h"
#include "Room/Closeup/Moon.h"
#include "Room/Closeup/Phone.h"
#include "Room/Closeup/WindowWhale.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

namespace {

const engine::Vec2 WHALE_END(640, 660);
const engine::Vec2 WHALE_START(0, 500);
const engine::Vec2 ROCKET_TOP(250, 900);
const engine::Vec2 FLIGHT_END(320, 600);

}  // namespace

void SpaceShuttle::setupObjects() {
    white = child(Name::WHITE);
    black = child(Name::BLACK);
    phone = child(Name::PHONE);
    fuse = child(Name::FUSE);
    rocket = child(Name::ROCKET);
    obj = child(Name::OBJ);
    window = child(Name::WINDOW);
    block = child(Name::BLOCK);
    // Has the same name as obj but is looked up from the root, so it is a different widget.
    whale = rootChild(Name::OBJ);
    overlay = rootChild(Name::ACTION_);
    flyingRocket = overlay ? child(overlay, Name::ACTION_) : nullptr;

    bindTap(obj, [this] { openPadArea(); });
    bindTap(window, [this] { openWindow(); });
    bindOpen<Blocks>(block);
}

// A standing rocket takes precedence. After the launch, Phone needs both the light on and the
// white picture visible: with the light on but no cable in place, the second test still leads to
// Concent.
void SpaceShuttle::openPadArea() {
    if (rocket && rocket->isVisible())
        showNextLayer(FuseFloor::create());
    else if ((black && black->isVisible()) || !(white && white->isVisible()))
        showNextLayer(Concent::create());
    else
        showNextLayer(Phone::create());
}

// With anything but binoculars selected, the tap does nothing.
void SpaceShuttle::openWindow() {
    const int selected = ItemManager::getCurrentItemType();
    if (selected == ItemManager::BINOCULARS)
        showNextLayer(Moon::create());
    else if (selected == ItemManager::SECOND_BINOCULARS)
        showNextLayer(WindowWhale::create());
}

void SpaceShuttle::loadLayer() {
    using Item = ItemManager;
    setShown(rocket, !done(ProgressManager::ROCKET_LAUNCHED));
    setShown(fuse, !used(Item::MATCH));
    setShown(black, !done(ProgressManager::LIGHT_ON));
    // The white picture and the phone share one pattern. Using the cable shows the first and using
    // the phone shows the second; getting PHONE_CABLE hides both, and using it brings both back
    // together.
    setShown(white, (used(Item::CABLE) && !got(Item::PHONE_CABLE)) || used(Item::PHONE_CABLE));
    setShown(phone, (used(Item::PHONE) && !got(Item::PHONE_CABLE)) || used(Item::PHONE_CABLE));
    setShown(whale, isSecondPlaythrough() && !got(ItemManager::WHALE));
    // Loads repeat, so the action count keeps a second endless loop from being added to the whale.
    if (whale && whale->isVisible() && whale->getNumberOfRunningActions() == 0) {
        whale->setVisible(true);
        whale->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(WHALE_CROSSING, WHALE_END), engine::DelayTime::create(WHALE_REST),
            engine::Place::create(WHALE_START), nullptr)));
    }
    // Comes after the setShown lines, so the rocket is still visible when its lift begins.
    playOnce(used(Item::MATCH), ProgressManager::ROCKET_LAUNCHED, [this] { action(); });
}

void SpaceShuttle::action() {
    if (rocket) rocket->runAction(engine::MoveTo::create(ROCKET_LIFT, ROCKET_TOP));
    GameManager::getInstance()->beginIgnoringInteractionEvents(LAUNCH_BLOCK);
    // This sequence and the overlay's share their first delay and fade time, so one fades out as
    // the other fades in. They swap back together only if PICTURE_GONE equals OVERLAY_HOLD plus
    // OVERLAY_AFTER_FLIGHT.
    front()->runAction(engine::Sequence::create(
        engine::DelayTime::create(PICTURE_FADE_DELAY), engine::FadeOut::create(PICTURE_FADE),
        engine::DelayTime::create(PICTURE_GONE), engine::FadeIn::create(PICTURE_FADE), nullptr));
    if (!overlay) return;
    overlay->runAction(engine::Sequence::create(
        engine::DelayTime::create(PICTURE_FADE_DELAY), engine::FadeIn::create(PICTURE_FADE),
        engine::DelayTime::create(OVERLAY_HOLD), engine::CallFunc::create([this] {
            // Move and shrink take the same time, so the rocket vanishes just as it reaches
            // FLIGHT_END.
            if (flyingRocket)
                flyingRocket->runAction(engine::Spawn::create(engine::MoveTo::create(FLIGHT, FLIGHT_END),
                                                              engine::ScaleTo::create(FLIGHT, 0.0f), nullptr));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::PLANE, 1.0f);
            // The launch is recorded by now: the rocket leaves the shuttle picture while it is out.
            loadLayer();
        }),
        engine::DelayTime::create(OVERLAY_AFTER_FLIGHT), engine::FadeOut::create(PICTURE_FADE), nullptr));
}
