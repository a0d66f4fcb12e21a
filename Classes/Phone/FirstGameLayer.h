#pragma once
// The phone's falling-block game: a board of 7 columns and 9 rows of blocks in
// three colours. The player slides a new block left and right and lets it fall
// into a column; lines of three or more of a colour go with every block of that
// colour touching them, the blocks above fall and the check repeats. A block
// resting in the top row deals the board again; an empty board clears the game
// (condition 2003) and closes its host.
#include <string>
#include <utility>
#include <vector>

#include "Common/BaseLayer.h"
#include "Phone/MiniGameTutorial.h"
#include "engine/Types.h"
#include "engine/Vector.h"
#include "engine/WeakHandle.h"

namespace engine {
class ImageView;
class Node;
class PhysicsContact;
class Text;
class Widget;
}  // namespace engine

class FirstGameLayer : public BaseLayer {
public:
    static constexpr const char* LAYER_NAME = "FirstGameLayer.csb";
    static constexpr int WIDTH = 7;
    static constexpr int HEIGHT = 9;
    static constexpr const char* MESSAGE_EN = "Hit by tapping!";
    // The endless scrolls of the field; none in this game.
    inline static const std::vector<float> SCROLL_SPEED = {};

    static constexpr int DEALT_BLOCKS = 21;
    static constexpr int EMPTY = -1;
    // Where a new block waits for the finger.
    static constexpr float BLOCK_X = 320.0f;
    static constexpr float BLOCK_Y = 650.0f;
    static constexpr float BLOCK_SCALE = 1.25f;

    static FirstGameLayer* create();
    FirstGameLayer();
    bool init() override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The board.
    void shuffle();
    void createBlock();
    void remove();
    void removeAroundBlock(int colour, int index);
    void fall();
    void restart();
    bool isClear() const;
    static engine::ImageView* createEmptyObj();
    void showParticle(const engine::Vec2& point);

    // The flow.
    void localize();
    void setupButtons();
    void startAnimation();
    void tutorial();
    void finishTutorial();
    void setup();
    void clearAnimation();
    void close();

    void setupObejct(engine::Node* node, int category, int collision, int contact);
    void moveField(float seconds);
    void setScore(int) {}
    int getScore() const { return 0; }
    void collision() {}
    void stopGame() {}
    void runPlayer() {}
    void onContactBegin(engine::PhysicsContact& contact);
    void onContactPostSolve(engine::PhysicsContact&) {}

    // The cell at index row x 7 + column: its block's colour, or EMPTY.
    int colourAt(int index) const;
    static engine::Vec2 cellCentre(int index);
    // The column a release at x falls into.
    static int dropColumn(float x);
    // The block the player moves or has just released; null before the first.
    engine::ImageView* getCurrentBlock() const { return currentBlock.get(); }
    // The current block waits above the board for the finger.
    bool isBlockWaiting() const;
    const engine::Vector<engine::ImageView*>& getCells() const { return cells; }
    const std::vector<int>& getRemovedCells() const { return removedCells; }
    bool isStarted() const { return started; }
    bool isFinished() const { return finished; }
    int getPageIndex() const { return opening.getPageIndex(); }
    engine::Widget* getObj() const { return obj; }

protected:
    // A block of the colour, not yet placed.
    static engine::ImageView* makeBlock(int colour);
    void setCell(int index, engine::ImageView* view);

private:
    void land(float y);
    // Takes the block out of the cell, leaving an empty cell; its colour, or EMPTY.
    int emptyCell(int index);

    MiniGameTutorial opening;
    bool started = false;
    bool finished = false;
    engine::Widget* clear = nullptr;
    engine::Widget* arrow = nullptr;
    engine::Widget* obj = nullptr;
    std::vector<int> removedCells;
    int nextColour = 0;
    engine::Text* message = nullptr;
    engine::WeakHandle<engine::ImageView> currentBlock;
    std::vector<std::pair<engine::Widget*, engine::Widget*>> scrollPairs;
    engine::Vector<engine::ImageView*> cells;
};
