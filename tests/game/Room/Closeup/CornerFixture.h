#pragma once
// The room's corners on the resource pack: progress seeded per case, children of a
// view found by their path below "front", what a child looks like in one line, and
// the entered lists of the pads back at their start around each test.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../CloseUpFixture.h"
#include "Room/Pad/BoardInput.h"
#include "Room/Pad/RainbowDrawerTopInput.h"
#include "Room/Pad/RangeInput.h"
#include "Room/Pad/SheepDrawerInput.h"
#include "Room/Pad/SofaDrawerInput.h"
#include "Room/Pad/SoftCreamInput.h"
#include "engine/Widget.h"

// The game was cleared once: the second playthrough.
inline constexpr int GAME_CLEARED = 2002;

// The records a case starts from.
struct Seed {
    Seed(std::vector<int> conditions = {}, std::vector<int> items = {}, std::vector<int> usedItems = {})
        : done(std::move(conditions)), got(std::move(items)), used(std::move(usedItems)) {}
    std::vector<int> done;
    std::vector<int> got;
    std::vector<int> used;
};

// A child of a view and how it should look: the words of CornerTest::look that
// must appear ("shown", "hidden", "opaque", "clear", "touchable", "deaf").
struct Look {
    const char* path;
    const char* words;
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
    static void seed(const Seed& records) {
        for (int condition : records.done) complete(condition);
        for (int item : records.got) give(item);
        for (int item : records.used) useUp(item);
    }

    // The child at `path` (names joined by "/") below the view's "front", or null.
    static engine::Widget* part(const ObjectLayer* view, const std::string& path) {
        engine::Node* node = view->getPoints().at(0);
        std::stringstream names(path);
        std::string name;
        while (node && std::getline(names, name, '/')) node = node->getChildByName(name);
        return dynamic_cast<engine::Widget*>(node);
    }
    // "shown|hidden opaque|clear touchable|deaf", or "missing".
    static std::string look(const ObjectLayer* view, const std::string& path) {
        const engine::Widget* widget = part(view, path);
        if (!widget) return "missing";
        std::string words = widget->isVisible() ? "shown" : "hidden";
        words += widget->getOpacity() == 255 ? " opaque" : widget->getOpacity() == 0 ? " clear" : " fading";
        words += widget->isTouchEnabled() ? " touchable" : " deaf";
        return words;
    }
    static void expectLooks(const ObjectLayer* view, const std::vector<Look>& looks, const std::string& context) {
        for (const Look& expected : looks) {
            const std::string seen = look(view, expected.path);
            std::stringstream words(expected.words);
            std::string word;
            while (words >> word)
                EXPECT_NE((" " + seen + " ").find(" " + word + " "), std::string::npos)
                    << context << ": \"" << expected.path << "\" is " << seen << ", not " << expected.words;
        }
    }

    void tapPart(const ObjectLayer* view, const std::string& path) { tapOn(part(view, path)); }
    // Steps a frame at a time, at most `seconds`, until `view` is on top again.
    void stepUntilTop(const ObjectLayer* view, float seconds = 3.0f) {
        for (float t = 0; t < seconds && top() != view; t += 1.0f / 60) stepFor(1.0f / 60);
        ASSERT_EQ(top(), view);
    }
};

// A case of a table of looks: the records a view starts from, and how its
// children look then.
struct LookCase {
    const char* name;
    Seed seed;
    std::vector<Look> looks;
};

// One test a LookCase; name them with caseName<LookCase>.
class LookRules : public CornerTest, public ::testing::WithParamInterface<LookCase> {};
