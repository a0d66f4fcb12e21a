#pragma once
// The room's corners on the resource pack: progress seeded per case, children of a
// view found by their path, what a child looks like to a player in a few words, and
// the entered lists of the pads back at their start around each test.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "../CloseUpFixture.h"
#include "Room/Pad/BoardInput.h"
#include "Room/Pad/RainbowDrawerTopInput.h"
#include "Room/Pad/RangeInput.h"
#include "Room/Pad/SheepDrawerInput.h"
#include "Room/Pad/SofaDrawerInput.h"
#include "Room/Pad/SoftCreamInput.h"
#include "Scene/BonusListLayer.h"
#include "Scene/ItemListLayer.h"
#include "engine/Widget.h"

// A child of a view and how it should look: words of CornerTest::look, each of
// which must be among the child's.
struct Look {
    const char* path;
    const char* words;
};

// A case of a table of looks: the records a view starts from, and how its
// children look then.
struct LookCase {
    const char* name;
    Seed seed;
    std::vector<Look> looks;
};

// A case's name as a test name: its letters and digits, words joined by "_".
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
        else if (*c == ' ')
            name += '_';
    return name;
}

class CornerTest : public PadResetTest {
protected:
    // How a child looks to a player: "missing"; "hidden" and nothing more, as a player
    // neither sees nor touches it; or "shown", then "opaque", "clear" (opacity 0) or
    // "fading", then, for a widget, "touchable" or "deaf". Any word but "missing" and
    // "hidden" thus says the child is shown.
    static std::string look(const engine::Node* node) {
        if (!node) return "missing";
        if (!node->isVisible()) return "hidden";
        std::string words = "shown";
        words += node->getOpacity() == 255 ? " opaque" : node->getOpacity() == 0 ? " clear" : " fading";
        if (auto* widget = dynamic_cast<const engine::Widget*>(node))
            words += widget->isTouchEnabled() ? " touchable" : " deaf";
        return words;
    }
    static std::string look(const ObjectLayer* view, const std::string& path) { return look(part(view, path)); }
    // Whether each of `words` is among the node's.
    static ::testing::AssertionResult looksLike(const engine::Node* node, const std::string& words) {
        const std::string seen = " " + look(node) + " ";
        std::stringstream wanted(words);
        std::string word;
        while (wanted >> word)
            if (seen.find(" " + word + " ") == std::string::npos)
                return ::testing::AssertionFailure() << "it is" << seen << "not " << words;
        return ::testing::AssertionSuccess();
    }
    static ::testing::AssertionResult looksLike(const ObjectLayer* view, const std::string& path,
                                                const std::string& words) {
        return looksLike(part(view, path), words) << " (\"" << path << "\")";
    }
    static void expectLooks(const ObjectLayer* view, const std::vector<Look>& looks, const std::string& context) {
        ASSERT_NE(view, nullptr) << context;
        for (const Look& expected : looks) EXPECT_TRUE(looksLike(view, expected.path, expected.words)) << context;
    }

    void tapPart(const ObjectLayer* view, const std::string& path) { tapOn(part(view, path)); }
    // A tap on the view's own picture, clear of its children (bottom left corner).
    void tapBeside(const ObjectLayer* view) { tapViewPoint(view, engine::Vec2(8, 8)); }
    // Taps at the world point of a view-space point.
    void tapViewPoint(const ObjectLayer* view, const engine::Vec2& at) { tap(view->convertToWorldSpace(at)); }

    // Steps a frame at a time, at most `seconds`, until `view` is on top again.
    void stepUntilTop(const ObjectLayer* view, float seconds = 3.0f) {
        for (float t = 0; t < seconds && top() != view; t += 1.0f / 60) stepFor(1.0f / 60);
        ASSERT_EQ(top(), view);
    }
    // Taking an item opens its zoom view over the close-up; shut it as a player would.
    void shutZoom() {
        bar()->closeItemViewLayer();
        stepFor(0.6f);
    }

    static int counter() { return BonusListLayer::getGingerCount(); }
};

// One test a LookCase, its records seeded before the test builds the view; name
// them with caseName<LookCase>.
class LookRules : public CornerTest, public ::testing::WithParamInterface<LookCase> {
protected:
    void SetUp() override {
        CornerTest::SetUp();
        seed(GetParam().seed);
    }
    void expectCaseLooks(const ObjectLayer* view) { expectLooks(view, GetParam().looks, GetParam().name); }
};
