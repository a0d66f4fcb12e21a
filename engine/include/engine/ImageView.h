#pragma once
// A picture widget. Its content size is the picture's, found through the search
// paths; placed by its centre; untouchable until code or its scene file says so.
// A missing picture is logged with its name and leaves the view empty, never null.
#include <string>

#include "engine/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& file);
    bool init() override;
    // Subclasses call this from their own init(); false only when the node fails.
    virtual bool initWithFile(const std::string& file);
    std::string describe() const override;

    // Replaces the picture and takes its size; a missing one empties the view
    // and keeps the size it had.
    void loadTexture(const std::string& file);
    // The picture shown, "" when none.
    const std::string& getTextureFile() const { return _textureFile; }

private:
    std::string _textureFile;
};

}  // namespace engine
