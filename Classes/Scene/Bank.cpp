/*
 * Shows one item's picture and, when the whole bank is tapped with the hammer selected, plays its
 * breaking. The inventory changes at once, while the picture and _itemType follow later, hidden by
 * a tint to black.
 */
#include "Scene/Bank.h"

#include "Common/RunAfter.h"
#include "Manager/GameManager.h"
#include "Manager/ItemManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"

namespace {
constexpr float BLOCK_SECONDS = 3.0f;
constexpr float BREAK_SECONDS = 1.5f;
constexpr float TINT_SECONDS = 1.0f;
}  // namespace

Bank* Bank::createWithItemType(int type) { return make<Bank>(type); }

bool Bank::initWithItemType(int type) {
    if (!ItemLayer::init()) return false;
    _itemType = type;
    loadTexture(ItemManager::getItemFileName(type));
    setWidgetEvent(this, [this] {
        // Only the whole bank breaks, and only under the hammer.
        if (ItemManager::getCurrentItemType() == ItemManager::HAMMER && _itemType == ItemManager::BANK) breakBank();
    });
    return true;
}

void Bank::changeItem() {}

void Bank::breakBank() {
    // The block lasts as long as the whole tint, 1 + 1 + 1 s, and so covers the time in which
    // _itemType still says BANK.
    GameManager::getInstance()->createTouchBlockLayer(BLOCK_SECONDS);
    SoundManager* sound = SoundManager::getInstance();
    sound->soundEffect(SoundManager::fileName::BREAK_GLASS, 1.0f, BREAK_SECONDS);
    sound->soundEffect(SoundManager::fileName::GREATE, 1.0f, BLOCK_SECONDS);

    ItemManager::removeItem(ItemManager::HAMMER);
    ItemManager::removeItem(ItemManager::BANK);
    ItemManager::addItem(ItemManager::SECOND_COIN);

    // It turns into the coin while dark.
    RunAfter::on(this, BREAK_SECONDS, [this] {
        // Picture and type change together, so a later tap no longer passes the BANK test.
        loadTexture(ItemManager::getItemFileName(ItemManager::SECOND_COIN));
        _itemType = ItemManager::SECOND_COIN;
    });
    // The picture is black from 1 s to 2 s, which puts the swap at 1.5 s in the middle; a change
    // to TINT_SECONDS or BREAK_SECONDS must keep it inside that span.
    runAction(engine::Sequence::create(engine::TintTo::create(TINT_SECONDS, 0, 0, 0),
                                       engine::DelayTime::create(TINT_SECONDS),
                                       engine::TintTo::create(TINT_SECONDS, 255, 255, 255)));
}
