#pragma once
// A fixed pool of worker threads. Jobs run in posting order of pick-up; a job
// that throws is logged and does not take its worker down.
//
// A post wakes the worker that went idle last (a stack, not a queue): when the
// pool is mostly idle, as in a game, one worker runs job after job. What it
// keeps per thread stays warm that way: the database connection of that
// worker has its pages cached, and a write it made itself does not throw them
// away, whereas a write by another connection does (SQLite drops a
// connection's page cache when the file changed under it).
//
// Thread safety: Post and WaitIdle from any thread; the destructor from the
// owner's thread, never from a worker.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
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
    // One per worker: its own wake-up, so that a post wakes exactly the
    // worker it chose.
    struct Sleeper {
        std::condition_variable wake;
        bool woken = false;
    };
    void Run(Sleeper& self);

    std::mutex mutex_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    // Sleeping workers, the one that went to sleep last at the back.
    std::vector<Sleeper*> sleeping_;
    std::size_t running_ = 0;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Sleeper>> sleepers_;
    std::vector<std::thread> workers_;
};

} // namespace engine
