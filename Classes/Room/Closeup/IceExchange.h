#pragma once
// Behind a door of the soft-cream cabinet: a tap anywhere with the ice catcher
// selected exchanges it for ice. `View` names its scene file (LAYER_NAME).
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Room/CloseUp.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

template <class View>
class IceExchange : public CloseUp<View> {
public:
    // Input ignored 2.2 s; the overlay fades in over 1 s, the ice arrives 1 s later
    // and the overlay fades out over 0.2 s.
    static constexpr float EXCHANGE_SECONDS = 2.2f;
    static constexpr float OVERLAY_FADE_IN = 1.0f;
    static constexpr float OVERLAY_WAIT = 1.0f;
    static constexpr float OVERLAY_FADE_OUT = 0.2f;

protected:
    void setupObjects() override {
        this->bindTap(this->front(), [this] {
            if (!this->selectedItem({ItemManager::ICE_CATCHER})) return;
            GameManager::getInstance()->beginIgnoringInteractionEvents(EXCHANGE_SECONDS);
            engine::Widget* overlay = this->child(ObjectConstants::ObjectName::ACTION_);
            if (!overlay) {
                exchange();
                return;
            }
            overlay->runAction(engine::Sequence::create(
                engine::FadeIn::create(OVERLAY_FADE_IN), engine::DelayTime::create(OVERLAY_WAIT),
                engine::CallFunc::create([] { exchange(); }), engine::FadeOut::create(OVERLAY_FADE_OUT), nullptr));
        });
    }

private:
    static void exchange() {
        ItemManager::removeItem(ItemManager::ICE_CATCHER);
        ItemManager::addItem(ItemManager::ICE);
    }
};
