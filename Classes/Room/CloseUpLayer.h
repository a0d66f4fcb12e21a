#pragma once
// A close-up of the room (and the frame of a lock pad): one picture of 640 x 736
// from its scene file, whose "front" is its only point, rebuilt from the records
// by loadLayer() every time it comes to the top. What every close-up does the same
// way lives here, so that a corner class only states its own rules: one-shot
// reveals, taking the selected item (or its twin), leaving by itself, lock-pad
// values shown as hints, and blinks. A corner derives from CloseUp<Corner>
// (Room/CloseUp.h), which adds create() and the one init().
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Common/Common.h"
#include "Room/ObjectLayer.h"
#include "engine/Types.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class CloseUpLayer : public ObjectLayer {
public:
    // Seconds from the refresh that sees a step solved to its reveal.
    static constexpr float REVEAL_DELAY = 1.0f;
    // Seconds from a finishing step to the pop.
    static constexpr float LEAVE_DELAY = 1.0f;

    // The selected item when it is one of `accepted` (an item and its twin), else 0.
    static int selectedItem(std::initializer_list<int> accepted);
    // The same; a fitting item leaves the bar used up. Nothing else happens either way.
    static int takeSelectedItem(std::initializer_list<int> accepted);

    // Pops `views` views off the running play screen (logged when there is none).
    static void popViews(int views);

protected:
    // The view of 640 x 736 with `layerName` loaded and its "front" as the only
    // point. A missing file or "front" is logged and stood in for by an empty
    // panel, so the view still works; false only when the layer cannot be made.
    bool initCloseUp(const std::string& layerName);

    engine::Widget* front() const { return pointAt(0); }
    // The root of the loaded file (the panel's parent).
    engine::Node* root() const;
    // Children below "front", or below `parent`; null and logged when missing.
    engine::Widget* child(const std::string& name) const;
    engine::Widget* child(const engine::Node* parent, const std::string& name) const;
    // Numbered children are named "1", "2", ...
    engine::Widget* child(int number) const { return child(Vantor::Common::to_string(number)); }
    // A child of the root beside "front".
    engine::Widget* rootChild(const std::string& name) const { return child(root(), name); }

    // A tap on the target runs `action` (through setWidgetEvent).
    void bindTap(engine::Widget* target, const std::function<void()>& action);
    // A tap on the target pushes a new View.
    template <class View>
    void bindOpen(engine::Widget* target) {
        bindTap(target, [this] { showNextLayer(View::create()); });
    }
    // A tap on the target runs `close` while it is opaque, else `open`: the toggle of
    // a drawer whose open picture is the target.
    void bindToggle(engine::Widget* target, const std::function<void()>& open, const std::function<void()>& close);
    // The pick-up of `first`, or of its twin `second` once the game is cleared.
    void bindPickUp(engine::Widget* widget, int first, int second);

    // The one-shot reveal of a step solved elsewhere. When `solved` holds and the
    // `shown` condition is not done: `shown` is completed (saved before the wait, so
    // the reveal plays at most once) and `reveal` runs after `delay`. True then.
    bool playOnce(bool solved, int shown, const std::function<void()>& reveal, float delay = REVEAL_DELAY);

    // A finishing close-up leaves by itself: input blocked for `blockSeconds`, and
    // `views` views popped after `delay`; the view below plays its reveal.
    void leaveAfter(float blockSeconds, float delay = LEAVE_DELAY, int views = 1);

    // A bar pad's values on groups "1", "2", ... of `parent`: in group n only the
    // picture whose number is value n shows (0 shows none); pictures 1 to `pictures`.
    template <size_t N>
    void showBarHint(const engine::Node* parent, const std::array<int32_t, N>& values, int pictures) const {
        for (size_t n = 0; n < N; ++n) showBar(parent, static_cast<int>(n) + 1, values[n], pictures);
    }
    // Of the pictures "1" to `pictures` of `group`, only the one whose number is
    // `value` shows (none for a value off the range).
    void showNumbered(const engine::Node* group, int value, int pictures) const;
    // A colour pad's values on swatches `prefix` + "1", "2", ... of `parent`, tinted
    // with the pad's palette.
    template <class List>
    void tintSwatches(const engine::Node* parent, const List& values, engine::Color3B (*getColor)(int),
                      const std::string& prefix = "") const {
        for (size_t n = 0; n < values.size(); ++n)
            tintSwatch(parent, prefix + Vantor::Common::to_string(n + 1), getColor(static_cast<int>(values[n])));
    }

    // Forever: every `interval`, each node's visibility flips.
    void runVisibilityBlink(const std::vector<engine::Node*>& nodes, float interval);

private:
    void showBar(const engine::Node* parent, int number, int value, int pictures) const;
    void tintSwatch(const engine::Node* parent, const std::string& name, const engine::Color3B& color) const;
};
