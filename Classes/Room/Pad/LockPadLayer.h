#pragma once
// The frame of every lock pad: a 640 x 736 view built from its scene file whose
// elements (bars, swatches, digits, dials, buttons) are the children "1", "2", ...
// of "front". A tap moves an element on; the per-frame check notices when the
// entered values equal the answer and the lock's further requirements hold, and
// 0.3 s after the last tap the pad solves: its condition is completed, input is
// blocked, and the pad pops itself (with the view below it, for some) so that the
// close-up underneath plays its reveal. Each kind of pad says how its elements
// move and what "entered" means; each pad names its lists, condition and rules. A
// pad derives from LockPad<Pad> (Room/Pad/LockPad.h), which adds create() and the
// one init().
#include <functional>
#include <string>

#include "Room/CloseUpLayer.h"

namespace engine {
class Widget;
}

class LockPadLayer : public CloseUpLayer {
public:
    // Seconds the answer must stand without a tap before the pad solves.
    static constexpr float SOLVE_IDLE = 0.3f;
    // Input is ignored for this long from the solve (the held blocker).
    static constexpr float SOLVE_IGNORE = 1.0f;
    // Seconds from the solve to the pop.
    static constexpr float POP_DELAY = 1.0f;
    static constexpr float DEFAULT_BLOCK = 2.0f;

    // What differs from pad to pad in the frame.
    struct Rules {
        // The lock's condition, completed by the solve.
        int condition = 0;
        // Seconds of the touch block laid by the solve.
        float blockSeconds = DEFAULT_BLOCK;
        // Views popped by the solve: the pad, or the pad and the view it was opened from.
        int views = 1;
        // The sound of a tap on an element.
        const char* tapSound = nullptr;
    };

    // The per-frame check; scheduled by initPad.
    void update(float seconds) override;
    // Nothing to refresh: a pad shows its entered values.
    void loadLayer() override;
    // The solve sequence (not the play screen's close(callback)).
    void close();
    using ObjectLayer::close;

    int getConditionType() const { return conditionType; }

protected:
    // The view (CloseUpLayer::initCloseUp) with the pad's rules.
    bool initPad(const std::string& layerName, const Rules& rules);
    // Schedules the per-frame check, then loadLayer() and show(): the end of init.
    void startPad();

    // Element n (1, 2, ...) of "front"; null and logged when missing.
    engine::Widget* element(int number) const { return child(number); }
    // A tap on `target` moves an element on with `advance` (which writes the entered
    // list and redraws), unless the lock is solved; the idle time starts over and the
    // tap sound plays.
    void bindElement(engine::Widget* target, const std::function<void()>& advance);

    // The entered values equal the answer, element by element.
    virtual bool isEntered() const = 0;
    // The lock's further requirements (items used, other conditions), in their order.
    virtual bool isRequirementMet() const { return true; }
    // A pad's own step of the solve, after the sound and before the pop.
    virtual void onSolved() {}

    // The answer stands, the lock is not solved yet and its requirements hold.
    bool isReadyToSolve() const;

    int conditionType = 0;

private:
    Rules _rules;
};
