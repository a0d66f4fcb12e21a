#pragma once
// The result board: play time, touches and hints roll as random numbers until
// each tap stops the next one on its stored value; after the third, applause
// and an OK button that closes the board and sets the three counters back to 0.
#include "Common/BaseLayer.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

class ResultLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "ResultLayer.csb";
    static constexpr const char* TIME_COUNT = "timeCount";
    static constexpr const char* TOUCH_COUNT = "touchCount";
    static constexpr const char* HINT_COUNT = "hintCount";
    static constexpr const char* TIME_LABEL = "timeLabel";
    static constexpr const char* TOUCH_LABEL = "touchLabel";
    static constexpr const char* HINT_LABEL = "hintLabel";
    static constexpr const char* OK = "ok";

    static constexpr float ROLL_SECONDS = 0.1f;
    static constexpr float SHOW_BLOCK_SECONDS = 6.0f;
    static constexpr unsigned char VEIL_OPACITY = 204;
    static constexpr float OK_DELAY = 7.0f;
    static constexpr int ROULETTE_TAG = 0x5e5;

    static ResultLayer* create();
    using BaseLayer::init;
    bool init() override;

    void show();
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void showParticle(const engine::Vec2& point);
    void close();

    int getStep() const { return _step; }
    bool isShown() const { return _shown; }
    bool isAccepting() const { return _accepting; }
    bool isClosed() const { return _closed; }
    engine::Node* getRoot() const { return _root; }
    engine::Text* getTimeValue() const { return _timeValue; }
    engine::Text* getTouchValue() const { return _touchValue; }
    engine::Text* getHintValue() const { return _hintValue; }
    engine::Button* getOkButton() const { return _ok; }

private:
    // Stops the value's roulette and shows `text` with a burst of stars.
    void reveal(engine::Text* value, const std::string& text);

    engine::Node* _root = nullptr;
    engine::Text* _timeValue = nullptr;
    engine::Text* _touchValue = nullptr;
    engine::Text* _hintValue = nullptr;
    engine::Text* _timeLabel = nullptr;
    engine::Text* _touchLabel = nullptr;
    engine::Text* _hintLabel = nullptr;
    engine::Button* _ok = nullptr;
    int _step = 0;
    bool _shown = false;
    bool _accepting = false;
    bool _closed = false;
};
