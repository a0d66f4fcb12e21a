#pragma once
// The first-play tutorial: six picture pages over a black veil, each dismissed by
// a tap once it has fully appeared. Making it marks the tutorial as seen; when the
// last page goes, it removes itself and lets the memo pad open.
#include <cstdint>
#include <vector>

#include "Common/BaseLayer.h"

namespace engine {
class ImageView;
}

class TutorialLayer : public BaseLayer {
public:
    // The pages' pictures on devices that are not Japanese, in page order.
    static constexpr const char* EN_SINGLE_TOUCH_ICON = "tutorial_1-1.png";
    static constexpr const char* EN_DOUBLE_TOUCH_ICON = "tutorial_3-1.png";
    static constexpr const char* EN_LONG_TOUCH_ICON = "tutorial_2-1.png";
    static constexpr const char* EN_MUSIC_ICON = "tutorial_5-1.png";
    static constexpr const char* EN_MEMO_ICON = "tutorial_6-1.png";
    static constexpr const char* EN_HINT_ICON = "tutorial_4-1.png";

    static constexpr int PAGE_COUNT = 6;
    static constexpr uint8_t VEIL_OPACITY = 204;
    static constexpr float FIRST_PAGE_DELAY = 1.0f;
    static constexpr float PAGE_FADE_SECONDS = 1.0f;
    static constexpr float NEXT_PAGE_DELAY = 0.5f;
    static constexpr float LAYER_FADE_IN_SECONDS = 1.0f;
    static constexpr float LAYER_FADE_OUT_SECONDS = 0.5f;
    static constexpr float FRAME_CLOSE_DELAY = 1.1f;

    static TutorialLayer* create();
    TutorialLayer();
    ~TutorialLayer() override;

    using BaseLayer::init;
    bool init() override;
    // Each page takes its English picture.
    void localize();
    // Takes every touch; one on a fully shown page turns it.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The hint prompt, held by this layer; its OK ends the tutorial 1.1 s later.
    void showFrameLayer();

    // The page now shown; the page count once all are done.
    int getPageIndex() const { return _pageIndex; }
    const std::vector<engine::ImageView*>& getPages() const { return _pages; }

private:
    void showNextPage();
    // Fades the layer out, then leave().
    void finish();
    // Removes the tutorial and lets the memo pad open.
    void leave();

    // Children of the loaded scene file, which this layer holds.
    std::vector<engine::ImageView*> _pages;
    int _pageIndex = 0;
    bool _turning = false;
};
