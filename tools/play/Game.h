#pragma once
// The few places where the driver meets the game's own classes: its application
// object, the scene manager's state and the kinds of layer a path search starts in.
#include <memory>
#include <vector>

namespace engine {
class ApplicationDelegate;
class Node;
}  // namespace engine

namespace play {

class Game {
public:
    // The game's application object.
    static std::unique_ptr<engine::ApplicationDelegate> createApplication();
    // SceneManager's type of the scene built last.
    static int sceneType();
    // SceneManager's current scene (the content layer overlays go on), or null.
    static engine::Node* currentScene();
    // Open overlays and room views, in no particular order.
    static std::vector<engine::Node*> openLayers();
};

}  // namespace play
