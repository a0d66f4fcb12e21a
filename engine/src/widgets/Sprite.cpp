/*
 * A plain node, not a widget, that shows one picture and takes its size from it. The anchor is in
 * the middle, and its opacity carries over to its children.
 */
#include "engine/Sprite.h"

#include "Picture.h"

namespace engine {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file) { return detail::createWithFile<Sprite>(file); }

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    // Not the virtual init(): subclasses call this from theirs.
    if (!Sprite::init()) return false;
    // A picture that cannot be loaded does not fail the creation; the sprite just stays empty.
    setTexture(file);
    return true;
}

std::string Sprite::describe() const { return Node::describe() + " picture=\"" + _textureFile + "\""; }

void Sprite::setTexture(const std::string& file) { detail::showPicture(*this, file, _textureFile); }

}  // namespace engine
