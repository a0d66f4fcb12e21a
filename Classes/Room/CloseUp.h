#pragma once
// The shape of every close-up of the room. A corner derives from CloseUp<Corner>
// and states only what is its own:
//   - `static constexpr const char* LAYER_NAME = "Corner.csb";`
//   - setupObjects(): the children it keeps and the taps, pick-ups and bonus
//     animals it binds, in its order (nothing by default);
//   - loadLayer(): its rules from the records (nothing by default);
//   - afterLoad(): what follows the first refresh, such as a drawer hiding its
//     items (nothing by default);
//   - a close() of its own when it gives the word a meaning.
// A picture-only close-up is its LAYER_NAME and nothing else. Every close-up of
// the game is listed in Room/ViewRegistry.h (a test's own views in a list of their
// own, the second argument).
#include "Room/CloseUpLayer.h"
#include "Room/ViewRegistry.h"

template <class View, class Registry = ViewRegistry>
class CloseUp : public CloseUpLayer {
    static_assert(Registry::template has<View>, "a close-up that is not in the view registry (Room/ViewRegistry.h)");

public:
    // Null when init fails.
    static View* create() { return engine::createAutoreleased<View>(); }

    using ObjectLayer::init;
    // The view with its scene file, then setupObjects(), loadLayer(), show() and
    // afterLoad(), in that order. False only when the view itself cannot be made.
    bool init() override {
        if (!initCloseUp(View::LAYER_NAME)) return false;
        setupObjects();
        loadLayer();
        show();
        afterLoad();
        return true;
    }

    // Close-ups keep nothing running per frame.
    void update(float) override {}
    void loadLayer() override {}
    // Nothing unless the corner gives it a meaning; apart from the play screen's
    // close(callback).
    void close() {}
    using ObjectLayer::close;

protected:
    virtual void setupObjects() {}
    virtual void afterLoad() {}
};
