/*
 * Finds the two machines and the panel in the scene file, keeps pointers to them, and swaps their
 * Japanese title pictures for English ones when the device is not Japanese. The pointers stay null
 * for widgets that were not found, and the code here accepts that.
 */
#include "Phone/GameMachineLayer.h"

#include <string>

#include "Common/ChildLookup.h"
#include "Common/DeviceLanguage.h"
#include "Constants/Constants.h"
#include "Constants/ObjectConstants.h"
#include "engine/ImageView.h"
#include "engine/SceneFile.h"
#include "engine/Widget.h"

namespace {

constexpr const char* OWNER = "GameMachineLayer";

// A null parent means its own lookup failed earlier, so there is nothing to search.
void loadPicture(const engine::Node* parent, const std::string& name, const char* picture) {
    if (!parent) return;
    if (auto* image = ChildLookup::byName<engine::ImageView>(parent, name, OWNER)) image->loadTexture(picture);
}

}  // namespace

GameMachineLayer* GameMachineLayer::create() { return engine::createAutoreleased<GameMachineLayer>(); }

bool GameMachineLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT))) return false;
    // The machines and the panel come from the scene file; without it they stay empty.
    if (engine::Node* root = loadSceneFile(LAYER_NAME)) {
        using namespace ObjectConstants::ObjectName;
        machine1 = ChildLookup::byName<engine::Widget>(root, GAME, OWNER);
        machine2 = ChildLookup::byName<engine::Widget>(root, std::string(GAME) + "2", OWNER);
        panel = ChildLookup::byName<engine::Widget>(root, FRAME, OWNER);
    }
    // Has to follow the lookups above, because localize works on the stored pointers and skips
    // null ones.
    if (!Vantor::isJapaneseDevice()) localize();
    return true;
}

void GameMachineLayer::localize() {
    using namespace Constants::ImageFileName;
    const std::string label = ObjectConstants::ObjectName::LABEL;
    // Each machine's title and the panel label with the same number get the same picture, so the
    // two must be changed together.
    loadPicture(machine1, ObjectConstants::ObjectName::TITLE, GAME_TITLE_EN_1);
    loadPicture(machine2, ObjectConstants::ObjectName::TITLE, GAME_TITLE_EN_2);
    loadPicture(panel, label + "1", GAME_TITLE_EN_1);
    loadPicture(panel, label + "2", GAME_TITLE_EN_2);
}
