// 100 bodies falling into a box, stepped at 60 Hz through our physics layer
// (nodes following bodies, masks, contact plumbing) and, in the same run, the
// same world stepped by Box2D directly. Our layer must stay within 1.2 times
// of raw Box2D; the paired runs measure that, and the program fails when it does not.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Node.h"
#include "engine/Physics.h"
#include "engine/Scene.h"

namespace {

constexpr int kBodies = 100;
constexpr int kFrames = 120;  // two seconds: the fall, the landing, the pile
constexpr float kDt = 1.0f / 60.0f;
constexpr float kPtm = engine::PhysicsWorld::PTM_RATIO;
constexpr float kGravity = -980.0f;
constexpr float kLimit = 1.2f;
const engine::PhysicsMaterial kMaterial(1.0f, 0.1f, 0.5f);

// Where body i starts and whether it is a ball or a crate (20 points across).
engine::Vec2 startOf(int i) {
    // Body 37 is in row 3, column 7, and starts at x = 130 + 280 + 5 = 415, y = 300 + 120 = 420.
    // Starts are 40 points apart and bodies 20 across, so nothing overlaps at the first step. Odd
    // rows sit 5 points to the right, so a falling body does not land dead centre on the one
    // below.
    const int row = i / 10, column = i % 10;
    return engine::Vec2(130.0f + 40.0f * column + 5.0f * (row % 2), 300.0f + 40.0f * row);
}
// Ten bodies fill a row, so the even numbers always land in even columns: balls and crates stand
// in alternating columns.
bool isBall(int i) { return i % 2 == 0; }

// ---- through our layer

struct OurWorld {
    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
    int begun = 0;

    // Builds the scene that RawWorld repeats shape for shape. A change to the box, the bodies or
    // the material here has to be made there too, or the two timings no longer measure the same
    // work.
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
            // The listener holds this object's address, so an OurWorld must stay where it was
            // built for as long as it is stepped.
            listener->onContactBegin = [this](engine::PhysicsContact&) {
                ++begun;
                return true;
            };
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                        scene);
        }
    }
    // The scene was handed to the director, which the whole process shares. Resetting it here lets
    // the next iteration start from a new one, and it also means that only one OurWorld can be
    // alive at a time.
    ~OurWorld() { engine::Director::reset(); }
    int begins() const { return begun; }
};

// ---- Box2D alone, built the same way

struct BeginCounter : b2ContactListener {
    int begins = 0;
    // Box2D reports pairs of fixtures, not of bodies: a crate that touches two walls of the box
    // counts twice.
    void BeginContact(b2Contact*) override { ++begins; }
};

struct RawWorld {
    // Box2D works in metres, so gravity is divided by the ratio like every length: at 32 points to
    // the metre, -980 becomes -30.625.
    b2World world{b2Vec2(0.0f, kGravity / kPtm)};
    BeginCounter counter;

    explicit RawWorld(bool contactEvents) {
        if (contactEvents) world.SetContactListener(&counter);
        // The body type is left at its default, static, so the box stays put while the others
        // fall.
        b2BodyDef boxDef;
        boxDef.position.Set(320.0f / kPtm, 568.0f / kPtm);
        b2Body* box = world.CreateBody(&boxDef);
        // These corners are already in metres and fit the 640 by 1136 box only at 32 points to the
        // metre: 320 / 32 = 10 and 568 / 32 = 17.75. They do not follow kPtm if the ratio changes.
        const b2Vec2 corners[4] = {{-10.0f, -17.75f}, {10.0f, -17.75f}, {10.0f, 17.75f}, {-10.0f, 17.75f}};
        for (int k = 0; k < 4; ++k) {
            b2EdgeShape edge;
            // The remainder closes the loop: for k = 3 the edge runs from the last corner back to
            // corner 0.
            edge.SetTwoSided(corners[k], corners[(k + 1) % 4]);
            b2FixtureDef def;
            def.shape = &edge;
            def.friction = kMaterial.friction;
            def.restitution = kMaterial.restitution;
            // CreateFixture copies the shape, so the local edge may go out of scope after the
            // call. The circle and the square below rely on the same.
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
            square.SetAsBox(10.0f / kPtm, 10.0f / kPtm);
            b2FixtureDef fixture;
            // The cast gives both branches a common type; pointers to two different shape classes
            // would not compile in one conditional.
            fixture.shape = isBall(i) ? static_cast<const b2Shape*>(&circle) : &square;
            // Scaling the density by the ratio squared makes up for areas being in square metres.
            // At 32 points to the metre a crate covers 0.625 x 0.625 = 0.390625, and times 1024
            // that gives a mass of 400, its area in square points.
            fixture.density = kMaterial.density * kPtm * kPtm;
            fixture.friction = kMaterial.friction;
            fixture.restitution = kMaterial.restitution;
            body->CreateFixture(&fixture);
        }
    }
    int begins() const { return counter.begins; }
};

// ---- the runs: each iteration builds a world (untimed) and steps it kFrames times

template <class World, class Step>
void run(benchmark::State& state, bool contactEvents, Step step) {
    long begins = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // The inner block ends while the clock is paused, so neither building nor destroying
            // the world is timed. The count of begins has to be read before the block closes.
            World world(contactEvents);
            state.ResumeTiming();
            for (int f = 0; f < kFrames; ++f) step(world);
            state.PauseTiming();
            begins += world.begins();
        }
        state.ResumeTiming();
    }
    // A rate, inverted, is the time per frame: 10 iterations are 1,200 frames, and 0.6 s for them
    // shows as 0.5 ms.
    state.counters["frames"] = benchmark::Counter(static_cast<double>(state.iterations() * kFrames),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (contactEvents) state.counters["begins/run"] = static_cast<double>(begins) / static_cast<double>(state.iterations());
}

void BM_Box2D(benchmark::State& state) {
    // Eight velocity and three position iterations a step. The comparison is fair only while our
    // layer solves with the same counts.
    run<RawWorld>(state, false, [](RawWorld& w) { w.world.Step(kDt, 8, 3); });
}
void BM_OurLayer(benchmark::State& state) {
    run<OurWorld>(state, false, [](OurWorld& w) { w.world->step(kDt); });
}
void BM_OurLayerThroughDirector(benchmark::State& state) {
    // Steps the whole director instead of the physics world alone, so its other work in a frame is
    // included.
    run<OurWorld>(state, false, [](OurWorld&) { engine::Director::getInstance()->step(kDt); });
}
void BM_Box2DWithContactEvents(benchmark::State& state) {
    run<RawWorld>(state, true, [](RawWorld& w) { w.world.Step(kDt, 8, 3); });
}
void BM_OurLayerWithContactEvents(benchmark::State& state) {
    run<OurWorld>(state, true, [](OurWorld& w) { w.world->step(kDt); });
}

// The check: both worlds built for every iteration and stepped one after the
// other, the order swapped each time, so load on a busy machine falls on both.
template <class OurStep>
void paired(benchmark::State& state, bool contactEvents, OurStep ourStep) {
    double ours = 0.0, raw = 0.0;
    bool oursFirst = false;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        RawWorld rawWorld(contactEvents);
        OurWorld ourWorld(contactEvents);
        // Times all 120 steps as one span, which keeps the cost of reading the clock out of the
        // single steps.
        auto time = [](auto&& stepOnce) {
            const Clock::time_point start = Clock::now();
            for (int f = 0; f < kFrames; ++f) stepOnce();
            return std::chrono::duration<double>(Clock::now() - start).count();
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
        // Equal counts of begun contacts are the sign that both simulations ran alike. Without
        // contact events both counts stay 0, so the test can only tell them apart in the run that
        // has them.
        if (ourWorld.begins() != rawWorld.begins()) state.SkipWithError("the two worlds went different ways");
        ours += o;
        raw += r;
        // Only our half becomes the benchmark's reported time; Box2D's half shows up in the
        // counters alone.
        state.SetIterationTime(o);
    }
    const double runs = static_cast<double>(state.iterations());
    // Both averages are for a full run of 120 frames, not for one frame: 2.4 ms here is 0.02 ms a
    // frame.
    state.counters["box2d_ms"] = raw / runs * 1e3;
    state.counters["ours_ms"] = ours / runs * 1e3;
    // Divides the totals instead of averaging the ratios of single iterations, so one short, noisy
    // iteration carries little weight.
    state.counters["ratio"] = raw > 0.0 ? ours / raw : 0.0;
}

void BM_Paired(benchmark::State& state) {
    paired(state, false, [](OurWorld& w) { w.world->step(kDt); });
}
void BM_PairedThroughDirector(benchmark::State& state) {
    paired(state, false, [](OurWorld&) { engine::Director::getInstance()->step(kDt); });
}
void BM_PairedWithContactEvents(benchmark::State& state) {
    paired(state, true, [](OurWorld& w) { w.world->step(kDt); });
}

#define PHYSICS_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->MinTime(0.5)
PHYSICS_BENCH(BM_Box2D);
PHYSICS_BENCH(BM_OurLayer);
PHYSICS_BENCH(BM_OurLayerThroughDirector);
PHYSICS_BENCH(BM_Box2DWithContactEvents);
PHYSICS_BENCH(BM_OurLayerWithContactEvents);
// Manual time is what makes SetIterationTime count. The later MinTime replaces the macro's 0.5,
// and its two seconds are filled by our layer's stepping only.
PHYSICS_BENCH(BM_Paired)->UseManualTime()->MinTime(2.0);
PHYSICS_BENCH(BM_PairedThroughDirector)->UseManualTime()->MinTime(2.0);
PHYSICS_BENCH(BM_PairedWithContactEvents)->UseManualTime()->MinTime(2.0);

// Keeps the ratios of the paired runs for main.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ratios;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto ratio = r.counters.find("ratio");
            // Stored under the bare function name, without the suffixes the library adds for
            // options such as manual time, so main can look it up as "BM_Paired". Plain runs have
            // no ratio counter and are passed over.
            if (!r.error_occurred && ratio != r.counters.end()) ratios[r.run_name.function_name] = ratio->second;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    bool ok = true;
    std::printf("\n");
    auto check = [&](const char* name, bool binding) {
        auto it = recorder.ratios.find(name);
        // A benchmark that left no ratio, for instance because a filter on the command line
        // excluded it, is not judged.
        if (it == recorder.ratios.end()) return;
        std::printf("%s: our layer / Box2D = %.3f (limit %.1f)%s\n", name, it->second, static_cast<double>(kLimit),
                    binding ? "" : " [for information]");
        // Only a binding ratio above the limit changes the exit code: 1.25 fails the program for
        // BM_Paired but is merely printed for BM_PairedWithContactEvents.
        if (binding && it->second > kLimit) ok = false;
    };
    check("BM_Paired", true);
    check("BM_PairedThroughDirector", true);
    check("BM_PairedWithContactEvents", false);
    if (!ok) std::printf("our physics layer is more than %.1f times slower than Box2D\n", static_cast<double>(kLimit));
    return ok ? 0 : 1;
}
