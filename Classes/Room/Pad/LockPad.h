#pragma once
// The shape of every lock pad, as CloseUp<View> is for the corners. A pad derives
// from LockPad<Pad>, or from a kind of pad built on it (BarPadLayer, ColorPadLayer,
// DigitPadLayer), and states only what is its own:
//   - `static constexpr const char* LAYER_NAME = "Pad.csb";` and CONDITION, the
//     lock's condition;
//   - BLOCK_SECONDS, VIEWS_POPPED and TAP_SOUND where they differ from the frame's
//     (a touch block of 2 s, the pad alone popped, the usual button sound);
//   - setupElements(): how its elements take their taps (the kinds do this);
//   - isEntered(), and isRequirementMet() and onSolved() where it has them.
// Every pad of the game is listed in Room/ViewRegistry.h.
#include "Room/Pad/LockPadLayer.h"
#include "Room/ViewRegistry.h"

template <class Pad, class Registry = ViewRegistry>
class LockPad : public LockPadLayer {
    static_assert(Registry::template has<Pad>, "a lock pad that is not in the view registry (Room/ViewRegistry.h)");

public:
    static constexpr float BLOCK_SECONDS = DEFAULT_BLOCK;
    static constexpr int VIEWS_POPPED = 1;
    // Null: the usual button sound.
    static constexpr const char* TAP_SOUND = nullptr;

    // Null when init fails.
    static Pad* create() { return engine::createAutoreleased<Pad>(); }

    using ObjectLayer::init;
    // The view with its scene file and the pad's rules, then setupElements(), then
    // the per-frame check, loadLayer() and show(), in that order. False only when
    // the view itself cannot be made.
    bool init() override {
        if (!initPad(Pad::LAYER_NAME, rules())) return false;
        setupElements();
        startPad();
        return true;
    }

protected:
    virtual void setupElements() {}

private:
    static Rules rules() {
        Rules rules;
        rules.condition = Pad::CONDITION;
        rules.blockSeconds = Pad::BLOCK_SECONDS;
        rules.views = Pad::VIEWS_POPPED;
        rules.tapSound = Pad::TAP_SOUND;
        return rules;
    }
};
