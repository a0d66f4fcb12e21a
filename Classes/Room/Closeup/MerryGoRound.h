#pragma once
// The toy merry-go-round on the back wall and the green box beside it. Each coin
// put into the green box moves the ride on by one stage; at the last stage of the
// first playthrough the horse takes the carrot and the ice-cream cone, and in the
// second the second coin brings the ride round once more and the horse can be
// taken as a bonus animal.
#include "Room/CloseUp.h"

class MerryGoRound : public CloseUp<MerryGoRound> {
public:
    static constexpr const char* LAYER_NAME = "MerryGoRound.csb";
    // A stage move starts 0.5 s after the return and lasts 1 s.
    static constexpr float MOVE_DELAY = 0.5f;
    static constexpr float MOVE_FADE = 1.0f;
    static constexpr float TAKE_FADE = 0.2f;

    void loadLayer() override;
    // The horse to the bonus counter: the ride is left without it.
    void addAnimal();

protected:
    void setupObjects() override;

private:
    // From stage `from` to stage `to`, with the ride's tune.
    void moveStage(engine::Widget* from, engine::Widget* to);

    engine::Widget* stage1 = nullptr;
    engine::Widget* stage2 = nullptr;
    engine::Widget* stage3 = nullptr;
    engine::Widget* carrot = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* open = nullptr;
    engine::Widget* mivo = nullptr;
    engine::Widget* none = nullptr;
    engine::Widget* phone2 = nullptr;
    engine::Widget* phone3 = nullptr;
};
