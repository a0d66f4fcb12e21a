#pragma once
// An on-screen numeric keypad that slides up from the bottom, takes up to six
// digits and compares them with a fixed passcode when it closes: a wrong full
// code is wiped a second later, anything else stays entered.
#include <string>

#include "Common/BaseLayer.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

class KeyBoardLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "KeyBoardLayer.csb";
    static constexpr const char* PASSCODE = "284936";
    static constexpr float SLIDE_SECONDS = 0.2f;
    static constexpr float WIPE_DELAY = 1.0f;
    static constexpr unsigned char SHADE_OPACITY = 51;

    static KeyBoardLayer* create();
    using BaseLayer::init;
    bool init() override;

    // The key's callback: shade while pressed, then back, ok or a digit.
    void setupButton(engine::Widget* key);
    void show();
    void close();

    const std::string& getInputText() const { return inputText; }
    int getMaxLength() const { return maxLength; }
    bool isShownNow() const { return isShown; }
    engine::Node* getKeyPanel() const { return keyPanel; }

private:
    void keyEnded(engine::Widget* key);

    engine::Node* rootNode = nullptr;
    engine::Node* keyPanel = nullptr;
    std::string inputText;
    int maxLength = 6;
    bool isShown = false;
};
