/*
 * Tests the queue behind the dispatcher without an engine. Any thread may Post; RunBatch takes
 * what is pending as one batch and runs it in posting order on the calling thread. What an action
 * posts while it runs goes to the next batch, and an exception leaves RunBatch and drops the rest
 * of the current one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <map>
#include <memory>
#include <stdexcept>
#include <thread>

#include "core/MainThreadQueue.h"

namespace {
// Stands in for one frame loop. The batch vector belongs to the caller and lives on between runs,
// so anything left in it would be there at the next Run.
struct Frame {
    MainThreadQueue queue;
    std::vector<MainThreadQueue::Action> batch;
    void Run() { queue.RunBatch(batch); }
};
} // namespace

TEST(MainThreadQueue, ActionsFromSeveralWorkersRunInOneBatchInPostingOrder) {
    Frame f;
    std::mutex orderLock;
    std::vector<int> posted, ran;
    std::vector<std::thread> workers;
    for (int w = 0; w < 5; ++w)
        workers.emplace_back([&, w] {
            for (int i = 0; i < 2; ++i) {
                // Worker 3's second post gets 31; with two posts per worker the tags cannot
                // collide.
                const int tag = w * 10 + i;
                // Record the posting order under the same lock order the queue sees.
                std::lock_guard guard(orderLock);
                // Noting the tag and posting it happen under one lock, otherwise another worker
                // could slip in between and the two orders would differ.
                posted.push_back(tag);
                f.queue.Post([&ran, tag] { ran.push_back(tag); });
            }
        });
    for (auto& t : workers) t.join();
    EXPECT_FALSE(f.queue.IsEmpty());
    f.Run();
    EXPECT_EQ(ran, posted);
    EXPECT_EQ(ran.size(), 10u);
    EXPECT_TRUE(f.queue.IsEmpty());
}

TEST(MainThreadQueue, ActionPostedByAnActionRunsNextFrame) {
    Frame f;
    std::vector<std::string> ran;
    f.queue.Post([&] {
        ran.push_back("first");
        f.queue.Post([&] { ran.push_back("second"); });
    });
    f.Run();
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    f.Run();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(MainThreadQueue, EmptyActionIsRefusedAndLeavesTheQueueAlone) {
    Frame f;
    f.queue.Post([] {});
    // Written out instead of EXPECT_THROW because the message is checked as well.
    try {
        f.queue.Post(MainThreadQueue::Action{});
        FAIL() << "an empty action was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "action");
    }
    // The one left is the valid action posted first.
    EXPECT_EQ(f.queue.PendingCount(), 1u);
}

TEST(MainThreadQueue, FailingActionDropsTheRestOfItsBatchOnly) {
    Frame f;
    std::vector<int> ran;
    f.queue.Post([&] { ran.push_back(1); });
    f.queue.Post([&] {
        f.queue.Post([&] { ran.push_back(4); });  // pending, not part of this batch
        throw std::runtime_error("boom");
    });
    f.queue.Post([&] { ran.push_back(3); });
    EXPECT_THROW(f.Run(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    // Posted after the failure, so it queues behind 4, which the failing action had posted before
    // it threw.
    f.queue.Post([&] { ran.push_back(5); });
    f.Run();
    EXPECT_EQ(ran, (std::vector<int>{1, 4, 5}));  // 3 never runs
}

TEST(MainThreadQueue, FrameWithNothingPostedRunsNothing) {
    Frame f;
    f.Run();
    EXPECT_TRUE(f.batch.empty());
    int runs = 0;
    f.queue.Post([&] { ++runs; });
    f.Run();
    f.Run();  // the batch of the last frame is not run again
    EXPECT_EQ(runs, 1);
}

// Many threads post while the main thread runs frames: every action runs
// exactly once, each thread's actions in its own order.
TEST(MainThreadQueue, ConcurrentPostsWhileFramesRunLoseNothing) {
    constexpr int kThreads = 8, kPerThread = 2000;
    Frame f;
    // Needs no lock: the workers only post, and the actions that write here run inside Run on the
    // main thread.
    std::map<int, std::vector<int>> ranPerThread;  // main thread only
    std::atomic<int> finished{0};
    // Eight workers and the main thread, so that posting and running start together.
    std::barrier start(kThreads + 1);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            // t and i are captured by value, since the action runs after the loop has moved on.
            for (int i = 0; i < kPerThread; ++i) f.queue.Post([&ranPerThread, t, i] { ranPerThread[t].push_back(i); });
            finished.fetch_add(1);
        });
    start.arrive_and_wait();
    while (finished.load() < kThreads) f.Run();
    // A worker counts itself finished after its last post. Once all eight have done so everything
    // is queued, but the loop's last Run may have taken its batch just before, so one more run
    // collects the rest.
    f.Run();
    for (auto& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) {
        const auto& got = ranPerThread[t];
        // 2000 entries that read 0 to 1999 in order leave no room for a lost, doubled or swapped
        // action.
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kPerThread)) << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(got[static_cast<std::size_t>(i)], i);
    }
}

TEST(MainThreadQueue, WhatADroppedActionHoldsIsReleasedWithTheFailedRun) {
    Frame f;
    auto held = std::make_shared<int>(0);
    f.queue.Post([] { throw std::runtime_error("boom"); });
    // The action's copy is the second owner.
    f.queue.Post([held] {});
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_THROW(f.Run(), std::runtime_error);
    // The Frame and its batch vector are still alive here, so RunBatch must empty the batch itself
    // even when an action throws.
    EXPECT_EQ(held.use_count(), 1) << "nothing else will be posted to release it later";
}
