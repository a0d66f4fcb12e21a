#pragma once
// The cabinet on the right wall with the board's bar lock. Solved, the board comes
// down once by itself and shows the colours of the soft-cream cabinet's lock (the
// answer once that lock is solved); from then on the cabinet opens the soft-cream
// cabinet. The front always shows the bar lock's present bars.
#include "Room/CloseUp.h"

class BoardView : public CloseUp<BoardView> {
public:
    static constexpr const char* LAYER_NAME = "BoardView.csb";
    static constexpr float BOARD_FADE = 1.0f;
    static constexpr float FALL_SOUND_DELAY = 0.5f;

    void loadLayer() override;
    // Brings the board down.
    void open();

protected:
    void setupObjects() override;

private:
    engine::Widget* obj = nullptr;
    engine::Widget* board = nullptr;
};
