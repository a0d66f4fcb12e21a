#pragma once
// The corners' close-ups on the play screen: records seeded afresh for each case of
// a rule table, children found by path, and what a child looks like to a player.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CloseUpFixture.h"
#include "Common/Common.h"
#include "Scene/BonusListLayer.h"
#include "Scene/ItemViewLayer.h"
#include "engine/Widget.h"

// The records of one case: conditions complete, items held (got) and used up.
struct Records {
    Records() = default;
    Records(std::vector<int> conditions, std::vector<int> held = {}, std::vector<int> usedUp = {})
        : done(std::move(conditions)), got(std::move(held)), used(std::move(usedUp)) {}
    std::vector<int> done;
    std::vector<int> got;
    std::vector<int> used;
};

// A child as a player sees it: "hidden", "clear" (shown at opacity 0), "shown"; with
// " untouchable" when it is a widget that takes no touch.
using Looks = std::map<std::string, std::string>;

class CornerTest : public CloseUpTest {
protected:
    // A new game with the tutorial seen, then the records.
    void seed(const Records& records) {
        ProgressManager::getInstance()->resetAllData();
        complete(TUTORIAL_SEEN);
        for (int condition : records.done) complete(condition);
        for (int item : records.got) give(item);
        for (int item : records.used) useUp(item);
    }

    // The node at `path` (names joined by "/") below the view's "front"; a leading
    // "^" starts at the root of the scene file instead.
    static engine::Node* part(const ObjectLayer* view, const std::string& path) {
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
    static engine::Widget* widget(const ObjectLayer* view, const std::string& path) {
        return dynamic_cast<engine::Widget*>(part(view, path));
    }

    static std::string look(const engine::Node* node) {
        if (!node) return "missing";
        std::string seen = !node->isVisible() ? "hidden" : node->getOpacity() == 0 ? "clear" : "shown";
        if (auto* w = dynamic_cast<const engine::Widget*>(node); w && !w->isTouchEnabled() && node->isVisible())
            seen += " untouchable";
        return seen;
    }
    // The looks of the children the case names.
    static Looks looks(const ObjectLayer* view, const Looks& expected) {
        Looks seen;
        for (const auto& entry : expected) seen[entry.first] = look(part(view, entry.first));
        return seen;
    }

    // Each case: seeded, the view pushed (by `make`), optionally refreshed once more
    // as a return to it would, its looks compared, popped.
    template <class Make>
    void checkRules(const std::vector<std::pair<Records, Looks>>& cases, Make make) {
        for (size_t i = 0; i < cases.size(); ++i) {
            seed(cases[i].first);
            ObjectLayer* view = push(make());
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(looks(view, cases[i].second), cases[i].second) << "case " << i;
            pop();
            stepFor(0.1f);
        }
    }

    void tapAt(const ObjectLayer* view, const std::string& path) { tapOn(part(view, path)); }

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
