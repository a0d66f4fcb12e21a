/*
 * Checks when MemoManager opens the memo pad and which scene the pad belongs to. show() needs both
 * the enabled flag and a current scene; it then creates a pad on that scene or slides the existing
 * one back in. The pad lives and dies with its scene, and the manager must forget it at that
 * moment.
 */
#include "Manager/MemoManager.h"

#include <gtest/gtest.h>

#include "../Scene/MemoTestFixture.h"
#include "engine/Log.h"
#include "engine/WeakHandle.h"

namespace {

class MemoManagerTest : public MemoTest {
protected:
    // Counts pads on the first scene's content, so a repeated show() that made a second pad would
    // be noticed.
    size_t pads() const { return childrenOfType<MemoLayer>(content); }
};

TEST_F(MemoManagerTest, NothingOpensUntilThePlaySceneAllowsIt) {
    ASSERT_FALSE(memo()->enabled);
    memo()->show();
    stepFor(0.5f);
    EXPECT_EQ(pads(), 0u);
    EXPECT_EQ(memo()->getMemoLayer(), nullptr);
    EXPECT_EQ(memo()->getParent(), nullptr);

    memo()->enabled = true;
    memo()->show();
    MemoLayer* pad = memo()->getMemoLayer();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getParent(), content);
    EXPECT_EQ(pad->getLocalZOrder(), MemoManager::MEMO_Z);
    EXPECT_EQ(content->getChildByName(MemoLayer::NAME), pad);
    EXPECT_TRUE(pad->isVisible());
}

TEST_F(MemoManagerTest, ASecondShowSlidesTheSamePadBackInAndAClosedHolderLeavesItShut) {
    MemoLayer* pad = openPad();
    ASSERT_NE(pad, nullptr);
    pad->close();
    stepFor(0.4f);
    ASSERT_FALSE(pad->isVisible());

    memo()->enabled = false;
    memo()->show();
    // Long enough for a slide to finish, so the pad is still hidden because of the flag and not
    // because it is on its way in.
    stepFor(0.4f);
    EXPECT_FALSE(pad->isVisible());

    memo()->enabled = true;
    memo()->show();
    stepFor(0.4f);
    EXPECT_EQ(pads(), 1u);
    EXPECT_EQ(memo()->getMemoLayer(), pad);
    EXPECT_TRUE(pad->isVisible());
    EXPECT_EQ(pad->getPositionX(), 0.0f);
}

TEST_F(MemoManagerTest, ANewPlaySceneGetsANewPad) {
    // The handle turns false when the pad is destroyed, so the test can ask about it later without
    // touching freed memory.
    engine::WeakHandle<MemoLayer> first(openPad());
    ASSERT_TRUE(first);

    director()->replaceScene(SceneManager::getInstance()->scene(SceneManager::GAME));
    stepFor(0.1f);
    EXPECT_FALSE(first);
    EXPECT_EQ(memo()->getMemoLayer(), nullptr);

    memo()->show();
    MemoLayer* second = memo()->getMemoLayer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getParent(), SceneManager::getInstance()->getCurrentScene());
}

TEST_F(MemoManagerTest, WithoutACurrentSceneShowOnlyLogs) {
    SceneManager::destroyInstanceForTests();
    // Set so that the missing scene, and not the flag, is what stops the pad.
    memo()->enabled = true;
    engine::LogCapture log;
    memo()->show();
    EXPECT_TRUE(log.contains("MemoManager::show: no current scene"));
    EXPECT_EQ(memo()->getMemoLayer(), nullptr);
}

}  // namespace
