#pragma once
// The soft-cream cabinet: two doors, which open only once their mini-game is
// cleared (until then they knock), and a centre drawer locked by a colour pad whose
// colours it mirrors (the answer once solved); solved, the drawer opens once by
// itself. The cable lies in the drawer. At most one door is open: a door opens on
// the first tap and its close-up on the next.
#include "Room/Closeup/DrawerCloseUp.h"

class SoftCreamView : public DrawerCloseUp<SoftCreamView> {
public:
    static constexpr const char* LAYER_NAME = "SoftCreamView.csb";
    static constexpr int OPENED_ONCE = 2046;
    // Seconds both doors stay deaf after a knock.
    static constexpr float KNOCK_SECONDS = 0.5f;

    void loadLayer() override;
    // Binds the taps of the doors, the lock entry, the pictures and the drawer.
    void setupButtons();
    // A locked door's answer: both doors deaf for a moment.
    void knock();
    // Both doors shut.
    void closeAll();

protected:
    void setupObjects() override;

private:
    // A door of the cabinet: knocks until `cleared` is done; shut, it opens (and
    // shuts `other`); open, it opens `behind`.
    template <class Behind>
    void bindDoor(engine::Widget* door, engine::Widget* other, int cleared);

    engine::Widget* left = nullptr;
    engine::Widget* right = nullptr;
    engine::Widget* item = nullptr;
    engine::Widget* obj = nullptr;
    engine::Widget* input = nullptr;
    engine::Widget* train = nullptr;
};
