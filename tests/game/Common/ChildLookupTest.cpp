/*
 * Checks that a child lookup by name or by tag returns null and logs one exact line when it fails,
 * and returns the child in silence when it succeeds. A single parent with one plain Widget serves
 * both halves, and a LogCapture collects the lines that each lookup writes.
 */
#include "Common/ChildLookup.h"

#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Widget.h"

namespace {

// Every way of not finding a child logs the one line, naming the owner, the
// child and where it was looked for.
TEST(ChildLookupTest, AMissingChildOfAnyKindLogsTheOneMissingLine) {
    engine::Widget* parent = engine::Widget::create();
    parent->setName("front");
    engine::Widget* plain = engine::Widget::create();
    plain->setName("plain");
    plain->setTag(7);
    parent->addChild(plain);

    struct Case {
        const char* what;
        // Held as a callable so that the lookup runs inside the loop, after that case's own log
        // capture has begun.
        std::function<engine::Node*()> look;
        const char* line;
    };
    const Case cases[] = {
        {"absent", [&] { return ChildLookup::byName<engine::Widget>(parent, "open", "Owner"); },
         "Owner: child \"open\" of \"front\" is missing"},
        {"another kind", [&] { return ChildLookup::byName<engine::Button>(parent, "plain", "Owner"); },
         "Owner: child \"plain\" of \"front\" is missing (not of the kind expected)"},
        {"no parent", [&] { return ChildLookup::byName<engine::Widget>(nullptr, "open", "Owner"); },
         "Owner: child \"open\" of \"(nothing)\" is missing (no parent to look in)"},
        {"tag absent", [&] { return ChildLookup::byTag<engine::Widget>(parent, 3, "Owner"); },
         "Owner: child \"tag 3\" of \"front\" is missing"},
        {"tag of another kind", [&] { return ChildLookup::byTag<engine::Button>(parent, 7, "Owner"); },
         "Owner: child \"tag 7\" of \"front\" is missing (not of the kind expected)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        EXPECT_EQ(c.look(), nullptr);
        // This must stop the test on failure, because front() on an empty list is undefined.
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines().front(), c.line);
    }

    // A fresh capture, so that the lines of the failed lookups are not counted against the
    // successful ones.
    engine::LogCapture log;
    EXPECT_EQ(ChildLookup::byName<engine::Widget>(parent, "plain", "Owner"), plain);
    EXPECT_EQ(ChildLookup::byTag<engine::Widget>(parent, 7, "Owner"), plain);
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
