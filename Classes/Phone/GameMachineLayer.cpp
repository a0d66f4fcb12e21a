/*
 * Finds the two machines and the panel in the scene file and, on a device that is not Japanese,
 * swaps their title pictures. The lookup has to come before localize, which works on the stored
 * pointers.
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


// A null parent or a missing image ends quietly, which lets localize run even when the scene file
// did not load.
void loadPicture(const engine::Node* owner, const engine::Node* parent, const std::string& name, const char* picture) {
    if (!parent) return;
    if (auto* image = ChildLookup::byName<engine::ImageView>(parent, name, owner)) image->loadTexture(picture);
}

}  // namespace

GameMachineLayer* GameMachineLayer::create() { return engine::createAutoreleased<GameMachineLayer>(); }

bool GameMachineLayer::init() {
    if (!ObjectLayer::init(engine::Rect(0, 0, VIEW_WIDTH, VIEW_HEIGHT))) return false;
    // The machines and the panel come from the scene file; without it they stay empty.
    if (engine::Node* root = loadSceneFile(LAYER_NAME)) {
        using namespace ObjectConstants::ObjectName;
        machine1 = findChild(root, GAME);
        machine2 = findChild(root, std::string(GAME) + "2");
        panel = findChild(root, FRAME);
    }
    if (!Vantor::isJapaneseDevice()) localize();
    return true;
}

void GameMachineLayer::localize() {
    using namespace Constants::ImageFileName;
    const std::string label = ObjectConstants::ObjectName::LABEL;
    loadPicture(this, machine1, ObjectConstants::ObjectName::TITLE, GAME_TITLE_EN_1);
    loadPicture(this, machine2, ObjectConstants::ObjectName::TITLE, GAME_TITLE_EN_2);
    // The panel's labels are numbered from 1 and show the same two title pictures as the machines.
    loadPicture(this, panel, label + "1", GAME_TITLE_EN_1);
    loadPicture(this, panel, label + "2", GAME_TITLE_EN_2);
}
