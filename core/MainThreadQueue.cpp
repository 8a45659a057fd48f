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
    if (noActionQueueToExecuteUpdateFunc_.load(std::memory_order_acquire)) return;
    batch.clear();
    {
        std::lock_guard guard(lock_);
        batch.insert(batch.end(), std::make_move_iterator(actionQueuesUpdateFunc_.begin()),
                     std::make_move_iterator(actionQueuesUpdateFunc_.end()));
        actionQueuesUpdateFunc_.clear();
        noActionQueueToExecuteUpdateFunc_.store(true, std::memory_order_release);
    }
    for (std::size_t i = 0; i < batch.size(); ++i) batch[i]();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard guard(lock_);
    return actionQueuesUpdateFunc_.size();
}
