#pragma once
// The first scene and every return to the title: the title picture under a cover
// that fades away, the title music, the messenger pop-up once per install, then a
// tap anywhere on the cover starts the play scene through the iris.
#include <functional>
#include <string>

#include "Common/Scene.h"
#include "engine/Vector.h"

namespace engine {
class Button;
class ImageView;
class Node;
}  // namespace engine

class TitleScene : public Vantor::Scene {
public:
    // Seconds the iris takes each way.
    static constexpr float IRIS_SECONDS = 2.0f;
    // The opening waits this long when the title follows another scene.
    static constexpr float RETURN_DELAY = 2.0f;

    static TitleScene* create();
    TitleScene() = default;
    ~TitleScene() override;
    bool init() override;
    void update(float dt) override;

    void createButtons();
    void fadeImages();
    void sceneTransition(int type);
    // Runs `action` when a touch ends on the image; ignores GameManager::isTouch.
    void setWidgetEvent(engine::ImageView* image, const std::function<void()>& action);
    // The new-game confirmation.
    void showFrameLayer();
    // A full-screen picture that a tap dismisses.
    void showImage(const std::string& picture, bool fadeIn);
    void fadeLabels();

    engine::ImageView* getCover() const { return _fade; }
    // The seconds the opening waits: 0 at launch, 2 on a return.
    float getOpeningDelay() const { return _delay; }

private:
    engine::Button* _newGame = nullptr;
    engine::Button* _loadGame = nullptr;
    engine::Button* _credit = nullptr;
    engine::ImageView* _titleName = nullptr;
    engine::ImageView* _title = nullptr;
    engine::ImageView* _titleChange = nullptr;
    engine::ImageView* _fade = nullptr;
    engine::Node* _firstTile = nullptr;
    engine::Node* _secondTile = nullptr;
    engine::ImageView* _challenge = nullptr;
    engine::ImageView* _obj = nullptr;
    engine::Vector<engine::ImageView*> _labels;
    float _delay = 0.0f;
};
