/*
 * Opens and shuts a drawer by switching its open picture between opaque and transparent and
 * swapping the pictures inside with those on the front. What shows inside is worked out afresh at
 * each open(), so an item taken since the last one stays hidden.
 */
#include "Room/Closeup/Drawer.h"

#include "Manager/SoundManager.h"
#include "Room/CloseUpLayer.h"
#include "engine/Widget.h"

const Drawer::Sound Drawer::OPEN_SOUND = {SoundManager::fileName::DRAWER_OPEN, 0.5f};
const Drawer::Sound Drawer::CLOSE_SOUND = {SoundManager::fileName::DOOR_CLOSE_LIGHT, 1.0f};

// A null picture may be added: opening and shutting skip it.
void Drawer::addItem(engine::Node* picture, int item, bool secondPlaythroughOnly) {
    _items.push_back({picture, item, secondPlaythroughOnly});
}

void Drawer::setSounds(const Sound& open, const Sound& close) {
    _openSound = open;
    _closeSound = close;
}

// Without an open picture the drawer reads as shut, even after open().
bool Drawer::isOpen() const { return _open && _open->getOpacity() != 0; }

void Drawer::open() {
    SoundManager::getInstance()->soundEffect(_openSound.name, _openSound.factor);
    if (_open) _open->setOpacity(255);
    for (const Inside& inside : _items) {
        if (!inside.picture) continue;
        // In the first playthrough a second-playthrough item fails the second test and stays
        // hidden, though it is not got.
        const bool shown = !CloseUpLayer::got(inside.item) &&
                           (!inside.secondPlaythroughOnly || CloseUpLayer::isSecondPlaythrough());
        inside.picture->setVisible(shown);
    }
    for (engine::Node* picture : _shut)
        if (picture) picture->setVisible(false);
}

void Drawer::close() {
    SoundManager::getInstance()->soundEffect(_closeSound.name, _closeSound.factor);
    if (_open) _open->setOpacity(0);
    hideItems();
    for (engine::Node* picture : _shut)
        if (picture) picture->setVisible(true);
}

void Drawer::hideItems() {
    for (const Inside& inside : _items)
        if (inside.picture) inside.picture->setVisible(false);
}
