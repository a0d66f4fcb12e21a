#pragma once
// The green box's coin slot: a coin dropped in goes round into the merry-go-round,
// and the player is taken back to the ride to see it move.
#include "Room/CloseUp.h"

class GreenBoxInsert : public CloseUp<GreenBoxInsert> {
public:
    static constexpr const char* LAYER_NAME = "GreenBoxInsert.csb";
    static constexpr float INSERT_IGNORE = 2.0f;
    static constexpr float COIN_SOUND_DELAY = 1.2f;
    // Leaving: a 3.5-s block; the slot and the box popped 2 s after the tap.
    static constexpr float LEAVE_BLOCK = 3.5f;
    static constexpr float LEAVE_DELAY = 2.0f;

    // Back to the merry-go-round: the slot and the box go together.
    void close();
    using ObjectLayer::close;

protected:
    void setupObjects() override;

private:
    void insert(int coin);
};
