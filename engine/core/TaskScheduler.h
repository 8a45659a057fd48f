#pragma once
// Runs the started tasks (engine internal): resumes each when its wait is due,
// stops them on request, and frees finished ones.
#include <memory>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class Component;

struct TaskState {
    detail::TaskCoroutine root{};
    Component* owner = nullptr;
    bool running = false;  // on the stack right now: freed when it suspends
    bool stopped = false;
    bool finished = false;
};

class TaskScheduler {
public:
    static TaskScheduler& Get();

    TaskHandle Start(Task task, Component* owner);
    void Stop(TaskState& state);
    void StopOwnedBy(const Component* owner);

    // The task phase (after Update) and the end-of-frame phase (after drawing).
    void RunDue();
    void RunEndOfFrame();
    bool InEndOfFrame() const { return inEndOfFrame_; }

    // A timed wait is due within `seconds` of scaled or real time, or some
    // task waits for a frame or polls a predicate.
    bool HasWorkWithin(double seconds) const;
    std::size_t Count() const;
    void Clear();

private:
    void Resume(TaskState& state);
    static detail::TaskCoroutine Leaf(detail::TaskCoroutine root);
    void Compact();

    std::vector<std::shared_ptr<TaskState>> tasks_;
    bool inEndOfFrame_ = false;
};

} // namespace engine
