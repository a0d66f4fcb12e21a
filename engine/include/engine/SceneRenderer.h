#pragma once
// Draws the scene graph as a player sees it: children below z 0, the node, the
// rest; hidden subtrees nowhere; each node at its displayed opacity and colour;
// nodes with a global z of their own after (or, below 0, before) the tree;
// clipping nodes through their stencil. Drawing reads the tree and never
// changes it, so a drawn game plays exactly as a headless one.
#include <string>

#include "engine/Canvas.h"

namespace engine {

class Node;

class SceneRenderer {
public:
    // What the director shows now: the running scene, or during a fade the
    // scene going or coming under the fade's colour. Black where nothing is.
    static void drawFrame(Canvas& canvas);
    // One tree, with `root` where its own transform puts it.
    static void drawTree(Canvas& canvas, Node* root);
    // The frame off-screen, the design size times `scale`.
    static Image snapshot(float scale = 1.0f);
    // Drops the decoded pictures (they are decoded again when next drawn).
    static void purgePictures();
    // Text is drawn through SDL2_ttf, loaded by the first text drawn, so a run
    // that draws none never loads it. Loads it now: false, with the reason, when
    // it cannot be loaded (labels would then be drawn without their text).
    static bool loadTextDrawing(std::string& why);
};

}  // namespace engine
