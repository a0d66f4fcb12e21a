/*
 * Checks the queue that carries work to the main thread: any thread may post, and only a drain on
 * the main thread runs what was posted. The queue and the identity of the main thread are static,
 * so the fixture resets them around each test. A drain runs the items that were waiting when it
 * began and leaves later ones for the next drain.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/MainThread.h"

using engine::MainThread;

namespace {

class MainThreadTest : public ::testing::Test {
protected:
    void SetUp() override { MainThread::clear(); }
    // A test may end with another thread adopted, so this one is adopted again first. Clearing
    // then drops closures that still refer to the locals of the finished test.
    void TearDown() override {
        MainThread::adoptCurrentThread();
        MainThread::clear();
    }
};

TEST_F(MainThreadTest, WorkPostedFromOtherThreadsRunsOnTheMainThreadInOrderAtTheDrain) {
    constexpr int kThreads = 4, kEach = 200;
    // The workers only post; the appends happen in the drain on this thread, so the vectors need
    // no lock.
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                MainThread::post([&, t, i] {
                    allOnMain = allOnMain && MainThread::isMainThread();
                    seen[t].push_back(i);
                });
        });
    for (auto& w : workers) w.join();
    // All the workers have been joined, so everything is posted, yet nothing may have run before
    // the drain.
    EXPECT_TRUE(seen[0].empty());

    MainThread::drain();
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach));
        // Order is checked within each posting thread only, since the interleaving between threads
        // is not fixed.
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

TEST_F(MainThreadTest, WorkPostedDuringADrainWaitsForTheNextOne) {
    std::vector<std::string> ran;
    MainThread::post([&] {
        ran.push_back("first");
        MainThread::post([&] { ran.push_back("posted while draining"); });
    });
    MainThread::post([&] { ran.push_back("second"); });
    MainThread::drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    MainThread::drain();
    EXPECT_EQ(ran.back(), "posted while draining");
}

TEST_F(MainThreadTest, ClearDropsPendingWorkAndAThrowingItemKeepsTheRest) {
    int runs = 0;
    MainThread::post([&] { ++runs; });
    MainThread::clear();
    MainThread::drain();
    EXPECT_EQ(runs, 0);

    MainThread::post([] { throw std::runtime_error("boom"); });
    MainThread::post([&] { ++runs; });
    // The throwing item is used up, while the one behind it stays queued and runs at the next
    // drain.
    EXPECT_THROW(MainThread::drain(), std::runtime_error);
    MainThread::drain();
    EXPECT_EQ(runs, 1);
}

TEST_F(MainThreadTest, AnAdoptedThreadBecomesTheMainThread) {
    EXPECT_TRUE(MainThread::isMainThread());
    bool workerIsMain = true, adoptedIsMain = false, drainedThere = false;
    std::thread([&] { workerIsMain = MainThread::isMainThread(); }).join();
    EXPECT_FALSE(workerIsMain);

    // Adoption moves the role to the worker, and it stays there after the join, which is why this
    // thread is no longer the main one.
    std::thread([&] {
        MainThread::adoptCurrentThread();
        adoptedIsMain = MainThread::isMainThread();
        MainThread::post([&] { drainedThere = true; });
        MainThread::drain();
    }).join();
    EXPECT_TRUE(adoptedIsMain);
    EXPECT_TRUE(drainedThere);
    EXPECT_FALSE(MainThread::isMainThread());

    // Off the main thread a drain runs nothing.
    int runs = 0;
    MainThread::post([&] { ++runs; });
    engine::LogCapture capture;
    MainThread::drain();
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(capture.contains("off the main thread"));

    MainThread::adoptCurrentThread();
    // The refused drain left the item in the queue, so it runs once this thread is main again.
    MainThread::drain();
    EXPECT_EQ(runs, 1);
}

}  // namespace
