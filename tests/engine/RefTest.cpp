/*
 * Covers the reference count of Ref and the AutoreleasePool that gives references back later.
 * Probe makes deletion visible, and Chain provokes an autorelease in the middle of a drain.
 */
#include "engine/Ref.h"

#include <gtest/gtest.h>

#include "EngineTest.h"

using namespace engine;

namespace {

// The tally lives with the caller, so it can be read after the object is gone; it has to outlive
// the probe.
struct Probe : Ref {
    explicit Probe(int* deaths) : deaths(deaths) {}
    ~Probe() override { ++*deaths; }
    int* deaths;
};

// Autoreleases another object from its destructor, as a node's children might.
struct Chain : Ref {
    // Takes over the creator's reference to next without retaining it, and hands it to the pool on
    // destruction.
    explicit Chain(Ref* next) : next(next) {}
    ~Chain() override { next->autorelease(); }
    Ref* next;
};

}  // namespace

using RefTest = EngineTest;

TEST_F(RefTest, CountsFromOneAndDeletesAtZero) {
    int deaths = 0;
    auto* p = new Probe(&deaths);
    EXPECT_EQ(p->getReferenceCount(), 1u);
    p->retain();
    EXPECT_EQ(p->getReferenceCount(), 2u);
    p->release();
    EXPECT_EQ(deaths, 0);
    p->release();
    EXPECT_EQ(deaths, 1);
}

TEST_F(RefTest, PoolReleasesOnceAtDrainAndKeepsWhatIsRetained) {
    int deaths = 0;
    auto* dropped = new Probe(&deaths);
    auto* kept = new Probe(&deaths);
    dropped->autorelease();
    kept->autorelease();
    kept->retain();
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(kept));
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(deaths, 1);
    // One from creation plus one from retain, less the pool's one.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

TEST_F(RefTest, DrainAlsoReleasesWhatReleasesAutorelease) {
    int deaths = 0;
    auto* last = new Probe(&deaths);
    (new Chain(last))->autorelease();
    // The chain dies during this drain and adds the probe to the pool, so draining must continue
    // until nothing is left; a single pass over the first entries would leave the probe alive.
    AutoreleasePool::getInstance()->drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(AutoreleasePool::getInstance()->size(), 0u);
}

TEST_F(RefTest, DirectorStepDrainsThePool) {
    int deaths = 0;
    (new Probe(&deaths))->autorelease();
    director()->step();
    EXPECT_EQ(deaths, 1);
}
