/*
 * Runs the falling-block board as a list of 63 views whose tags hold the colours, index 0 at the
 * bottom left. After the tutorial, createBlock puts a block above the board; a release stores it
 * in its cell and animates it, and land then picks remove or restart. remove and fall follow one
 * another until a pass finds no line, and then a new block or the clear animation comes. Input is
 * ignored from the release until the next block is made or the game closes. removedCells carries
 * the emptied indices from remove to fall, which clears it.
 */
#include "Phone/FirstGameLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "Common/ChildLookup.h"
#include "Common/Common.h"
#include "Common/DeviceLanguage.h"
#include "Common/Records.h"
#include "Constants/Constants.h"
#include "Constants/MessageConstants.h"
#include "Constants/ObjectConstants.h"
#include "Manager/GameManager.h"
#include "Manager/ProgressManager.h"
#include "Manager/SceneManager.h"
#include "Manager/SoundManager.h"
#include "engine/Actions.h"
#include "engine/ImageView.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "engine/Touch.h"
#include "engine/Widget.h"

namespace {

// Cell pitch in both directions: column centres lie at x = 80, 160 and so on to 560, row centres
// at y = 75, 155 and so on to 715.
constexpr float CELL = 80.0f;
constexpr float BOTTOM_ROW_Y = 75.0f;
// The centres of the outer columns; a dragged block and the release point are both clamped to
// them.
constexpr float MIN_X = 80.0f;
constexpr float MAX_X = 560.0f;
// Lies just under the top row's centre: 80 * 8 + 75 = 715 is above it, while the row below rests
// at 635. A change of cell size, bottom row or HEIGHT has to be followed here.
constexpr float TOP_ROW_LIMIT = 714.0f;
constexpr int RUN_LENGTH = 3;
constexpr int FEW_BLOCKS = 9;
constexpr int VERY_FEW_BLOCKS = 3;
constexpr int COLOURS = 3;
constexpr float START_DELAY = 0.6f;
constexpr float CLAP_DELAY = 2.0f;
constexpr float CLEAR_BLOCK = 8.0f;
constexpr float CLOSE_BLOCK = 0.2f;
constexpr int BLACK_Z = 100;
constexpr int CELL_COUNT = FirstGameLayer::WIDTH * FirstGameLayer::HEIGHT;

// Indices run left to right, then upwards: index 9 is column 2 (9 % 7) of row 1 (9 / 7).
int columnOf(int index) { return index % FirstGameLayer::WIDTH; }
int rowOf(int index) { return index / FirstGameLayer::WIDTH; }

}  // namespace

FirstGameLayer* FirstGameLayer::create() { return engine::createAutoreleased<FirstGameLayer>(); }

// The tutorial gets three pages and calls finishTutorial when the last has faded out. Its
// constructor merely stores the pointer to this half-built layer.
FirstGameLayer::FirstGameLayer() : opening(this, 3, START_DELAY, [this] { finishTutorial(); }) {
    // The music changes with the game's construction, before its set-up.
    SoundManager::getInstance()->changeBackGroundMusic(SoundManager::fileName::BGM_MINI_GAME_1,
                                                       SoundManager::BGM_MINI_GAME_VOLUME);
}

bool FirstGameLayer::init() {
    if (!BaseLayer::init(engine::Color4B(255, 255, 255, 255))) return false;
    engine::Node* root = loadMiniGameScene(this, LAYER_NAME);
    SceneManager::getInstance()->setGravity(engine::Vec2(0, -980), 1.0f);

    using namespace ObjectConstants::ObjectName;
    // Must precede localize and setupButtons, which work on the widgets and pages found here.
    opening.lookUp(root);
    clear = findChild(root, CLEAR);
    arrow = findChild(root, ARROW);
    obj = findChild(root, OBJ);
    message = findChild<engine::Text>(root, MESSAGE);
    if (arrow)
        arrow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f), nullptr)));
    for (size_t i = 0; i < SCROLL_SPEED.size(); ++i) {
        const int tag = static_cast<int>(i) * 2;
        scrollPairs.emplace_back(findChildByTag(root, tag), findChildByTag(root, tag + 1));
    }
    if (!Vantor::isJapaneseDevice()) localize();

    // setCell replaces an entry that already exists, so the list needs its 63 empty views before
    // shuffle deals into it.
    for (int i = 0; i < CELL_COUNT; ++i) cells.pushBack(createEmptyObj());
    shuffle();

    setupButtons();
    scheduleUpdate();
    runPlayer();
    return true;
}

void FirstGameLayer::update(float) {}

void FirstGameLayer::localize() {
    using namespace MessageConstants::FrameLayer;
    // The null font leaves the page labels in the font they were loaded with.
    opening.localize({EN_GAME_1_1, EN_GAME_1_2, EN_GAME_1_3}, nullptr);
    if (message) {
        message->setFontName(GameManager::getFontName());
        message->setString(MESSAGE_EN);
    }
    // A missing title, or one that is not an ImageView, makes the cast null and keeps the loaded
    // picture.
    if (auto* title = dynamic_cast<engine::ImageView*>(opening.title))
        title->loadTexture(Constants::ImageFileName::GAME_TITLE_EN_1);
}

void FirstGameLayer::setupButtons() { opening.setupButtons(); }

void FirstGameLayer::startAnimation() { opening.startAnimation(); }

void FirstGameLayer::tutorial() { opening.tutorial(); }

// Called by the tutorial once its last page is gone. setup sets started after 1 second, but the
// first block comes when the darkening ends, at 1 + 0.5 + 1 = 2.5 seconds; touches in between find
// no waiting block and do nothing.
void FirstGameLayer::finishTutorial() {
    runAction(engine::FadeOut::create(0.5f));
    if (opening.frame) opening.frame->runAction(engine::FadeOut::create(1.0f));
    GameManager::getInstance()->beginIgnoringInteractionEvents(2.0f);
    if (engine::Widget* black = opening.black) {
        // Taps on the black turned the tutorial pages; from here on it serves as a curtain.
        black->setTouchEnabled(false);
        black->setLocalZOrder(BLACK_Z);
        black->runAction(darkenMiniGame(engine::CallFunc::create([this] { createBlock(); })));
    } else {
        // The same 2.5 seconds as the darkening, so a scene without the black still gets its first
        // block.
        runAfter(2.5f, [this] { createBlock(); });
    }
    runAfter(1.0f, [this] { setup(); });
}

void FirstGameLayer::setup() {
    runAfter(0.5f, [] { GameManager::getInstance()->endIgnoringInteractionEvents(); });
    started = true;
    finished = false;
}

// ---- the board

engine::Vec2 FirstGameLayer::cellCentre(int index) {
    // Index 16, column 2 of row 2, gives x = 80 * 3 = 240 and y = 80 * 2 + 75 = 235.
    return engine::Vec2(CELL * static_cast<float>(columnOf(index) + 1),
                        CELL * static_cast<float>(rowOf(index)) + BOTTOM_ROW_Y);
}

int FirstGameLayer::dropColumn(float x) {
    // Clamping puts a release beyond the edge into the outer column. The loop then takes the first
    // column c with x below 80 * c + 120: 199 gives column 1 (centre 160), 200 gives column 2
    // (centre 240).
    const float tx = std::clamp(std::trunc(x), MIN_X, MAX_X);
    for (int c = 0; c < WIDTH; ++c)
        if (std::fabs(CELL * static_cast<float>(c) + 40.0f - tx) < CELL) return c;
    return WIDTH - 1;
}

int FirstGameLayer::colourAt(int index) const {
    // An index off the board reads as EMPTY, the value that also marks a free cell.
    if (index < 0 || index >= static_cast<int>(cells.size())) return EMPTY;
    return cells.at(static_cast<size_t>(index))->getTag();
}

bool FirstGameLayer::isClear() const {
    for (int i = 0; i < static_cast<int>(cells.size()); ++i)
        if (colourAt(i) != EMPTY) return false;
    return true;
}

bool FirstGameLayer::isBlockWaiting() const {
    engine::ImageView* block = currentBlock.get();
    // A release stores the block in cells, so membership is what separates a released block from a
    // waiting one.
    return block && !cells.contains(block);
}

// A free cell is a real view tagged EMPTY, not null, so loops over cells can read tags and run
// actions without a null check.
engine::ImageView* FirstGameLayer::createEmptyObj() {
    engine::ImageView* empty = engine::ImageView::create();
    empty->setTag(EMPTY);
    return empty;
}

engine::ImageView* FirstGameLayer::makeBlock(int colour) {
    // Colours count from 0 and the pictures from 1: colour 2 loads the picture numbered 3. The tag
    // is where colourAt later reads the colour.
    engine::ImageView* block = engine::ImageView::create(ObjectConstants::ObjectName::BLOCK +
                                                         Vantor::Common::to_string(colour + 1) + ".png");
    block->setTag(colour);
    return block;
}

void FirstGameLayer::setCell(int index, engine::ImageView* view) {
    // Inserting pushes the old entry to at + 1, where the erase takes it out, so the list is back
    // at 63 and the other indices keep their meaning. Taking the old view off its parent is left
    // to the caller.
    const size_t at = static_cast<size_t>(index);
    cells.insert(at, view);
    cells.erase(at + 1);
}

int FirstGameLayer::emptyCell(int index) {
    engine::ImageView* old = cells.at(static_cast<size_t>(index));
    // Read before the replacement, because the new view is tagged EMPTY. A cell that is already
    // empty returns EMPTY and has its index recorded again, which fall sorts out.
    const int colour = old->getTag();
    old->removeFromParent();
    setCell(index, createEmptyObj());
    removedCells.push_back(index);
    return colour;
}

void FirstGameLayer::shuffle() {
    // The waiting or last released block goes with the old board.
    currentBlock.reset();
    for (int i = 0; i < CELL_COUNT; ++i) {
        cells.at(static_cast<size_t>(i))->removeFromParent();
        // DEALT_BLOCKS is 21, so the three bottom rows get blocks; the six above get empty views
        // that are positioned but not added to obj.
        if (i >= DEALT_BLOCKS) {
            engine::ImageView* empty = createEmptyObj();
            empty->setPosition(cellCentre(i));
            empty->setScale(BLOCK_SCALE);
            setCell(i, empty);
            continue;
        }
        // No three of a colour up a column or in a row of index order (which runs on
        // across the end of the row below).
        auto repeats = [this, i](int c) {
            // The column check needs two rows beneath, hence i > 13: cell 14 looks at cells 7 and
            // 0.
            const bool column = i > 13 && colourAt(i - 7) == c && colourAt(i - 14) == c;
            const bool order = i > 1 && colourAt(i - 1) == c && colourAt(i - 2) == c;
            return column || order;
        };
        // The two checks bar at most one colour each, so one of the three is always left and the
        // redraw can end. With two colours it might not.
        int colour = engine::Random::range(0, COLOURS - 1);
        while (repeats(colour)) colour = engine::Random::range(0, COLOURS - 1);
        engine::ImageView* block = makeBlock(colour);
        block->setPosition(cellCentre(i));
        block->setScale(BLOCK_SCALE);
        setCell(i, block);
        if (obj) obj->addChild(block);
    }
}

void FirstGameLayer::createBlock() {
    nextColour = engine::Random::range(0, COLOURS - 1);
    int counts[COLOURS] = {0, 0, 0};
    int total = 0;
    for (int i = 0; i < CELL_COUNT; ++i) {
        const int colour = colourAt(i);
        // EMPTY is -1 and would index before the start of counts.
        if (colour < 0 || colour >= COLOURS) continue;
        ++counts[colour];
        ++total;
    }
    // With nine blocks or fewer, a colour gone from the board is not dealt: counts of 4, 0 and 3
    // redraw colour 1 until 0 or 2 comes. If two colours are gone, just the higher-numbered one is
    // barred.
    if (total <= FEW_BLOCKS) {
        int absent = EMPTY;
        for (int c = 0; c < COLOURS; ++c)
            if (counts[c] == 0) absent = c;
        int most = 0;
        for (int c = 1; c < COLOURS; ++c)
            if (counts[c] > counts[most]) most = c;
        if (absent != EMPTY)
            while (nextColour == absent) nextColour = engine::Random::range(0, COLOURS - 1);
        // Overrides the draw with the commonest colour: counts of 1, 0 and 2 give colour 2. A tie
        // goes to the lower number, as the search above replaces on a strictly greater count.
        if (total <= VERY_FEW_BLOCKS) nextColour = most;
    }

    engine::ImageView* block = makeBlock(nextColour);
    block->setPosition(engine::Vec2(BLOCK_X, BLOCK_Y));
    block->setScale(1.0f);
    block->setOpacity(0);
    block->runAction(engine::Spawn::create(
        engine::FadeIn::create(0.2f),
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 1.05f), engine::ScaleTo::create(0.1f, BLOCK_SCALE),
                                 nullptr),
        nullptr));
    // The block is not in cells yet, which is what makes isBlockWaiting true.
    currentBlock = block;
    if (arrow) arrow->setVisible(true);
    if (obj) obj->addChild(block);
}

bool FirstGameLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Only a waiting block follows the finger and falls: the one just released is
// already in its cell, and a second stroke must not send it again.
void FirstGameLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
    engine::ImageView* block = currentBlock.get();
    if (finished || !started || !isBlockWaiting()) return;
    block->setPositionX(std::clamp(touch->getLocation().x, MIN_X, MAX_X));
}

void FirstGameLayer::onTouchEnded(engine::Touch* touch, engine::Event*) {
    engine::ImageView* block = currentBlock.get();
    if (finished || !started || !isBlockWaiting()) return;
    if (arrow) arrow->setVisible(false);
    // Ended in remove when the board has settled, in restart after the new deal, or in the clear
    // callback; a new way out of the landing needs its own end call.
    GameManager::getInstance()->beginIgnoringInteractionEvents();

    // The finger's x decides, not the block's, so a tap without a drag also picks its column. The
    // free row is searched from the bottom, which relies on fall leaving no gaps.
    const int column = dropColumn(touch->getLocation().x);
    int row = 0;
    while (row < HEIGHT && colourAt(row * WIDTH + column) != EMPTY) ++row;
    if (row >= HEIGHT) {
        // A landing in the top row deals again first, so this is never reached.
        engine::log("FirstGameLayer: column %d is full; the block stays", column);
        GameManager::getInstance()->endIgnoringInteractionEvents();
        return;
    }
    const float y = CELL * static_cast<float>(row) + BOTTOM_ROW_Y;
    const float x = CELL * static_cast<float>(column + 1);
    // Stored before the animation, so the block stops counting as waiting at once and remove finds
    // it in place after the landing.
    setCell(row * WIDTH + column, block);
    // First sideways over the column, then down; the drop takes 1 second to row 0 and 0.2 to row
    // 8.
    block->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.1f, engine::Vec2(x, block->getPositionY())),
        engine::MoveTo::create(1.0f - 0.1f * static_cast<float>(row), engine::Vec2(x, y)),
        engine::CallFunc::create([this, y] { land(y); }), nullptr));
}

void FirstGameLayer::land(float y) {
    // Row 7 rests at 635 and goes on to the line check; row 8 rests at 715 and deals again without
    // one.
    if (y > TOP_ROW_LIMIT)
        restart();
    else
        remove();
}

void FirstGameLayer::remove() {
    for (int row = 0; row < HEIGHT; ++row) {
        for (int start = 0; start <= WIDTH - RUN_LENGTH; ++start) {
            const int first = row * WIDTH + start;
            const int colour = colourAt(first);
            if (colour == EMPTY) continue;
            int run = 1;
            while (start + run < WIDTH && colourAt(first + run) == colour) ++run;
            if (run < RUN_LENGTH) continue;
            // The flood from the first cell also takes the rest of the run. For the later cells
            // emptyCell then returns EMPTY, so their flood stops at once and their index is
            // recorded twice.
            for (int k = 0; k < run; ++k) {
                const int index = first + k;
                const int found = emptyCell(index);
                engine::log("横のライン index = %d", index);
                removeAroundBlock(found, index);
            }
        }
    }
    // Columns are searched after the row lines are emptied, so a block already taken cannot count
    // again for a column line.
    for (int start = 0; start <= HEIGHT - RUN_LENGTH; ++start) {
        for (int column = 0; column < WIDTH; ++column) {
            const int first = start * WIDTH + column;
            const int colour = colourAt(first);
            if (colour == EMPTY) continue;
            int run = 1;
            while (start + run < HEIGHT && colourAt(first + run * WIDTH) == colour) ++run;
            if (run < RUN_LENGTH) continue;
            for (int k = 0; k < run; ++k) {
                const int index = first + k * WIDTH;
                const int found = emptyCell(index);
                engine::log("縦のライン　index = %d", index);
                removeAroundBlock(found, index);
            }
        }
    }

    // A removal leads through fall back to this method, since fallen blocks may form new lines. A
    // pass that removes nothing ends the chain.
    if (!removedCells.empty()) {
        fall();
    } else if (isClear()) {
        clearAnimation();
    } else {
        createBlock();
        GameManager::getInstance()->endIgnoringInteractionEvents();
    }
}

void FirstGameLayer::removeAroundBlock(int colour, int index) {
    // Without this the flood would run through free cells, and as emptied cells still match EMPTY
    // it would never stop.
    if (colour == EMPTY) return;
    const int column = columnOf(index), row = rowOf(index);
    // EMPTY here means no neighbour. The sideways tests keep rows apart: cell 6 ends row 0, and
    // index + 1 would be cell 7 at the start of row 1.
    const int neighbours[4] = {column > 0 ? index - 1 : EMPTY, column < WIDTH - 1 ? index + 1 : EMPTY,
                               row < HEIGHT - 1 ? index + WIDTH : EMPTY, row > 0 ? index - WIDTH : EMPTY};
    for (int next : neighbours) {
        if (next == EMPTY || colourAt(next) != colour) continue;
        // Emptied before the recursion goes on, so the flood cannot come back to this cell.
        emptyCell(next);
        removeAroundBlock(colour, next);
    }
}

void FirstGameLayer::fall() {
    // Sorting lets unique drop the repeated indices and gives the columns their rows in ascending
    // order, which the gap search needs.
    std::sort(removedCells.begin(), removedCells.end());
    removedCells.erase(std::unique(removedCells.begin(), removedCells.end()), removedCells.end());
    for (int index : removedCells)
        showParticle(engine::Vec2(CELL * static_cast<float>(columnOf(index) + 1),
                                  CELL * static_cast<float>(rowOf(index) + 1)));

    std::map<int, std::vector<int>> rowsByColumn;
    for (int index : removedCells) rowsByColumn[columnOf(index)].push_back(rowOf(index));

    float lastDuration = 0.5f;
    for (const auto& [column, rows] : rowsByColumn) {
        // Gaps bottom up: maximal runs of removed rows (the rows are ascending).
        for (size_t g = 0; g < rows.size();) {
            size_t end = g + 1;
            while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
            const int height = static_cast<int>(end - g);
            const int top = rows[end - 1];
            lastDuration = 0.1f * static_cast<float>(height) + 0.5f;
            // Removed rows 2, 3 and 5 make two gaps: row 4 moves down 160, and rows 6 to 8 get
            // moves of 160 and 80 that add up to 240.
            for (int row = top + 1; row < HEIGHT; ++row)
                cells.at(static_cast<size_t>(row * WIDTH + column))
                    ->runAction(engine::MoveBy::create(lastDuration, engine::Vec2(0, -CELL * static_cast<float>(height))));
            g = end;
        }
        // The column keeps its other cells in order from the bottom; new empty cells on top.
        engine::Vector<engine::ImageView*> kept;
        for (int row = 0; row < HEIGHT; ++row)
            if (std::find(rows.begin(), rows.end(), row) == rows.end())
                kept.pushBack(cells.at(static_cast<size_t>(row * WIDTH + column)));
        // With rows 0 to 2 removed, the six kept cells take rows 0 to 5 and new empty views fill 6
        // to 8. The list holds the result while the pictures are still moving, so the next check
        // waits for the timer.
        for (int row = 0; row < HEIGHT; ++row)
            setCell(row * WIDTH + column, static_cast<size_t>(row) < kept.size() ? kept.at(static_cast<size_t>(row))
                                                                                  : createEmptyObj());
    }

    removedCells.clear();
    runAfter(lastDuration + 0.2f, [this] { remove(); });
}

// In seconds: the rows drop from 0 to 2.6 (row 8 starts at 1.6), the black fades in from 2 to 3,
// the new board is dealt at 3, the black is gone at 4.5 and the new block comes at 5.
void FirstGameLayer::restart() {
    std::vector<float> heights;
    for (int i = 0; i < CELL_COUNT; ++i) {
        engine::ImageView* cell = cells.at(static_cast<size_t>(i));
        heights.push_back(cell->getPositionY());
        cell->runAction(engine::Sequence::create(
            engine::DelayTime::create(0.2f * static_cast<float>(rowOf(i))),
            engine::MoveTo::create(1.0f, engine::Vec2(cell->getPositionX(), -100.0f)), nullptr));
    }
    // Back in place behind the black, before the new board is dealt.
    engine::Vector<engine::ImageView*> fallen = cells;
    // Works on copies of the list and the heights, since shuffle puts other views into cells at
    // the same 3 seconds.
    runAfter(3.0f, [fallen, heights] {
        for (size_t i = 0; i < fallen.size(); ++i) fallen.at(i)->setPositionY(heights[i]);
    });
    if (engine::Widget* black = opening.black)
        black->runAction(engine::Sequence::create(engine::DelayTime::create(2.0f), darkenMiniGame(), nullptr));
    runAfter(3.0f, [this] { shuffle(); });
    runAfter(5.0f, [this] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        createBlock();
    });
}

void FirstGameLayer::showParticle(const engine::Vec2& point) { showMiniGameStars(this, point); }

void FirstGameLayer::clearAnimation() {
    finished = true;
    if (arrow) arrow->setVisible(false);
    GameManager::getInstance()->createTouchBlockLayer(CLEAR_BLOCK);
    // Recorded before the animation, so the clear does not depend on the seconds that follow.
    Records::complete(ProgressManager::FIRST_GAME_CLEARED);
    unscheduleUpdate();
    SoundManager::getInstance()->soundEffect(SoundManager::fileName::CLAP, 1.0f, CLAP_DELAY);
    // 1 second of waiting, 1 of fading in and 4 on show make 6 before close, within the 8 passed
    // as CLEAR_BLOCK.
    showMiniGameClear(this, clear, 1.0f, [this] {
        GameManager::getInstance()->endIgnoringInteractionEvents();
        close();
    });
}

void FirstGameLayer::close() { closeMiniGame(CLOSE_BLOCK, "FirstGameLayer::close"); }

// ---- physics and scrolling (the field has none)

void FirstGameLayer::setupObejct(engine::Node* node, int category, int collision, int contact) {
    if (!node) return;
    engine::PhysicsBody* body =
        engine::PhysicsBody::createBox(node->getContentSize(), engine::PhysicsMaterial(1.0f, 0.0f, 0.0f));
    // A body that is not dynamic is not moved by the world's gravity.
    body->setDynamic(false);
    body->setMass(50.0f);
    body->setCategoryBitmask(category);
    body->setCollisionBitmask(collision);
    body->setContactTestBitmask(contact);
    body->setPositionOffset(engine::Vec2(0, 0));
    body->setRotationEnable(false);
    body->setVelocityLimit(300.0f);
    node->setPhysicsBody(body);
}

// Moves two pieces placed 640 apart as an endless strip, keeping first as the left one. With first
// at -641 and second at -1, first goes to 639 and the two swap. SCROLL_SPEED is empty here, so the
// loop has nothing to move.
void FirstGameLayer::moveField(float seconds) {
    for (size_t i = 0; i < scrollPairs.size() && i < SCROLL_SPEED.size(); ++i) {
        auto& [first, second] = scrollPairs[i];
        if (!first || !second) continue;
        const float dx = -SCROLL_SPEED[i] * seconds;
        first->setPositionX(first->getPositionX() + dx);
        second->setPositionX(second->getPositionX() + dx);
        if (first->getPositionX() < -640.0f) {
            first->setPositionX(second->getPositionX() + 640.0f);
            std::swap(first, second);
        } else if (second->getPositionX() > 640.0f) {
            // Reached when a negative speed runs the strip to the right: with first at 1 and
            // second at 641, second goes to -639.
            second->setPositionX(first->getPositionX() - 640.0f);
            std::swap(first, second);
        }
    }
}

void FirstGameLayer::onContactBegin(engine::PhysicsContact& contact) {
    // The blocks have no bodies: a contact here concerns nothing of this game.
    (void)contact.getNodeA();
    (void)contact.getNodeB();
}
