// 100 bodies falling into a box, stepped at 60 Hz through our physics layer
// (nodes following bodies, masks, contact plumbing) and, in the same rounds, the
// same world stepped by Box2D directly, with and without contact events (a begin
// and a post-solve handler on every contact, as the game listens). Budget: our
// layer within 1.05 times raw Box2D, the median of rounds that time both worlds
// one after the other in this thread's processor time, the order swapped each round.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "Budget.h"

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace {

// With ten bodies to a row in startOf, 100 bodies make ten rows. A count that is not a multiple of
// ten only leaves the last row short.
constexpr int kBodies = 100;
constexpr int kFrames = 120;  // two seconds: the fall, the landing, the pile
constexpr float kDt = 1.0f / 60.0f;
constexpr float kPtm = engine::PhysicsWorld::PTM_RATIO;
// In points per second squared, the unit our layer takes. RawWorld divides it by kPtm because
// Box2D works in metres.
constexpr float kGravity = -980.0f;
constexpr double kRatioBudget = 1.05;
// Both worlds read this one material, so density, friction and restitution cannot drift apart
// between the two sides.
const engine::PhysicsMaterial kMaterial(1.0f, 0.1f, 0.5f);

// Where body i starts and whether it is a ball or a crate (20 points across).
engine::Vec2 startOf(int i) {
    // Bodies stand 40 points apart, twice their width, so none touch at the start, and odd rows
    // shift by 5 so that they don't land squarely on the row below. Body 37 has row 3 and column
    // 7, so it starts at (130 + 280 + 5, 300 + 120) = (415, 420). The last one, 99, starts at
    // (495, 660), still inside the 640 by 1136 box.
    const int row = i / 10, column = i % 10;
    return engine::Vec2(130.0f + 40.0f * column + 5.0f * (row % 2), 300.0f + 40.0f * row);
}
// Rows hold ten bodies, an even number, so a column keeps one kind all the way up: even columns
// are balls, odd ones crates.
bool isBall(int i) { return i % 2 == 0; }

// ---- through our layer

struct OurWorld {
    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
    // Both counts stay 0 unless the world was built with contactEvents.
    int begun = 0;
    int solved = 0;

    // Creation order matters: the box first, then bodies 0 to 99, as in RawWorld. Box2D's results
    // depend on the order in which bodies are made, and paired() expects equal contact counts from
    // the two worlds.
    explicit OurWorld(bool contactEvents) {
        scene = engine::Scene::createWithPhysics();
        engine::Director::getInstance()->runWithScene(scene);
        world = scene->getPhysicsWorld();
        world->setGravity(engine::Vec2(0, kGravity));
        auto* box = engine::Node::create();
        box->setPosition(320, 568);
        box->setPhysicsBody(engine::PhysicsBody::createEdgeBox(engine::Size(640, 1136), kMaterial));
        scene->addChild(box);
        for (int i = 0; i < kBodies; ++i) {
            engine::PhysicsBody* body = isBall(i) ? engine::PhysicsBody::createCircle(10, kMaterial)
                                                  : engine::PhysicsBody::createBox(engine::Size(20, 20), kMaterial);
            if (contactEvents) body->setContactTestBitmask(~0);
            auto* node = engine::Node::create();
            node->setPosition(startOf(i));
            node->setPhysicsBody(body);
            scene->addChild(node);
        }
        if (contactEvents) {
            auto* listener = engine::EventListenerPhysicsContact::create();
            // The handlers capture this, so the world must stay at the address where it was built;
            // run() and paired() both construct it in place.
            listener->onContactBegin = [this](engine::PhysicsContact&) {
                ++begun;
                return true;
            };
            listener->onContactPostSolve = [this](engine::PhysicsContact&, const engine::PhysicsContactPostSolve&) {
                ++solved;
            };
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                        scene);
        }
    }
    // The director is shared by the whole process, so only one OurWorld may live at a time. The
    // reset drops its scene before the next round installs another.
    ~OurWorld() { engine::Director::reset(); }
    int begins() const { return begun; }
    int postSolves() const { return solved; }
};

// ---- Box2D alone, built the same way

struct ContactCounter : b2ContactListener {
    int begins = 0;
    int postSolves = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void PostSolve(b2Contact*, const b2ContactImpulse*) override { ++postSolves; }
};

// The yardstick: the scene of OurWorld rebuilt by hand, with lengths divided by kPtm to turn
// points into metres.
struct RawWorld {
    b2World world{b2Vec2(0.0f, kGravity / kPtm)};
    ContactCounter counter;

    explicit RawWorld(bool contactEvents) {
        if (contactEvents) world.SetContactListener(&counter);
        b2BodyDef boxDef;
        boxDef.position.Set(320.0f / kPtm, 568.0f / kPtm);
        b2Body* box = world.CreateBody(&boxDef);
        // Half of 640 by 1136 points at 32 points to a metre: 320 / 32 = 10 and 568 / 32 = 17.75.
        // These are written out, not derived from kPtm, so they fit only a ratio of 32.
        const b2Vec2 corners[4] = {{-10.0f, -17.75f}, {10.0f, -17.75f}, {10.0f, 17.75f}, {-10.0f, 17.75f}};
        for (int k = 0; k < 4; ++k) {
            b2EdgeShape edge;
            // The modulo closes the outline: for k = 3 the edge runs from corner 3 back to corner
            // 0.
            edge.SetTwoSided(corners[k], corners[(k + 1) % 4]);
            b2FixtureDef def;
            def.shape = &edge;
            def.friction = kMaterial.friction;
            def.restitution = kMaterial.restitution;
            box->CreateFixture(&def);
        }

        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            const engine::Vec2 at = startOf(i);
            def.position.Set(at.x / kPtm, at.y / kPtm);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 10.0f / kPtm;
            b2PolygonShape square;
            // SetAsBox takes half extents, so 10 gives the same 20-point crate that OurWorld asks
            // for by its full size.
            square.SetAsBox(10.0f / kPtm, 10.0f / kPtm);
            b2FixtureDef fixture;
            fixture.shape = isBall(i) ? static_cast<const b2Shape*>(&circle) : &square;
            // Mass is density times area, and the area in square metres is smaller by kPtm
            // squared. Multiplying it back keeps masses in point units: a 20 by 20 crate of
            // density 1 weighs 400 whatever the ratio.
            fixture.density = kMaterial.density * kPtm * kPtm;
            fixture.friction = kMaterial.friction;
            fixture.restitution = kMaterial.restitution;
            // CreateFixture clones the shape, so the local circle and square may go out of scope
            // here.
            body->CreateFixture(&fixture);
        }
    }
    int begins() const { return counter.begins; }
    int postSolves() const { return counter.postSolves; }
};

// ---- the runs: each iteration builds a world (untimed) and steps it kFrames times

template <class World, class Step>
void run(benchmark::State& state, bool contactEvents, Step step) {
    long begins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            World world(contactEvents);
            state.ResumeTiming();
            for (int f = 0; f < kFrames; ++f) step(world);
            // The clock stops before the inner block ends, so tearing the world down is not timed
            // either.
            state.PauseTiming();
            begins += world.begins();
        }
        state.ResumeTiming();
    }
    // Rate and invert together give seconds per frame: 10 iterations are 1,200 frames, and if they
    // took 0.6 s the counter shows 0.0005.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations() * kFrames),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (contactEvents) state.counters["begins/run"] = static_cast<double>(begins) / static_cast<double>(state.iterations());
}

void BM_Box2D(benchmark::State& state) {
    run<RawWorld>(state, false, [](RawWorld& w) { w.world.Step(kDt, 8, 3); });
}
void BM_OurLayer(benchmark::State& state) {
    run<OurWorld>(state, false, [](OurWorld& w) { w.world->step(kDt); });
}
void BM_OurLayerThroughDirector(benchmark::State& state) {
    // The world argument goes unused because the director reaches it through the running scene.
    // This run therefore also pays for the director's own work in a step.
    run<OurWorld>(state, false, [](OurWorld&) { engine::Director::getInstance()->step(kDt); });
}
void BM_Box2DWithContactEvents(benchmark::State& state) {
    run<RawWorld>(state, true, [](RawWorld& w) { w.world.Step(kDt, 8, 3); });
}
void BM_OurLayerWithContactEvents(benchmark::State& state) {
    run<OurWorld>(state, true, [](OurWorld& w) { w.world->step(kDt); });
}

// The check: both worlds built for every round and stepped one after the other,
// the order swapped each time, so load on a busy machine falls on both.
template <class OurStep>
void paired(benchmark::State& state, const std::string& figure, bool contactEvents, OurStep ourStep) {
    double ours = 0.0, raw = 0.0;
    std::vector<double> ratios;
    bool oursFirst = false;
    for (auto _ : state) {
        // Fresh worlds each round, so every round times the same fall and landing; a pile already
        // at rest would be cheaper to step. Building them lies outside both timed stretches.
        RawWorld rawWorld(contactEvents);
        OurWorld ourWorld(contactEvents);
        // Gives the microseconds of all kFrames steps together. Both sides go through this same
        // helper, so its loop costs them alike.
        auto time = [](auto&& stepOnce) {
            const double start = bench::threadMicros();
            for (int f = 0; f < kFrames; ++f) stepOnce();
            return bench::stepMicros(start, bench::threadMicros());
        };
        auto stepRaw = [&] { return time([&] { rawWorld.world.Step(kDt, 8, 3); }); };
        auto stepOurs = [&] { return time([&] { ourStep(ourWorld); }); };
        double o = 0.0, r = 0.0;
        if (oursFirst) {
            o = stepOurs();
            r = stepRaw();
        } else {
            r = stepRaw();
            o = stepOurs();
        }
        oursFirst = !oursFirst;
        // Equal counts show that both simulations did the same work, without which the ratio would
        // mean little. Only the run with contact events has counts to compare; the others compare
        // 0 with 0.
        if (ourWorld.begins() != rawWorld.begins() || ourWorld.postSolves() != rawWorld.postSolves())
            state.SkipWithError("the two worlds went different ways");
        ours += o;
        raw += r;
        // Each ratio comes from a single round, so a slow spell that covers both halves largely
        // cancels out, and the median keeps a few disturbed rounds from deciding the figure.
        ratios.push_back(o / r);
        // Manual time is given in seconds and covers our side only: 2,400 microseconds are passed
        // as 0.0024 and reported as 2.4 ms.
        state.SetIterationTime(o / 1e6);
    }
    const double runs = static_cast<double>(state.iterations());
    // Milliseconds for a whole run of kFrames steps, not for one frame.
    state.counters["box2d_ms"] = raw / runs / 1e3;
    state.counters["ours_ms"] = ours / runs / 1e3;
    state.counters["ratio"] = bench::median(ratios);
    bench::figure(figure, bench::median(ratios), kRatioBudget, "x");
}

void BM_Paired(benchmark::State& state) {
    paired(state, "our physics layer / Box2D", false, [](OurWorld& w) { w.world->step(kDt); });
}
void BM_PairedThroughDirector(benchmark::State& state) {
    paired(state, "our physics layer stepped by the director / Box2D", false,
           [](OurWorld&) { engine::Director::getInstance()->step(kDt); });
}
void BM_PairedWithContactEvents(benchmark::State& state) {
    paired(state, "our physics layer / Box2D, with contact events", true, [](OurWorld& w) { w.world->step(kDt); });
}

}  // namespace

int main(int argc, char** argv) {
    bench::Run run(argc, argv);
    using Bench = void (*)(benchmark::State&);
    // These runs report absolute times, repeated until the minimum time is reached, and are not
    // held to the budget.
    auto side = [](const char* name, Bench fn) {
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->MinTime(bench::brief() ? 0.001 : 0.5);
    };
    auto pair = [](const char* name, Bench fn) {
        // UseManualTime is required here: paired() reports through SetIterationTime, and the
        // building of the two worlds must not count.
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(
            bench::rounds(300, 2));
    };
    side("BM_Box2D", BM_Box2D);
    side("BM_OurLayer", BM_OurLayer);
    side("BM_OurLayerThroughDirector", BM_OurLayerThroughDirector);
    side("BM_Box2DWithContactEvents", BM_Box2DWithContactEvents);
    side("BM_OurLayerWithContactEvents", BM_OurLayerWithContactEvents);
    pair("BM_Paired", BM_Paired);
    pair("BM_PairedThroughDirector", BM_PairedThroughDirector);
    pair("BM_PairedWithContactEvents", BM_PairedWithContactEvents);
    return run.finish();
}
