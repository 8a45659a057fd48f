#include "core/MainThreadQueue.h"

#include <stdexcept>

#include "engine/core/Engine.h"

void MainThreadQueue::Post(Action action) {
    if (!action) throw std::invalid_argument("action");
    std::lock_guard guard(lock_);
    actionQueuesUpdateFunc_.push_back(std::move(action));
    noActionQueueToExecuteUpdateFunc_.store(false, std::memory_order_release);
    engine::Engine::Wake(); // a still screen's loop sleeps until it is told
}

void MainThreadQueue::RunBatch(std::vector<Action>& batch) {
    // What an action holds (a job's ticket, its result) goes with it, run or dropped.
    batch.clear();
    if (noActionQueueToExecuteUpdateFunc_.load(std::memory_order_acquire)) return;
    {
        std::lock_guard guard(lock_);
        batch.insert(batch.end(), std::make_move_iterator(actionQueuesUpdateFunc_.begin()),
                     std::make_move_iterator(actionQueuesUpdateFunc_.end()));
        actionQueuesUpdateFunc_.clear();
        noActionQueueToExecuteUpdateFunc_.store(true, std::memory_order_release);
    }
    try {
        for (std::size_t i = 0; i < batch.size(); ++i) batch[i]();
    } catch (...) {
        batch.clear();
        throw;
    }
    batch.clear();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard guard(lock_);
    return actionQueuesUpdateFunc_.size();
}
