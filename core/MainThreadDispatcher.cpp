#include "core/MainThreadDispatcher.h"

MainThreadQueue& MainThreadDispatcher::Pending() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadDispatcher::executeInUpdate(std::function<void()> action) { Pending().Post(std::move(action)); }

void MainThreadDispatcher::Update() { Pending().RunBatch(actionCopiedQueueUpdateFunc); }
