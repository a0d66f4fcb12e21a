#pragma once
// Where the session and the script's commands meet the game's own classes: its
// application object, the scene manager's state, the layers a path search starts
// in, and what the checks read off the play screen and the records. Only the
// mini-game commands (MiniGames), the invariants and the state hash reach the
// game's classes themselves.
#include <memory>
#include <string>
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
    // SceneManager's scene "splash" or "credit", replacing the running one with no
    // transition; false for another name.
    static bool startScene(const std::string& name);
    // SceneManager's current scene (the content layer overlays go on), or null.
    static engine::Node* currentScene();
    // Open overlays on the current scene (message box, menu, hint card, zoom view,
    // blockers...), in no particular order.
    static std::vector<engine::Node*> overlays();
    // The play screen's top room view, or null off the play screen.
    static engine::Node* topRoomView();

    // The room's wall (0 front .. 3 left) when the room is the top view; -1, and
    // what the top view is instead, otherwise.
    static int wall(std::string& instead);

    // The records: a condition complete; an item got, used.
    static bool conditionComplete(int condition);
    static void itemRecords(int item, bool& got, bool& used);

    // The item bar while the play screen runs.
    static bool hasItemBar();
    // A slot of the bar shows the item.
    static bool slotShows(int item);
    // The bar's items, slot by slot (0 for an empty slot).
    static std::vector<int> slots();
    // The item selected for use (0: none).
    static int selectedItem();

    // The bonus counter while the play screen runs; the picture it shows and the
    // animals found.
    static bool hasCounter();
    static std::string counterPicture();
    static std::string counterPicture(int count);
    static int animalsFound();

    // The texts of the hint cards open now, and the text a card shows for a hint.
    static std::vector<std::string> hintCards();
    static std::string hintText(int hint);
};

}  // namespace play
