#pragma once
// Warms the texture cache at start-up: every picture listed in "FileName.csv" is
// loaded in the background, so a view's first opening does not stall on reading.
#include <string>

#include "engine/Node.h"

namespace engine {
class Texture2D;
}

class TextureManager : public engine::Node {
public:
    static constexpr const char* FILE_NAME = "FileName.csv";
    static constexpr const char* COLUMN = "fileName";
    // The diagnostics time and drop the pictures "0.png" to "39.png".
    static constexpr int DIAGNOSTIC_PICTURES = 40;

    static TextureManager* getInstance();
    static TextureManager* create();
    // Asks for every listed picture, in row order.
    bool init() override;

    virtual void loadResource(const std::string& name);
    // Counts a completed load; the texture stays in the cache only.
    void didLoadResource(engine::Texture2D* texture);
    int getCount() const { return _count; }

    // Wall-clock seconds, with microseconds.
    static double getSec();
    // Times the synchronous loading of the diagnostic pictures, as sprites kept
    // by the manager (never drawn: it is in no scene).
    void drawSprite();
    void removeResourceCache();

    // For tests only: the next getInstance() reads the table and asks again.
    static void destroyInstanceForTests();

private:
    int _count = 0;
};
