#pragma once
// The bonus counter in the play screen's header: how many of the eight hidden
// animals of the second playthrough have been found. Every find goes through
// addGinger; the eighth leads on to the clear scene.
#include "Common/BaseLayer.h"
#include "Manager/ItemManager.h"

namespace engine {
class ImageView;
}

class BonusListLayer : public BaseLayer {
public:
    static BonusListLayer* create();
    using BaseLayer::init;
    bool init() override;

    void addGinger(ItemManager::BonusAnimal id);
    // Bonus animals found (rows 1101 to 1199 of "Item.csv" that are got).
    static int getGingerCount();
    int getMaxCount() const { return _maxCount; }
    engine::ImageView* getLabel() const { return _label; }

    // A play scene that starts with every animal found (the process died before the
    // eighth find reached the clear scene) goes on to the clear scene the same way.
    void leadOnIfComplete();

private:
    // Blocks input, fades the music, saves, and 1 s later fades to the clear scene.
    void leadToClearScene();

    int _maxCount = 8;
    engine::ImageView* _label = nullptr;
};
