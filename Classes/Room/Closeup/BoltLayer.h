#pragma once
// A screw that the screwdriver takes out: the bed's and the sheep pen's. Both
// screws share one screwdriver (and one second screwdriver in the second
// playthrough), which leaves the item bar only with the second screw out,
// whichever that is. `View` names its scene file (LAYER_NAME), the condition of
// its own screw (SCREW_OUT, and SCREW_OUT_AGAIN for the second playthrough) and
// those of the other screw (OTHER_SCREW_OUT, OTHER_SCREW_OUT_AGAIN).
#include "Constants/ObjectConstants.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "Room/CloseUp.h"
#include "engine/Actions.h"
#include "engine/Widget.h"

template <class View>
class BoltLayer : public CloseUp<View> {
public:
    static constexpr float SCREW_FADE = 0.5f;
    // Covers the pop after 1 s and the opening that the view below starts 1 s later.
    static constexpr float LEAVE_BLOCK = 3.0f;

    // The screw is out: its conditions complete, the screwdriver leaves the bar if
    // the other screw is out too, and the view pops itself.
    void close() {
        this->complete(View::SCREW_OUT);
        if (this->isSecondPlaythrough()) this->complete(View::SCREW_OUT_AGAIN);
        if (this->done(View::OTHER_SCREW_OUT)) ItemManager::removeItem(ItemManager::SCREWDRIVER);
        if (this->done(View::OTHER_SCREW_OUT_AGAIN)) ItemManager::removeItem(ItemManager::SECOND_SCREWDRIVER);
        this->leaveAfter(LEAVE_BLOCK);
    }
    using ObjectLayer::close;

protected:
    void setupObjects() override {
        screw = this->child(ObjectConstants::ObjectName::OBJ);
        this->bindTap(screw, [this] {
            if (!this->selectedItem({ItemManager::SCREWDRIVER, ItemManager::SECOND_SCREWDRIVER})) return;
            screw->runAction(engine::FadeOut::create(SCREW_FADE));
            SoundManager::getInstance()->soundEffect(SoundManager::fileName::SCWREW, 0.7f);
            close();
        });
    }

private:
    engine::Widget* screw = nullptr;
};
