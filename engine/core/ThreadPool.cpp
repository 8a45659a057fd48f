#include "engine/core/ThreadPool.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

ThreadPool::ThreadPool(std::size_t workers) {
    workers = std::max<std::size_t>(1, workers);
    sleepers_.reserve(workers);
    sleeping_.reserve(workers);
    workers_.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        sleepers_.push_back(std::make_unique<Sleeper>());
        workers_.emplace_back([this, s = sleepers_.back().get()] { Run(*s); });
    }
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        for (auto& s : sleepers_) {
            s->woken = true;
            s->wake.notify_one();
        }
    }
    for (auto& t : workers_) t.join();
}

void ThreadPool::Post(std::function<void()> job) {
    Sleeper* chosen = nullptr;
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        // A worker that is awake looks at the queue before it sleeps again, so
        // one sleeper per post is enough.
        if (!sleeping_.empty()) {
            chosen = sleeping_.back();
            sleeping_.pop_back();
            chosen->woken = true;
        }
    }
    // Sleepers live as long as the pool, and woken was set under the lock, so
    // the wake-up cannot be lost.
    if (chosen) chosen->wake.notify_one();
}

void ThreadPool::WaitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

void ThreadPool::Run(Sleeper& self) {
    std::unique_lock lock(mutex_);
    for (;;) {
        bool tookFromMe = false;
        while (jobs_.empty() && !stopping_) {
            // Woken for a job that a working thread took first: this one goes
            // to the bottom, the one that took it is the warm one.
            if (tookFromMe)
                sleeping_.insert(sleeping_.begin(), &self);
            else
                sleeping_.push_back(&self);
            self.woken = false;
            self.wake.wait(lock, [&] { return self.woken; });
            tookFromMe = true;
        }
        if (jobs_.empty()) return;  // stopping and drained
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            Log::Error(std::string("ThreadPool: job failed: ") + e.what());
        } catch (...) {
            Log::Error("ThreadPool: job failed with an unknown error");
        }
        job = nullptr;  // what the job holds goes before it counts as done
        lock.lock();
        --running_;
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

ThreadPool& ThreadPool::Shared() {
    static ThreadPool pool(std::max(2u, std::thread::hardware_concurrency()));
    return pool;
}

} // namespace engine
