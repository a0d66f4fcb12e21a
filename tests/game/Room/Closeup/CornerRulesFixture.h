#pragma once
// The corners' rule tables: records seeded afresh for each case, children found by
// path (below "front", or from the scene file's root with a leading "^"), and how
// a child looks to a player in a word or two.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Common/Common.h"
#include "CornerFixture.h"
#include "Scene/BonusListLayer.h"
#include "Scene/ItemListLayer.h"
#include "engine/Widget.h"

// Child path to its look: "hidden", "clear" (shown at opacity 0), "shown"; with
// " untouchable" when it is a widget that takes no touch.
using Looks = std::map<std::string, std::string>;

class CornerRulesTest : public CornerTest {
protected:
    // The node at `path` (names joined by "/") below the view's "front"; a leading
    // "^" starts at the root of the scene file instead.
    static engine::Node* node(const ObjectLayer* view, const std::string& path) {
        engine::Node* node = view->getPoints().at(0);
        std::string rest = path;
        if (!rest.empty() && rest[0] == '^') {
            node = node->getParent();
            rest = rest.substr(1);
        }
        for (const std::string& name : Vantor::Common::splitString(rest, "/")) {
            if (!node) return nullptr;
            node = node->getChildByName(name);
        }
        return node;
    }

    static std::string seen(const engine::Node* node) {
        if (!node) return "missing";
        std::string words = !node->isVisible() ? "hidden" : node->getOpacity() == 0 ? "clear" : "shown";
        if (auto* w = dynamic_cast<const engine::Widget*>(node); w && !w->isTouchEnabled() && node->isVisible())
            words += " untouchable";
        return words;
    }
    // The looks of the children the case names.
    static Looks looks(const ObjectLayer* view, const Looks& expected) {
        Looks found;
        for (const auto& entry : expected) found[entry.first] = seen(node(view, entry.first));
        return found;
    }

    // Each case: seeded, the view pushed (by `make`), optionally refreshed once more
    // as a return to it would, its looks compared, popped.
    template <class Make>
    void checkRules(const std::vector<std::pair<Seed, Looks>>& cases, Make make) {
        for (size_t i = 0; i < cases.size(); ++i) {
            newGame(cases[i].first);
            ObjectLayer* view = push(make());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(looks(view, cases[i].second), cases[i].second) << "case " << i;
            pop();
            stepFor(0.1f);
        }
    }

    void tapAt(const ObjectLayer* view, const std::string& path) { tapOn(node(view, path)); }

    // Taking an item opens its zoom view over the close-up; shut it as a player would.
    void shutZoom() {
        bar()->closeItemViewLayer();
        stepFor(0.6f);
    }

    // A tap on the view's own picture, clear of its children (bottom left corner).
    void tapBeside(const ObjectLayer* view) { tapViewPoint(view, engine::Vec2(8, 8)); }

    static int counter() { return BonusListLayer::getGingerCount(); }
    // Taps at the world point of a view-space point.
    void tapViewPoint(const ObjectLayer* view, const engine::Vec2& at) { tap(view->convertToWorldSpace(at)); }
};
