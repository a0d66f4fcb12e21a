#pragma once
// A running play scene (a recording content layer) with a probe beneath the
// overlays and the memo pad allowed to open; no pad is left from an earlier test.
#include <gtest/gtest.h>

#include <vector>

#include "../Common/FrameTestFixture.h"
#include "Manager/MemoManager.h"
#include "Scene/MemoLayer.h"
#include "engine/DrawNode.h"
#include "engine/Widget.h"

class MemoTest : public ProbedContentTest {
protected:
    void SetUp() override {
        ProbedContentTest::SetUp();
        DataManager::getInstance()->saveSeVolume(80);
    }
    void TearDown() override {
        FrameTest::TearDown();
        MemoManager::destroyInstanceForTests();
    }

    static MemoManager* memo() { return MemoManager::getInstance(); }

    // Opens the pad through the holder and waits for its slide to end.
    MemoLayer* openPad() {
        memo()->enabled = true;
        memo()->show();
        stepFor(MemoLayer::SLIDE_SECONDS + 0.1f);
        return memo()->getMemoLayer();
    }

    // The drawing nodes on the sheet, in order.
    static std::vector<engine::DrawNode*> strokes(const MemoLayer* pad) {
        std::vector<engine::DrawNode*> found;
        for (engine::Node* node : pad->getDrawingArea()->getChildren())
            if (auto* draw = dynamic_cast<engine::DrawNode*>(node)) found.push_back(draw);
        return found;
    }
};
