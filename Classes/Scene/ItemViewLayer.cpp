/*
 * Shows one item large on a panel that pops open, and on closing shrinks the panel into the item's
 * slot in the bar. The constructor and destructor keep the live count, GameManager's flag and the
 * panel ad in step; createWithItemType() deletes a view that fails to set up, which undoes all
 * three. initWithItemType() takes the panel from the scene file, and createItem() picks the
 * picture that sits on it. close() only starts the flight; the view removes itself when the flight
 * ends.
 */
#include "Scene/ItemViewLayer.h"

#include "Common/ChildLookup.h"
#include "Common/Item.h"
#include "Common/Records.h"
#include "Common/SceneFiles.h"
#include "Constants/Constants.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Platform/AdManager.h"
#include "Scene/Bank.h"
#include "Scene/BlueRemocon.h"
#include "Scene/IceCream.h"
#include "Scene/ItemLayer.h"
#include "Scene/Match.h"
#include "Scene/PhoneCable.h"
#include "Scene/RedRemocon.h"
#include "Scene/RedRemocon2.h"
#include "engine/Actions.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/ImageView.h"
#include "engine/Log.h"

namespace {


// Taps are blocked for longer than the pop, whose two steps take 0.1 + 0.1 = 0.2 seconds.
constexpr float OPEN_BLOCK_SECONDS = 0.3f;
constexpr float POP_SECONDS = 0.1f;
constexpr float CLOSE_SECONDS = 0.2f;
// Where the panel flies, from the slot's place in the bar.
constexpr float SLOT_OFFSET_X = 35.0f;
constexpr float SLOT_OFFSET_Y = 70.0f;

// Derives the flag from the count instead of setting it directly: on a swap the count goes 1, 2,
// 1, so the old view's end does not clear the flag while the new one is open.
void updateFlag() { GameManager::getInstance()->setItemViewLayerFlg(ItemViewLayer::getLiveCount() > 0); }

}  // namespace

ItemViewLayer* ItemViewLayer::createWithItemType(int type) {
    auto* view = new ItemViewLayer();
    if (view->initWithItemType(type)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ItemViewLayer::ItemViewLayer() {
    ++liveCount;
    updateFlag();
    AdManager::getInstance()->hideAllPanelView();
}

ItemViewLayer::~ItemViewLayer() {
    --liveCount;
    updateFlag();
    AdManager::getInstance()->showPanelView();
}

bool ItemViewLayer::initWithItemType(int type) {
    if (!BaseLayer::init(engine::Color4B(255, 0, 0, 255))) return false;
    setOpacity(0);
    _itemType = type;
    GameManager::getInstance()->createTouchBlockLayer(OPEN_BLOCK_SECONDS);

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    setPosition(0, 0);
    setContentSize(engine::Size(window.width, window.height - HEADER_HEIGHT));

    engine::Node* root = SceneFiles::load(this, Constants::ItemViewLayer::NAME);
    _layer = findChild<engine::ImageView>(root, Constants::ItemViewLayer::LAYER);
    if (!_layer) {
        // The item still shows, on a bare panel in the middle of the view.
        if (!root) root = engine::Node::create();
        _layer = engine::ImageView::create();
        _layer->setPosition(getContentSize().width / 2, getContentSize().height / 2);
        root->addChild(_layer);
    }
    auto* closeButton = findChild<engine::Button>(_layer, Constants::ItemViewLayer::CLOSE);

    _itemImage = createItem(type);
    const engine::Size panel = _layer->getContentSize();
    _itemImage->setPosition(panel.width / 2, panel.height / 2);
    _layer->addChild(_itemImage);

    _layer->setScale(0.8f);
    _layer->setOpacity(0);
    _layer->runAction(engine::FadeIn::create(POP_SECONDS));
    _layer->runAction(engine::Sequence::create(engine::ScaleTo::create(POP_SECONDS, 1.05f),
                                               engine::ScaleTo::create(POP_SECONDS, 1.0f)));

    // On a swap the old view's destructor shows the panel ad after this view's constructor hid it,
    // so it is hidden once more here.
    runAfter(CLOSE_SECONDS, [] { AdManager::getInstance()->hideAllPanelView(); });
    if (closeButton) setWidgetEvent(closeButton, [this] { close(); });
    addChild(root);
    return true;
}

// Picks the reacting image by item; the two parts of a pair share a class. An item without a case,
// or one whose class returns null, gets the plain picture.
engine::Widget* ItemViewLayer::createItem(int type) {
    engine::Widget* image = nullptr;
    switch (type) {
        case ItemManager::MATCH_STICK:
        case ItemManager::MATCH_BOX: image = Match::createWithItemType(type); break;
        case ItemManager::CABLE:
        case ItemManager::PHONE: image = PhoneCable::createWithItemType(type); break;
        case ItemManager::CONE:
        case ItemManager::ICE: image = IceCream::createWithItemType(type); break;
        case ItemManager::BANK: image = Bank::createWithItemType(type); break;
        case ItemManager::RED_REMOTE: image = RedRemocon::createWithItemType(type); break;
        case ItemManager::BLUE_REMOTE: image = BlueRemocon::createWithItemType(type); break;
        case ItemManager::SECOND_BLUE_REMOTE: image = RedRemocon2::createWithItemType(type); break;
        default: break;
    }
    // The zoom view loads the picture itself; only the slot icon has ".png" added.
    return image ? image : engine::ImageView::create(ItemManager::getItemFileName(type));
}

void ItemViewLayer::close() {
    // Input is ignored for as long as the flight lasts, so a second tap cannot start another.
    GameManager::getInstance()->beginIgnoringInteractionEvents(CLOSE_SECONDS);
    ItemManager::loadTexture();

    // An image that became another item flies to that item's slot.
    auto* shown = dynamic_cast<ItemLayer*>(_itemImage);
    const int target = shown ? shown->getItemType() : _itemType;
    const engine::Vec2 slot = ItemManager::getItemPosition(target);

    _layer->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Only the slot's x is used; the height is a fixed 70 points above the view's top edge, inside
    // the header.
    _layer->runAction(engine::MoveTo::create(
        CLOSE_SECONDS, engine::Vec2(slot.x + SLOT_OFFSET_X, getContentSize().height + SLOT_OFFSET_Y)));
    _layer->runAction(engine::Sequence::create(engine::ScaleTo::create(CLOSE_SECONDS, 0.0f),
                                               engine::CallFunc::create([this] { removeFromParent(); })));

    // The test is on the item the view was opened with, not on the one its image became, so the
    // used item goes and the new one stays.
    if (Records::used(_itemType)) ItemManager::removeItem(_itemType);
}
