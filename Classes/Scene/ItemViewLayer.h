#pragma once
// One item enlarged on a panel over the room view, with a close button. The top
// 200 points stay free, so an item can be selected in the bar meanwhile and the
// enlarged one tapped with it. Closing flies the panel back to the item's slot.
//
// GameManager's zoom-view flag says whether any zoom view exists: views are
// counted, since a swap creates the new view in the frame the old one goes.
#include "Common/BaseLayer.h"

namespace engine {
class ImageView;
class Widget;
}  // namespace engine

class ItemViewLayer : public BaseLayer {
public:
    static constexpr float HEADER_HEIGHT = 200.0f;

    static ItemViewLayer* createWithItemType(int type);
    ItemViewLayer();
    ~ItemViewLayer() override;
    virtual bool initWithItemType(int type);

    // The picture on the panel: the image that reacts to taps, or a plain picture.
    engine::Widget* createItem(int type);
    void close();
    int getItemType() const { return _itemType; }

    engine::Widget* getItemImage() const { return _itemImage; }
    engine::ImageView* getPanel() const { return _layer; }

    // Zoom views alive now.
    static int getLiveCount() { return liveCount; }

private:
    inline static int liveCount = 0;

    int _itemType = 0;
    engine::Widget* _itemImage = nullptr;  // child of the panel
    engine::ImageView* _layer = nullptr;   // the panel, in the tree
};
