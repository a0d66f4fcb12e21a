#pragma once
// The drawer (or door) of a close-up that the player opens and shuts. Its open
// picture's opacity is its state: 0 shut, 255 open. The item pictures inside show
// while it is open and their item is not got yet; the pictures on the shut front
// show while it is shut. Nothing of it is saved: every new close-up starts shut.
// The pictures are children of the close-up's tree; the drawer does not own them.
#include <vector>

namespace engine {
class Node;
class Widget;
}  // namespace engine

class Drawer {
public:
    struct Sound {
        const char* name;
        float factor;
    };
    // The usual sounds; corners may give others.
    static const Sound OPEN_SOUND;
    static const Sound CLOSE_SOUND;

    void setOpenPicture(engine::Widget* picture) { _open = picture; }
    engine::Widget* getOpenPicture() const { return _open; }
    // `secondPlaythroughOnly`: shown only once the game has been cleared.
    void addItem(engine::Node* picture, int item, bool secondPlaythroughOnly = false);
    void addShutPicture(engine::Node* picture) { _shut.push_back(picture); }
    void setSounds(const Sound& open, const Sound& close);

    bool isOpen() const;
    // Sound; open picture opaque; items not got shown; shut pictures hidden.
    void open();
    // Sound; open picture transparent; items hidden; shut pictures shown.
    void close();
    void hideItems();

private:
    struct Inside {
        engine::Node* picture;
        int item;
        bool secondPlaythroughOnly;
    };

    engine::Widget* _open = nullptr;
    std::vector<Inside> _items;
    std::vector<engine::Node*> _shut;
    Sound _openSound = OPEN_SOUND;
    Sound _closeSound = CLOSE_SOUND;
};
