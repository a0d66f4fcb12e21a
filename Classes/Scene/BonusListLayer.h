#pragma once
// The bonus counter in the play screen's header: how many of the eight hidden
// animals of the second playthrough have been found. Every find goes through
// addGinger; the eighth leads on to the clear scene.
#include "Common/BaseLayer.h"

namespace engine {
class ImageView;
}

class BonusListLayer : public BaseLayer {
public:
    // The item id of a bonus animal, 1101 to 1108.
    enum LocationType : int {
        SHEEP = 1101,
        HORSE = 1102,
        SQUIRREL = 1103,
        WHALE = 1104,
        GIRAFFE = 1105,
        RABBIT = 1106,
        CAT = 1107,
        CROCODILE = 1108,
    };
    // The second playthrough's binoculars: they go once the three window animals are found.
    static constexpr int BINOCULARS = 1027;

    static BonusListLayer* create();
    using BaseLayer::init;
    bool init() override;

    void addGinger(LocationType id);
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
