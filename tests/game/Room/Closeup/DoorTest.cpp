/*
 * Follows a door from its locked state to the escape. A used cone uncovers the pad entry; solving
 * the pad unlocks the door with one timed fade on the return, and a tap on the open door starts
 * the zoom, the white fade and the switch to the clear scene. The "open" picture carries the
 * state: opacity 0 means shut but tappable, 255 means open. The helpers read the `door` member, so
 * pushDoor() comes first in a test that uses them.
 */
#include "Room/Closeup/Door.h"

#include <gtest/gtest.h>

#include "../Pad/ColorPadFixture.h"
#include "Manager/DataManager.h"
#include "Room/Closeup/DoorMivo.h"
#include "engine/Log.h"

namespace {

constexpr int CONE = 1015;
constexpr int PAD_SOLVED = 2005;
constexpr int OPENED = 2006;
constexpr int RED_REMOTE = 2049;
constexpr const char* CREAK = "door_open_old.mp3";
constexpr const char* DOOR_OPEN = "door_open.mp3";

class DoorTest : public ColorPadTest {
protected:
    void SetUp() override {
        ColorPadTest::SetUp();
        // The escape's clear scene, a recording stand-in.
        SceneManager::setContentLayerForTests(SceneManager::CLEAR, &RecordingContent::make);
    }

    Door* pushDoor() {
        door = push(Door::create());
        return door;
    }
    // This overload hides the inherited part(view, path), which is why the call has to name
    // CloseUpTest. It returns the child of the door pushed last.
    engine::Node* part(const char* name) const { return CloseUpTest::part(door, name); }
    bool shown(const char* name) const { return part(name)->isVisible(); }
    int opacity(const char* name) const { return part(name)->getOpacity(); }

    // Solves the pad opened from the door and steps until the door is back on top.
    void solvePadFromTheDoor() {
        // "input" is hidden until the cone is used, so callers record that before pushing the
        // door. The wait ends after 120 frames, about 2 seconds, and fails if the pad has not
        // closed by then.
        tapOn(part("input"));
        auto* pad = dynamic_cast<DoorInput*>(top());
        ASSERT_NE(pad, nullptr);
        enterAnswer(pad);
        for (int frame = 0; frame < 120 && top() != door; ++frame) stepFor(1.0f / 60);
        ASSERT_EQ(top(), door);
    }

    // The escape's white layers on the play screen.
    std::vector<BaseLayer*> whiteLayers() const {
        std::vector<BaseLayer*> found;
        // Colour alone does not decide: a white layer counts only with global z-order 0. The test
        // of the whole escape uses the list's size to show that a single layer was added.
        for (engine::Node* child : game->getChildren()) {
            auto* layer = dynamic_cast<BaseLayer*>(child);
            if (layer && layer->getColor() == engine::Color3B(255, 255, 255) && layer->getGlobalZOrder() == 0.0f)
                found.push_back(layer);
        }
        return found;
    }
    BaseLayer* whiteLayer() const {
        const std::vector<BaseLayer*> found = whiteLayers();
        return found.empty() ? nullptr : found.front();
    }
    bool ignoringInput() const { return GameManager::getInstance()->getInteractionBlocker() != nullptr; }

    Door* door = nullptr;
};

TEST_F(DoorTest, TheSceneFilesHoldEveryChildTheViewsLookUp) {
    // The capture has to exist before the views are pushed, or messages logged while they are
    // built would be missed.
    engine::LogCapture log;
    pushDoor();
    push(DoorMivo::create());
    EXPECT_FALSE(log.contains("is missing"));
    EXPECT_FALSE(log.contains("has no \"front\""));
}

TEST_F(DoorTest, ThePicturesFollowTheConeTheRemoteThePadAndTheClear) {
    // Each case adds to the progress of the one before.
    struct Case {
        std::vector<int> conditions;
        bool coneUsed;
        // input, obj, car, open, escape
        std::vector<bool> shown;
    };
    // Row by row: the used cone swaps "obj" for "input", the red remote removes "car", and the
    // solved pad replaces "input" with "open". The clear then brings "obj" back beside "open" and
    // shows "escape".
    const std::vector<Case> cases = {
        {{}, false, {false, true, true, false, false}},
        {{}, true, {true, false, true, false, false}},
        {{RED_REMOTE}, true, {true, false, false, false, false}},
        {{PAD_SOLVED, OPENED}, true, {false, false, false, true, false}},
        {{CLEARED}, true, {false, true, false, true, true}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        for (int condition : cases[i].conditions) complete(condition);
        if (cases[i].coneUsed) useUp(CONE);
        pushDoor();
        std::vector<bool> seen;
        for (const char* name : {"input", "obj", "car", "open", "escape"}) seen.push_back(shown(name));
        // The five flags are compared as one list, so a failure prints the whole state of the door
        // for that case.
        EXPECT_EQ(seen, cases[i].shown) << "case " << i;
        pop();
    }
}

TEST_F(DoorTest, TheSwatchesShowWhatIsDialledUntilThePadIsSolvedThenTheAnswer) {
    DoorInput::currentColorTypes = {DoorInput::RED, DoorInput::GREEN, DoorInput::WHITE, DoorInput::BLUE};
    pushDoor();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(part(std::to_string(n).c_str())->getColor(),
                  DoorInput::getColor(DoorInput::currentColorTypes[static_cast<size_t>(n - 1)]));
    pop();

    complete(PAD_SOLVED);
    complete(OPENED);
    // The dialled list is set back to its default so that the answer on the swatches cannot be
    // left over from what was entered.
    DoorInput::currentColorTypes = DoorInput::DEFAULT_COLOR_TYPES;
    pushDoor();
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(part(std::to_string(n).c_str())->getColor(),
                  DoorInput::getColor(DoorInput::CORRECT_COLOR_TYPES[static_cast<size_t>(n - 1)]));
}

TEST_F(DoorTest, TheRoomsLeftWallOpensTheDoor) {
    ObjectLayer* room = game->getObjectLayers().front();
    stepFor(2.1f);  // the footer in place
    room->switchThePoint(ObjectLayer::PREVIOUS);
    stepFor(0.3f);
    // One step back from the room's starting point leads to point 3, and the door to tap is a
    // child of that point.
    tapOn(room->getPoints().at(3)->getChildByName("door"));
    EXPECT_NE(dynamic_cast<Door*>(top()), nullptr);
}

TEST_F(DoorTest, TheObjectOpensItsCloseUpAndThePadEntryThePad) {
    pushDoor();
    tapOn(part("obj"));
    EXPECT_NE(dynamic_cast<DoorMivo*>(top()), nullptr);
    pop();
    pop();

    // The two entries are never shown together before the clear: using the cone hides "obj" and
    // shows "input", so the door is pushed again to pick up the record.
    useUp(CONE);
    pushDoor();
    tapOn(part("input"));
    EXPECT_NE(dynamic_cast<DoorInput*>(top()), nullptr);
}

TEST_F(DoorTest, ThePadSolvedTheDoorUnlocksOnceOnTheReturn) {
    useUp(CONE);
    pushDoor();
    solvePadFromTheDoor();
    // Saved already on the return, before the creak and the fade, while "open" is still clear.
    EXPECT_TRUE(savedComplete(OPENED));
    EXPECT_FALSE(shown("input"));
    EXPECT_TRUE(shown("open"));
    EXPECT_EQ(opacity("open"), 0);
    EXPECT_GT(blockers(), 0u);
    takeEffects();

    // Timeline from the return: the creak comes at 1 s, then the fade runs for 2 s. At 2.0 s it is
    // halfway, about 128; at 2.9 s input is still blocked; at 3.05 s the door is opaque and input
    // is free.
    stepFor(0.95f);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_EQ(opacity("open"), 0);
    stepFor(0.1f);
    EXPECT_EQ(takeEffects(), std::vector<std::string>{CREAK});
    stepFor(0.95f);
    EXPECT_NEAR(opacity("open"), 128, 8);
    stepFor(0.9f);
    EXPECT_GT(blockers(), 0u);
    stepFor(0.15f);
    EXPECT_EQ(opacity("open"), 255);
    EXPECT_EQ(blockers(), 0u);

    // Leaving and coming back shows it shut, with no second creak.
    pop();
    pushDoor();
    stepFor(2.0f);
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_TRUE(shown("open"));
    EXPECT_EQ(opacity("open"), 0);
    EXPECT_FALSE(shown("input"));
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(DoorTest, ATapDuringTheFadeIsSwallowedAndATapOnTheOpenDoorEscapes) {
    useUp(CONE);
    pushDoor();
    solvePadFromTheDoor();
    // Two seconds after the return the fade is halfway and input is blocked. Another 1.1 s passes
    // its end, so the same tap then starts the escape.
    stepFor(2.0f);
    tapOn(part("open"));
    EXPECT_EQ(whiteLayer(), nullptr);
    stepFor(1.1f);
    tapOn(part("open"));
    EXPECT_NE(whiteLayer(), nullptr);
    EXPECT_TRUE(ignoringInput());
}

TEST_F(DoorTest, AShutDoorOpensOnTheFirstTapAndEscapesOnTheSecond) {
    complete(PAD_SOLVED);
    complete(OPENED);
    pushDoor();
    takeEffects();
    tapOn(part("open"));
    EXPECT_EQ(takeEffects(), std::vector<std::string>{DOOR_OPEN});
    EXPECT_EQ(opacity("open"), 255);
    // Opening blocks input briefly, so a hurried second tap cannot start the escape; 0.25 s later
    // the block is gone and the tap counts.
    EXPECT_TRUE(ignoringInput());
    EXPECT_EQ(whiteLayer(), nullptr);
    stepFor(0.25f);
    EXPECT_FALSE(ignoringInput());
    tapOn(part("open"));
    EXPECT_NE(whiteLayer(), nullptr);
}

TEST_F(DoorTest, TheEscapeZoomsFadesToWhiteSavesAndSwitchesToTheClearScene) {
    complete(PAD_SOLVED);
    complete(OPENED);
    // Music has to be playing first, or the later check that the escape stops it would prove
    // nothing.
    SoundManager::getInstance()->play(SoundManager::fileName::BGM_GAME, SoundManager::BGM_GAME_VOLUME);
    pushDoor();
    tapOn(part("open"));
    // These 3.25 s also add play time: with the 5.05 s stepped after the second tap the total is
    // about 8.3 s, which the saved time of at least 8 below relies on.
    stepFor(3.25f);
    tapOn(part("open"));
    BaseLayer* white = whiteLayer();
    ASSERT_NE(white, nullptr);
    EXPECT_TRUE(ignoringInput());
    EXPECT_EQ(white->getOpacity(), 0);
    engine::Node* front = door->getPoints().at(0);

    stepFor(0.95f);
    EXPECT_EQ(white->getOpacity(), 0);
    // Nothing reaches the room meanwhile: not the door a second time.
    tapOn(part("open"));
    stepFor(1.05f);
    // Two seconds in, the white layer has faded for 1 s of 4 after a 1 s wait, a quarter of 255 or
    // about 64. The zoom started at once and runs from 1 to 2.5 over 5 s, so it stands at 1.6.
    EXPECT_NEAR(white->getOpacity(), 64, 6);
    EXPECT_NEAR(front->getScale(), 1.0f + 1.5f * 2.0f / 5.0f, 0.02f);
    stepFor(2.4f);
    // The music is still on at 4.4 s and off at 4.55 s, while the scene type changes only around 5
    // s.
    EXPECT_TRUE(engine::Audio::getInstance()->isMusicPlaying());
    stepFor(0.15f);
    EXPECT_FALSE(engine::Audio::getInstance()->isMusicPlaying());
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::GAME);
    EXPECT_TRUE(ignoringInput());

    stepFor(0.5f);
    EXPECT_EQ(SceneManager::getInstance()->getSceneType(), SceneManager::CLEAR);
    EXPECT_FLOAT_EQ(front->getScale(), 2.5f);
    EXPECT_EQ(white->getOpacity(), 255);
    EXPECT_FALSE(ignoringInput());
    // The saved time is the play time cut to whole seconds, so 8.3 s is stored as 8.
    EXPECT_EQ(DataManager::getInstance()->getTime(), static_cast<int>(game->getPlayTime()));
    EXPECT_GE(DataManager::getInstance()->getTime(), 8);
    // A single layer shows that the tap made during the zoom did not start a second escape.
    EXPECT_EQ(whiteLayers().size(), 1u);
    // The 2-s white fade, then the clear scene runs.
    EXPECT_TRUE(director()->isInTransition());
    stepFor(2.1f);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene(), SceneManager::getInstance()->getPhysicsScene());
}

TEST_F(DoorTest, OnceTheGameIsClearedTheDoorNoLongerOpens) {
    complete(PAD_SOLVED);
    complete(OPENED);
    complete(CLEARED);
    pushDoor();
    EXPECT_TRUE(shown("escape"));
    takeEffects();
    tapOn(part("open"));
    EXPECT_EQ(opacity("open"), 0);
    // A tap no longer opens the door, so the open state is set by hand to check that a tap on an
    // opaque door does not start the escape either.
    part("open")->setOpacity(255);
    tapOn(part("open"));
    EXPECT_TRUE(takeEffects().empty());
    EXPECT_FALSE(ignoringInput());
    EXPECT_EQ(whiteLayer(), nullptr);
}

}  // namespace
