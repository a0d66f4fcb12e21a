/*
 * Changes one thing at a time in a launched game and checks that the matching part of the state
 * hash changes while parts already tested stay the same. Each hash is compared with the one taken
 * just before it, so a single change separates them.
 */
#include "StateHash.h"

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "Session.h"
#include "Manager/ProgressManager.h"
#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace {

class StateHashTest : public PlayTest {};

}  // namespace

TEST_F(StateHashTest, EachPartChangesWithWhatItCovers) {
    play::Options options;
    play::Session session(options, "");
    launch(session);
    session.wait(1);

    const play::StateHash first = play::StateHash::compute();
    EXPECT_EQ(play::StateHash::compute().text(), first.text()) << "nothing changed, nothing differs";

    ProgressManager::getInstance()->complateCondition(2003);
    const play::StateHash recorded = play::StateHash::compute();
    EXPECT_NE(recorded.records, first.records);

    engine::Settings::getInstance()->setIntegerForKey("bgm", 30);
    const play::StateHash set = play::StateHash::compute();
    EXPECT_NE(set.settings, recorded.settings);
    EXPECT_EQ(set.records, recorded.records);

    // An empty node draws nothing, so the tree part must follow the structure and not only what is
    // seen.
    engine::Director::getInstance()->getRunningScene()->addChild(engine::Node::create());
    const play::StateHash grown = play::StateHash::compute();
    EXPECT_NE(grown.tree, set.tree);
    EXPECT_EQ(grown.settings, set.settings);
    EXPECT_EQ(grown.records, set.records);
}

TEST(StateHashFnvTest, KnownValues) {
    EXPECT_EQ(play::StateHash::fnv(""), 14695981039346656037ULL);
    EXPECT_EQ(play::StateHash::fnv("a"), 0xaf63dc4c8601ec8cULL);
    // The second argument carries on from an earlier hash, so text hashed in pieces gives the same
    // value as the whole.
    EXPECT_EQ(play::StateHash::fnv("b", play::StateHash::fnv("a")), play::StateHash::fnv("ab"));
}
