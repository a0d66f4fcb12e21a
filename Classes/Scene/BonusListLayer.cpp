#include "Scene/BonusListLayer.h"

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/CsvData.h"
#include "Common/Item.h"
#include "Common/Records.h"
#include "Common/RunAfter.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Constants/CsvConstants.h"
#include "Manager/CsvManager.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "Common/PlayScreen.h"
#include "Scene/ItemViewLayer.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {
// The input block and music fade before the clear scene, and the wait before it.
constexpr float ENDING_SECONDS = 2.0f;
constexpr float CLEAR_SCENE_DELAY = 1.0f;

}  // namespace

BonusListLayer* BonusListLayer::create() { return engine::createAutoreleased<BonusListLayer>(); }

bool BonusListLayer::init() {
    if (!BaseLayer::init(engine::Color4B(0, 0, 0, 0))) return false;
    engine::Node* root = SceneFiles::load(this, Constants::BonusListLayer::NAME);
    engine::Widget* layer = findChild(root, Constants::BonusListLayer::LAYER);
    _label = findChild<engine::ImageView>(layer, Constants::BonusListLayer::LABEL);
    if (_label) _label->loadTexture(Constants::BonusListLayer::NUMBER(getGingerCount()));

    // The counter swallows the touches on its own box only: it takes the place and
    // size of "layer", and the file's root moves back so everything stays in place.
    // Without its "layer" it takes no room at all, so it never covers the item bar.
    if (layer) {
        const engine::Vec2 origin = layer->getBoundingBox().origin;
        setContentSize(layer->getContentSize());
        setPosition(origin);
        root->setPosition(-origin.x, -origin.y);
    } else {
        setContentSize(engine::Size(0, 0));
    }
    if (root) addChild(root);
    setVisible(Records::isSecondPlaythrough());
    return true;
}

int BonusListLayer::getGingerCount() {
    CsvData* table = CsvManager::getInstance()->getCsvData(CsvConstants::FileName::ITEM);
    if (!table) return 0;
    int count = 0;
    for (const std::string& id : table->getValues(CsvConstants::Keys::ID)) {
        const int number = Vantor::Common::stoi(id);
        if (number > ItemManager::BONUS_ANIMALS_ABOVE && number < 1200 && Item::createWithId(id)->isGet()) ++count;
    }
    return count;
}

void BonusListLayer::addGinger(ItemManager::BonusAnimal id) {
    Item* item = ItemManager::getInstance()->getItem(id);
    item->obtainItem();
    item->use();
    CsvManager::getInstance()->saveAll();

    const int count = getGingerCount();
    if (_label) _label->loadTexture(Constants::BonusListLayer::NUMBER(count));

    if (engine::Node* scene = SceneManager::getInstance()->getCurrentScene()) {
        if (ItemViewLayer* view = ItemViewLayer::createWithItemType(id)) scene->addChild(view);
    }
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::ITEM_GET, 1.0f);

    // The binoculars only open the three windows; with their animals found they go.
    if (Records::got(ItemManager::SQUIRREL) && Records::got(ItemManager::WHALE) && Records::got(ItemManager::GIRAFFE))
        ItemManager::removeItem(ItemManager::SECOND_BINOCULARS);

    if (count == _maxCount) leadToClearScene();
}

void BonusListLayer::leadOnIfComplete() {
    if (!Records::isSecondPlaythrough() || getGingerCount() != _maxCount) return;
    engine::log("BonusListLayer: all %d animals were found already; leading on to the clear scene", _maxCount);
    leadToClearScene();
}

void BonusListLayer::leadToClearScene() {
    GameManager* game = GameManager::getInstance();
    game->createTouchBlockLayer(ENDING_SECONDS);
    game->beginIgnoringInteractionEvents(ENDING_SECONDS);
    SoundManager::getInstance()->stopMusic(ENDING_SECONDS);
    engine::Node* current = SceneManager::getInstance()->getCurrentScene();
    if (PlayScreen* scene = PlayScreen::running()) scene->save();
    if (!current) return;
    RunAfter::on(current, CLEAR_SCENE_DELAY, [] { SceneManager::getInstance()->sceneWithFade(SceneManager::CLEAR); });
}
