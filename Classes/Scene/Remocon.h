#pragma once
// What the three toy remotes' zoom-view images share: a back with a battery lid
// and two battery pictures over the remote's picture. A tap on the remote shows
// the back, or starts the remote's cut-scene once it is ready; a tap on the lid
// opens it, then inserts the battery selected in the bar when it fits.
#include <functional>

#include "Common/EnteredValues.h"
#include "Scene/ItemLayer.h"

class BaseLayer;
namespace engine {
class Node;
class Widget;
}  // namespace engine

class Remocon : public ItemLayer {
public:
    static constexpr float INSERT_FADE_SECONDS = 1.0f;
    static constexpr float BACK_DELAY = 0.5f;
    static constexpr float BACK_FADE_SECONDS = 1.0f;
    static constexpr float LAST_BATTERY_BLOCK = 2.5f;
    static constexpr float CUTE_FACTOR = 0.2f;

    // The selected item fits the remote.
    virtual bool canAddBattery() const = 0;
    virtual void addBattery() = 0;
    virtual void action() = 0;

    engine::Widget* getBack() const { return _back; }
    engine::Widget* getLeftBattery() const { return _left; }
    engine::Widget* getRightBattery() const { return _right; }
    engine::Widget* getLid() const { return _lid; }

protected:
    // The image of item `type` with the scene file `layerName` on it, and its taps.
    bool initRemocon(int type, const char* layerName);
    // The remote starts its cut-scene at the next tap.
    virtual bool isReady() const = 0;
    // Battery pictures shown when the lid opens: 0, 1 (left) or 2.
    virtual int batteriesShown() const = 0;

    void fadeInLeftBattery();
    // The right battery fades in, then the back fades away and the lid takes no
    // more taps: the remote is ready.
    void fadeInLastBattery();
    // After `delay` on the image: the zoom view closes and the cut-scene joins the
    // play screen's view container, in the order given.
    void startCutScene(float delay, BaseLayer* (*make)(), bool closeFirst);

private:
    void remoteTapped();
    void lidTapped();

    engine::Widget* _back = nullptr;
    engine::Widget* _left = nullptr;
    engine::Widget* _right = nullptr;
    engine::Widget* _lid = nullptr;
};

// A remote that counts the batteries put in while its zoom view is open (a new
// game and the play scene's end set the count back to 0); it is ready with two.
template <class Self>
class CountingRemocon : public Remocon {
public:
    inline static EnteredValue<int> batteryCount{0};

    static Self* createWithItemType(int type) { return make<Self>(type); }

protected:
    bool isReady() const override { return batteryCount == 2; }
    int batteriesShown() const override { return batteryCount; }
};
