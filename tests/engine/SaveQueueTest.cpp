/*
 * Tests how SaveQueue holds back and merges save requests while a batch is open. A request names
 * an owner and a callback: outside a batch the callback runs at once, inside one it waits until
 * the outermost batch closes. The director's frames and the delivery of touches open batches of
 * their own, and a batch of file writes ends with one folder sync.
 */
#include "engine/SaveQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTest.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Node.h"
#include "engine/Scene.h"

using engine::SaveQueue;

namespace {

class SaveQueueTest : public EngineTest {
protected:
    std::vector<std::string> done;
    // Their addresses serve as owners; the values are not used.
    int a = 0, b = 0;
    // The name is captured by copy because the callback may run long after this call has returned.
    void ask(const int* owner, const std::string& name) {
        SaveQueue::request(owner, [this, name] { done.push_back(name); });
    }
};

TEST_F(SaveQueueTest, WithoutABatchASaveRunsAtOnce) {
    // Without a batch there is no merging, even for the same owner.
    ask(&a, "a");
    ask(&a, "a");
    EXPECT_EQ(done, (std::vector<std::string>{"a", "a"}));
    EXPECT_FALSE(SaveQueue::isBatching());
}

TEST_F(SaveQueueTest, ABatchRunsEachOwnerOnceInTheOrderFirstAskedWhenTheOutermostCloses) {
    {
        SaveQueue::Batch outer;
        ask(&b, "b");
        {
            SaveQueue::Batch inner;
            ask(&a, "a");
            // The owner already has a request waiting, so this callback is dropped and the first
            // one keeps its place. A callback should therefore read its data when it runs: data
            // captured by a later request would be lost.
            ask(&b, "b again");
        }
        EXPECT_TRUE(done.empty()) << "an inner batch closing runs nothing";
        ask(&a, "a again");
        EXPECT_TRUE(SaveQueue::isBatching());
    }
    EXPECT_EQ(done, (std::vector<std::string>{"b", "a"}));
}

TEST_F(SaveQueueTest, ASaveThatAsksAgainRunsOnceMoreAndACancelledOneNotAtAll) {
    {
        SaveQueue::Batch batch;
        // This asks again while the closing batch is running its requests. The owner's first
        // request is already being served, so the new one counts as fresh and runs before the
        // batch is done.
        SaveQueue::request(&a, [this] {
            done.push_back("a");
            if (done.size() == 1) ask(&a, "a second time");
        });
        ask(&b, "b");
        SaveQueue::cancel(&b);
    }
    EXPECT_EQ(done, (std::vector<std::string>{"a", "a second time"}));
}

// A frame, and a touch delivered between frames, each make what they asked for at their end.
TEST_F(SaveQueueTest, FramesAndTouchesAreBatches) {
    engine::Scene* scene = engine::Scene::create();
    director()->runWithScene(scene);
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(engine::CallFunc::create([this] {
        ask(&a, "in the frame");
        ask(&a, "in the frame");
        // Both requests have been made by now, so an empty list shows that the frame is holding
        // them.
        EXPECT_TRUE(done.empty());
    }));
    director()->step();
    EXPECT_EQ(done, (std::vector<std::string>{"in the frame"}));

    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // The test opens no batch here; without one around the delivery, the name would appear
        // twice.
        ask(&b, "in the touch");
        ask(&b, "in the touch");
        return true;
    };
    director()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
    engine::TouchInjector::began(engine::Vec2(10, 10));
    // Checked before the touch ends, so the began event must have closed its own batch.
    EXPECT_EQ(done, (std::vector<std::string>{"in the frame", "in the touch"}));
    engine::TouchInjector::ended(engine::Vec2(10, 10));
}

// The saves of one round sync their folder once, after the last of them and
// before the batch is over.
TEST_F(SaveQueueTest, TheSavesOfABatchSyncTheirFolderOnceAtItsEnd) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<std::string> order;
    // The injector serves here as a recorder: it sees each file operation, and returning 0 lets it
    // proceed. It refers to the local list by reference.
    files->setFaultInjector([&](engine::FileUtils::Operation op, const std::string& path) {
        if (op == engine::FileUtils::Operation::SYNC_FOLDER) order.push_back("folder synced");
        if (op == engine::FileUtils::Operation::WRITE) order.push_back("wrote " + path.substr(path.rfind('/') + 1));
        return 0;
    });
    auto save = [&](const int* owner, const std::string& name) {
        // Runs when the batch closes, after save has returned, hence the copies of files and name.
        SaveQueue::request(owner, [files, name, this] {
            EXPECT_TRUE(files->writeStringToFile(name, writablePath() + name));
        });
    };
    {
        SaveQueue::Batch batch;
        save(&a, "Item.csv");
        save(&b, "settings.json");
    }
    EXPECT_EQ(order, (std::vector<std::string>{"wrote Item.csv", "wrote settings.json", "folder synced"}));
    // Must be cleared before the list it writes to goes out of scope.
    files->setFaultInjector(nullptr);
}

}  // namespace
