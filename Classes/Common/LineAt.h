#pragma once
// The messenger pop-up: once per install the title invites the player to follow
// the maker's account. Opening it records it as shown; its picture opens the
// account's page in the host, its close button shrinks it away.
#include "Common/BaseLayer.h"

namespace engine {
class Button;
class ImageView;
}  // namespace engine

class LineAt : public BaseLayer {
public:
    static constexpr const char* NAME = "LineAt.csb";
    static constexpr const char* CLOSE = "close";
    static constexpr const char* IMAGE = "image";
    // The add-friend page of the maker's account.
    static constexpr const char* URL = "https://messenger.example.net/ti/p/@vantorgames";
    static constexpr float DURATION = 0.5f;

    // The message box's icons and titles, kept here as well.
    struct fileName {
        static const char* const ESCAPE;
        static const char* const HINT;
        static const char* const WARNING;
        static const char* const CLEAR;
    };
    static constexpr const char* EN_YES = "Yes";
    static constexpr const char* EN_NO = "No";
    static constexpr const char* EN_OK = "OK";
    static constexpr const char* BORING = "Boring";

    static LineAt* create();
    using BaseLayer::init;
    bool init() override;

    void runAnimation(bool show);
    // Adds the pop-up to the current scene at z 100.
    void show();

    engine::ImageView* getFrame() const { return _frame; }
    engine::Button* getCloseButton() const { return _close; }
    engine::ImageView* getImage() const { return _image; }

private:
    engine::ImageView* _frame = nullptr;
    engine::Button* _close = nullptr;
    engine::ImageView* _image = nullptr;
};
