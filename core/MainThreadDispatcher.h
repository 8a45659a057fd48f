#pragma once
// Brings work back to the main thread: any thread posts an action, the main
// thread runs the actions once per frame in posting order.
#include <functional>
#include <vector>

#include "core/MainThreadQueue.h"

class MainThreadDispatcher {
public:
    // Post from any thread; runs on the main thread in the next frame update.
    // Throws std::invalid_argument naming "action" for an empty action.
    static void executeInUpdate(std::function<void()> action);

    // The process-wide pending queue (it outlives any dispatcher object).
    static MainThreadQueue& Pending();

    // The frame update: runs what was posted so far.
    void Update();

    std::vector<MainThreadQueue::Action> actionCopiedQueueUpdateFunc;
};
