#pragma once
// A fixed pool of worker threads. Jobs run in posting order of pick-up; a job
// that throws is logged and does not take its worker down.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
public:
    explicit ThreadPool(std::size_t workers);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Post(std::function<void()> job);
    // Blocks until the queue is empty and no job runs (tests and shutdown).
    void WaitIdle();
    std::size_t Size() const { return workers_.size(); }

    // The process-wide pool: one worker per core, at least two.
    static ThreadPool& Shared();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace engine
