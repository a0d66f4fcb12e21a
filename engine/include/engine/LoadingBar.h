#pragma once
// A progress bar: the bar picture gives the content size, and the filled part is
// percent / 100 of its width, from the left or from the right. Untouchable from
// the start; placed by its centre.
#include <string>

#include "engine/Widget.h"

namespace engine {

class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };  // the side the fill grows from

    static LoadingBar* create();
    static LoadingBar* create(const std::string& file, float percent = 0.0f);
    bool init() override;
    std::string describe() const override;

    // A missing picture is logged with its name and leaves the bar empty.
    void loadTexture(const std::string& file);
    const std::string& getTextureFile() const { return _textureFile; }

    // Held within 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }
    void setDirection(Direction direction) { _direction = direction; }
    Direction getDirection() const { return _direction; }

    // The filled part, in the bar's own space.
    Rect getFillRect() const;

private:
    std::string _textureFile;
    float _percent = 0.0f;
    Direction _direction = Direction::LEFT;
};

}  // namespace engine
