#pragma once
// The pending actions of the main-thread dispatcher, apart from the engine so
// that it can be driven directly. Any thread posts; the main thread takes the
// whole queue once per frame and runs it outside the lock.
#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // Throws std::invalid_argument naming "action" for an empty action.
    void Post(Action action);

    // One frame's run on the main thread: moves everything posted so far into
    // batch (cleared first, so its storage is reused) and runs it in order.
    // Actions posted meanwhile wait for the next run. An action that throws
    // ends the run: the rest of its batch is dropped, the pending queue is not
    // touched, and the exception goes to the caller. The batch is empty again
    // when the run ends, so whatever its actions captured is released then,
    // whether they ran or were dropped.
    void RunBatch(std::vector<Action>& batch);

    // True when nothing is known to be pending (no lock taken).
    bool IsEmpty() const { return noActionQueueToExecuteUpdateFunc_.load(std::memory_order_acquire); }
    std::size_t PendingCount() const;

private:
    mutable std::mutex lock_;
    std::vector<Action> actionQueuesUpdateFunc_;
    std::atomic<bool> noActionQueueToExecuteUpdateFunc_{true};
};
