#pragma once
// The hint card: the text of one hint on a card 100 points above the bottom of
// the screen, taking every touch inside its own area. ProgressManager opens and
// saves the hint before it makes the card; each card adds one to "hint".
#include "Common/BaseLayer.h"

class Hint;
namespace engine {
class Button;
class Node;
class Sprite;
class Text;
}  // namespace engine

class HintViewLayer : public BaseLayer {
public:
    static constexpr float LAYER_Y = 100.0f;
    static constexpr float ROOT_FADE_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 1.0f;
    static constexpr float TEXT_SCALE = 0.98f;
    static constexpr float NO_BTN_VOLUME = 0.8f;

    // Hints whose English text on the card is this one, not the table's.
    static constexpr const char* EN_HINT_3005 =
        "There is the hamburger on the tricycle.\n\nRemember the order of pate colors,\n\nand enter it to the device\n\n"
        "under the rotating rocket!";
    static constexpr const char* EN_HINT_3030 =
        "There is the country flag\n\nin the sheep’s bed.\n\nThere is circular colored marks\n\nunder the country "
        "flag.\n\nIt is the color of the Moon, hamburger,\n\nand carry and rice!";
    static constexpr const char* EN_HINT_3044 =
        "There is the R and L device\n\nwhich is fallen down the sign board.\n\nR is right, L is left!\n\nCompare with "
        "the color of\n\nice cream who has the angel!";
    // The fixed English text of a hint id, or null for every other id.
    static const char* fixedEnglishText(int hintId);

    // `hint` is read only here. Null when the card cannot be built (logged).
    static HintViewLayer* create(Hint* hint);
    HintViewLayer();
    ~HintViewLayer() override;

    using BaseLayer::init;
    bool init(Hint* hint);
    // Fades the card out over 1 s with input blocked, then removes it.
    void close();

    // Cards alive now. Several can be open at once, so the hint-card flag of
    // GameManager stays up until the last of them goes.
    static int getOpenCount() { return _openCount; }

    engine::Sprite* getCard() const { return _card; }
    engine::Text* getText() const { return _text; }
    engine::Button* getCloseButton() const { return _closeButton; }

private:
    inline static int _openCount = 0;

    engine::Sprite* _card = nullptr;
    engine::Node* _root = nullptr;
    engine::Text* _text = nullptr;
    engine::Button* _closeButton = nullptr;
    bool _closing = false;
};
