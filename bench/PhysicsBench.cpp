// 100 bodies falling into a box, stepped at 60 Hz through our physics layer
// (nodes following bodies, masks, contact plumbing) and, in the same run, the
// same world stepped by Box2D directly. Our layer must stay within 1.2 times
// of raw Box2D; the program says so and fails when it does not.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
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
    const int row = i / 10, column = i % 10;
    return engine::Vec2(130.0f + 40.0f * column + 5.0f * (row % 2), 300.0f + 40.0f * row);
}
bool isBall(int i) { return i % 2 == 0; }

// ---- through our layer

struct OurWorld {
    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
    int begun = 0;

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
            listener->onContactBegin = [this](engine::PhysicsContact&) {
                ++begun;
                return true;
            };
            engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                        scene);
        }
    }
    ~OurWorld() { engine::Director::reset(); }
    int begins() const { return begun; }
};

// ---- Box2D alone, built the same way

struct BeginCounter : b2ContactListener {
    int begins = 0;
    void BeginContact(b2Contact*) override { ++begins; }
};

struct RawWorld {
    b2World world{b2Vec2(0.0f, kGravity / kPtm)};
    BeginCounter counter;

    explicit RawWorld(bool contactEvents) {
        if (contactEvents) world.SetContactListener(&counter);
        b2BodyDef boxDef;
        boxDef.position.Set(320.0f / kPtm, 568.0f / kPtm);
        b2Body* box = world.CreateBody(&boxDef);
        const b2Vec2 corners[4] = {{-10.0f, -17.75f}, {10.0f, -17.75f}, {10.0f, 17.75f}, {-10.0f, 17.75f}};
        for (int k = 0; k < 4; ++k) {
            b2EdgeShape edge;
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
            square.SetAsBox(10.0f / kPtm, 10.0f / kPtm);
            b2FixtureDef fixture;
            fixture.shape = isBall(i) ? static_cast<const b2Shape*>(&circle) : &square;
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
            World world(contactEvents);
            state.ResumeTiming();
            for (int f = 0; f < kFrames; ++f) step(world);
            state.PauseTiming();
            begins += world.begins();
        }
        state.ResumeTiming();
    }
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
    run<OurWorld>(state, false, [](OurWorld&) { engine::Director::getInstance()->step(kDt); });
}
void BM_Box2DWithContactEvents(benchmark::State& state) {
    run<RawWorld>(state, true, [](RawWorld& w) { w.world.Step(kDt, 8, 3); });
}
void BM_OurLayerWithContactEvents(benchmark::State& state) {
    run<OurWorld>(state, true, [](OurWorld& w) { w.world->step(kDt); });
}

// Five repetitions each; the pairs run back to back.
#define PHYSICS_BENCH(name) BENCHMARK(name)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(5)
PHYSICS_BENCH(BM_Box2D);
PHYSICS_BENCH(BM_OurLayer);
PHYSICS_BENCH(BM_OurLayerThroughDirector);
PHYSICS_BENCH(BM_Box2DWithContactEvents);
PHYSICS_BENCH(BM_OurLayerWithContactEvents);

// Keeps each repetition's time so main can compare the fastest of each pair: on a
// busy machine the fastest repetition is the one least disturbed.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Iteration) _times[r.run_name.function_name].push_back(r.GetAdjustedRealTime());
            // Only aggregates are reported when asked so: the median stands in.
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                _medians[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // False when the benchmark did not run (filtered out).
    bool fastest(const std::string& name, double& out) const {
        auto it = _times.find(name);
        if (it != _times.end() && !it->second.empty()) {
            out = *std::min_element(it->second.begin(), it->second.end());
            return true;
        }
        auto median = _medians.find(name);
        if (median == _medians.end()) return false;
        out = median->second;
        return true;
    }

private:
    std::map<std::string, std::vector<double>> _times;
    std::map<std::string, double> _medians;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    bool ok = true;
    auto compare = [&](const char* ours, const char* raw, bool binding) {
        double o = 0, r = 0;
        if (!recorder.fastest(ours, o) || !recorder.fastest(raw, r)) return;
        const double ratio = o / r;
        std::printf("%s / %s = %.3f (limit %.1f)%s\n", ours, raw, ratio, static_cast<double>(kLimit),
                    binding ? "" : " [for information]");
        if (binding && ratio > kLimit) ok = false;
    };
    compare("BM_OurLayer", "BM_Box2D", true);
    compare("BM_OurLayerThroughDirector", "BM_Box2D", true);
    compare("BM_OurLayerWithContactEvents", "BM_Box2DWithContactEvents", false);
    if (!ok) std::printf("our physics layer is more than %.1f times slower than Box2D\n", static_cast<double>(kLimit));
    return ok ? 0 : 1;
}
