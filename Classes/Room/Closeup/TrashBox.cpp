/*
 * Drives the lid from two sides: press() and close() follow the touch on the pedal, while
 * loadLayer() sets the resting state from the remotes used. The rabbit is bound once at set-up;
 * after that only its showing and its answering to touch are switched.
 */
#include "Room/Closeup/TrashBox.h"

#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SoundManager.h"
#include "Room/Closeup/TrashBoxOpen.h"
#include "engine/Widget.h"

namespace Name = ObjectConstants::ObjectName;

void TrashBox::setupObjects() {
    button = child(Name::BUTTON);
    open = child(Name::OPEN);
    car = child(Name::CAR);
    obj = child(Name::OBJ);
    bonus = child(Name::BONUS);
    bindOpen<TrashBoxOpen>(obj);
    // Held, not tapped: the pedal answers every touch, even while the play screen
    // ignores taps.
    if (button)
        button->addTouchEventListener([this](engine::Ref*, engine::Widget::TouchEventType type) {
            // A touch can end as CANCELED instead of ENDED; without that case the lid would stay
            // open.
            if (type == engine::Widget::TouchEventType::BEGAN)
                press();
            else if (type == engine::Widget::TouchEventType::ENDED || type == engine::Widget::TouchEventType::CANCELED)
                close();
        });
    if (bonus) setBonusGameItem(ItemManager::RABBIT, bonus);
}

void TrashBox::press() {
    setShown(open, true);
    setOpaque(button, true);
    setShown(bonus, isSecondPlaythrough());
    setTouchable(bonus, done(ProgressManager::SECOND_RED_REMOTE_USED));
}

void TrashBox::close() {
    setShown(open, false);
    // The pedal is made transparent, not hidden, so that it can be pressed again.
    setOpaque(button, false);
    setShown(bonus, false);
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLOSE_RANGE, 1.0f);
}

void TrashBox::loadLayer() {
    const bool cleared = isSecondPlaythrough();
    // The first remote counts in the first playthrough only, so in the second the lid rests shut
    // until the second remote is used.
    const bool remoteUsed = done(ProgressManager::RED_REMOTE_USED) && !cleared;
    const bool secondRemoteUsed = done(ProgressManager::SECOND_RED_REMOTE_USED);
    setShown(button, toDo(ProgressManager::RED_REMOTE_USED, ProgressManager::SECOND_RED_REMOTE_USED));
    setShown(car, secondRemoteUsed || remoteUsed);
    setShown(obj, remoteUsed);
    setShown(open, secondRemoteUsed || remoteUsed);
    setShown(bonus, secondRemoteUsed && !got(ItemManager::RABBIT));
    // A pedal held before the second remote left the rabbit deaf.
    setTouchable(bonus, secondRemoteUsed);
}
