#pragma once
// A close-up around one drawer (or door) that the player opens and shuts: the
// drawer's state, its toggle on the open picture, and a new view that starts
// shut. `View` may hide open() or close() to add steps of its own; the toggle and
// the reveal call the View's.
#include "Room/CloseUp.h"
#include "Room/Closeup/Drawer.h"

template <class View>
class DrawerCloseUp : public CloseUp<View> {
public:
    void open() { drawer.open(); }
    void close() { drawer.close(); }
    using ObjectLayer::close;

protected:
    // Every opening starts shut.
    void afterLoad() override { drawer.hideItems(); }

    // A tap on the open picture shuts the drawer while it is open, else opens it.
    void bindDrawerToggle() {
        this->bindToggle(drawer.getOpenPicture(), [this] { self()->open(); }, [this] { self()->close(); });
    }
    // The drawer opens by itself once its lock is `solved` (`openedOnce` saved first).
    void openOnce(bool solved, int openedOnce) {
        this->playOnce(solved, openedOnce, [this] { self()->open(); });
    }
    // A drawer behind a lock: the lock's `entry` shows until `solved` is done; then
    // the drawer opens once by itself, and from that opening on its open picture
    // is there to take the taps.
    void loadLockedDrawer(engine::Widget* entry, int solved, int openedOnce) {
        const bool unlocked = this->done(solved);
        openOnce(unlocked, openedOnce);
        this->setShown(drawer.getOpenPicture(), this->done(openedOnce));
        this->setShown(entry, !unlocked);
    }

    Drawer drawer;

private:
    View* self() { return static_cast<View*>(this); }
};
