#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"

using engine::ThreadPool;

TEST(ThreadPool, RunsEveryJobOnWorkersAndSurvivesAThrowingJob) {
    engine::Log::StartCapture();
    ThreadPool pool(3);
    std::atomic<int> done{0};
    const auto caller = std::this_thread::get_id();
    std::atomic<bool> ranOnCaller{false};
    pool.Post([] { throw std::runtime_error("job broke"); });
    for (int i = 0; i < 200; ++i)
        pool.Post([&] {
            if (std::this_thread::get_id() == caller) ranOnCaller = true;
            ++done;
        });
    pool.WaitIdle();
    EXPECT_EQ(done.load(), 200);
    EXPECT_FALSE(ranOnCaller.load());
    EXPECT_TRUE(engine::Log::CapturedContains("job broke"));
    engine::Log::StopCapture();
    engine::Log::ClearCaptured();
}

TEST(ThreadPool, DestructionFinishesQueuedJobs) {
    std::atomic<int> done{0};
    {
        ThreadPool pool(2);
        for (int i = 0; i < 50; ++i) pool.Post([&] { ++done; });
    }
    EXPECT_EQ(done.load(), 50);
}

// Jobs posted together spread over the workers; jobs posted one at a time go
// to the worker that went idle last, so what a worker keeps per thread (a
// database connection and its cached pages) stays warm.
TEST(ThreadPool, ABurstSpreadsAndOneJobAtATimeStaysOnTheLastWorker) {
    ThreadPool pool(4);
    std::mutex lock;
    std::set<std::thread::id> burst;
    std::atomic<int> arrived{0};
    for (int i = 0; i < 4; ++i)
        pool.Post([&] {
            {
                std::lock_guard guard(lock);
                burst.insert(std::this_thread::get_id());
            }
            // Each job holds its worker until all four run, so four workers must take them.
            ++arrived;
            while (arrived.load() < 4) std::this_thread::yield();
        });
    pool.WaitIdle();
    EXPECT_EQ(burst.size(), 4u);

    // Every worker is asleep now (the burst had them all started).
    std::set<std::thread::id> serial;
    for (int i = 0; i < 50; ++i) {
        pool.Post([&] {
            std::lock_guard guard(lock);
            serial.insert(std::this_thread::get_id());
        });
        pool.WaitIdle();
    }
    EXPECT_EQ(serial.size(), 1u);
}
