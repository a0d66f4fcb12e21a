#pragma once
// A picture on the scene graph. Its content size is the picture's, found through
// the search paths; it is placed by its centre and passes its opacity on to its
// children. A missing picture is logged and leaves the sprite empty, never null.
#include <string>

#include "engine/Node.h"

namespace engine {

class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    bool init() override;
    // Subclasses call this from their own init(); false only when the node fails.
    virtual bool initWithFile(const std::string& file);
    std::string describe() const override;

    // Replaces the picture and takes its size; a missing one empties the sprite
    // and keeps the size it had.
    void setTexture(const std::string& file);
    // The picture shown, "" when none.
    const std::string& getTextureFile() const { return _textureFile; }

private:
    std::string _textureFile;
};

}  // namespace engine
