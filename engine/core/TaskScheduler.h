#pragma once
// Runs the started tasks (engine internal): resumes each when its wait is due,
// stops them on request, and frees finished ones.
#include <memory>
#include <optional>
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
    // Real seconds until the first timed wait is due (0 when a task waits for a
    // frame or polls a predicate); none when no task needs a frame by itself.
    std::optional<double> SecondsUntilDue() const;
    std::size_t Count() const;
    // Resumes so far: a frame in which a task ran did something.
    std::uint64_t Resumes() const { return resumes_; }
    void Clear();

private:
    void Resume(TaskState& state);
    static detail::TaskCoroutine Leaf(detail::TaskCoroutine root);
    void Compact();

    std::vector<std::shared_ptr<TaskState>> tasks_;
    bool inEndOfFrame_ = false;
    std::uint64_t resumes_ = 0;
};

} // namespace engine
