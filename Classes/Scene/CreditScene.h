#pragma once
// The credits: a text that takes a tap 3 s after the scene is built and then
// leads back to the title with a white fade.
#include <functional>

#include "Common/Scene.h"

namespace engine {
class Widget;
}

class CreditScene : public Vantor::Scene {
public:
    static constexpr float TOUCH_DELAY = 3.0f;

    static CreditScene* create();
    bool init() override;

    void createButtons();
    // Runs `action` when a tap on the widget ends; ignores GameManager::isTouch.
    void setWidgetEvent(engine::Widget* widget, const std::function<void()>& action);

    engine::Widget* getSentence() const { return _sentence; }

private:
    engine::Widget* _sentence = nullptr;
};
