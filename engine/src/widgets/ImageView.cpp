/*
 * A widget that shows one picture and takes its size from it, with the anchor in the middle.
 */
#include "engine/ImageView.h"

#include "Picture.h"

namespace engine {

ImageView* ImageView::create() { return createAutoreleased<ImageView>(); }

ImageView* ImageView::create(const std::string& file) { return detail::createWithFile<ImageView>(file); }

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool ImageView::initWithFile(const std::string& file) {
    // Not the virtual init(): subclasses call this from theirs.
    if (!ImageView::init()) return false;
    // The outcome of the load is not checked: a missing picture is logged, and the view is still
    // created, with an empty file name.
    loadTexture(file);
    return true;
}

std::string ImageView::describe() const { return Widget::describe() + " picture=\"" + _textureFile + "\""; }

void ImageView::loadTexture(const std::string& file) { detail::showPicture(*this, file, _textureFile); }

}  // namespace engine
