// What the engine core costs on a 2,000-node tree with 500 running actions and 50
// touch listeners, measured where the engine does the work: a director step
// advances the actions and timers (it does not walk the tree); a tap walks the whole
// tree in drawing order to offer the touch to its listeners, top-most first; a
// visit walks it the same way, as a drawing view does once a frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "Budget.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using namespace engine;

namespace {

constexpr int kNodes = 2000;
constexpr int kActions = 500;
constexpr int kListeners = 50;

// 20 panels of 99 children each (plus the panels: 2,000 nodes under the scene).
void buildScene() {
    Director::reset();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    int made = 0, actions = 0, listeners = 0;
    while (made < kNodes) {
        Node* panel = Node::create();
        panel->setContentSize(Size(640, 1136));
        panel->setCascadeOpacityEnabled(true);
        scene->addChild(panel, made % 3);
        ++made;
        for (int i = 0; i < 99 && made < kNodes; ++i, ++made) {
            Node* child = Node::create();
            child->setPosition(static_cast<float>(i * 6), static_cast<float>(made % 1136));
            child->setContentSize(Size(40, 40));
            panel->addChild(child, i % 5 - 2);
            if (actions < kActions) {
                ++actions;
                child->runAction(RepeatForever::create(Sequence::create(
                    MoveBy::create(0.5f, Vec2(10, 0)), FadeTo::create(0.5f, 128), MoveBy::create(0.5f, Vec2(-10, 0)),
                    FadeTo::create(0.5f, 255), nullptr)));
            }
            if (listeners < kListeners && i % 2 == 0) {
                ++listeners;
                auto* l = EventListenerTouchOneByOne::create();
                l->onTouchBegan = [child](Touch* t, Event*) { return child->hitTest(t->getLocation()); };
                l->onTouchEnded = [](Touch*, Event*) {};
                dispatcher->addEventListenerWithSceneGraphPriority(l, child);
            }
        }
    }
    Director::getInstance()->step();
}

void BM_DirectorStep(benchmark::State& state) {
    buildScene();
    for (auto _ : state) Director::getInstance()->step();
    state.counters["actions"] = kActions;
    Director::reset();
}
BENCHMARK(BM_DirectorStep);

void BM_TapThroughListeners(benchmark::State& state) {
    buildScene();
    // A point no listener claims, so each tap is offered to all 50.
    for (auto _ : state) TouchInjector::tap(Vec2(639, 1135));
    state.counters["nodes"] = kNodes;
    Director::reset();
}
BENCHMARK(BM_TapThroughListeners);

void BM_VisitInDrawingOrder(benchmark::State& state) {
    buildScene();
    std::vector<Node*> drawn;
    for (auto _ : state) {
        drawn.clear();
        collectInDrawingOrder(Director::getInstance()->getRunningScene(), false, drawn);
        benchmark::DoNotOptimize(drawn.data());
    }
    state.counters["nodes"] = static_cast<double>(drawn.size());
    Director::reset();
}
BENCHMARK(BM_VisitInDrawingOrder);

}  // namespace

int main(int argc, char** argv) {
    setLogEcho(false);
    return bench::Run(argc, argv).finish();
}
