#pragma once
// An enlarged item that reacts to a tap, judged against the item selected in the
// bar. Its item type is what it shows now: a combination turns it into the result,
// and the zoom view flies back to that item's slot.
#include <functional>
#include <string>

#include "engine/ImageView.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class ItemLayer : public engine::ImageView {
public:
    static ItemLayer* create();
    // Touch enabled.
    bool init() override;

    int getItemType() const { return _itemType; }

    // `action` runs when a touch ends on the widget; the other events do nothing.
    void setWidgetEvent(engine::Widget* widget, std::function<void()> action);
    // Input ignored for 1 s: the picture fades out (0.5 s), changes and fades in
    // (0.5 s); at 1 s `callback` runs and the success sound plays.
    void changeTexture(const std::string& picture, std::function<void()> callback);
    // Hidden, placed at (0, 0), added, shown again 0.5 s later.
    void setRootNode(engine::Node* node);

protected:
    // The subclasses' createWithItemType: construct, initWithItemType, autorelease.
    template <class T>
    static T* make(int type) {
        T* image = new T();
        if (image->initWithItemType(type)) {
            image->autorelease();
            return image;
        }
        delete image;
        return nullptr;
    }
    // Whether `selected` and `shown` are the two parts a and b, in either pairing.
    static bool isPair(int selected, int shown, int a, int b);
    // An image of part `type` of the pair (a, b): its picture, and a tap that runs
    // `changeItem` when the other part is selected.
    bool initAsPart(int type, int a, int b, std::function<void()> changeItem);
    // Two parts leave the bar (in this order) and `result` takes their place; the
    // picture turns into the result's and the item type follows at 1 s.
    void combine(int firstRemoved, int secondRemoved, int result);

    int _itemType = 0;
};
