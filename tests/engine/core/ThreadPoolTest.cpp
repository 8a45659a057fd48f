#include <gtest/gtest.h>

#include <atomic>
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
