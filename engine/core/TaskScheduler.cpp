/*
 * Runs coroutine tasks from their first step to the destruction of their frames. A started task's
 * state stays in a shared list, and two passes over that list, one for due waits and one for the
 * end of the frame, resume the innermost coroutine of a task when its recorded wait has come due.
 * Stopping and resuming cooperate through the state's flags, so a frame is never destroyed while
 * it is on the stack. Finished entries are dropped only after a pass, which keeps its indices
 * stable.
 */
#include "engine/core/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

using detail::TaskCoroutine;
using detail::WaitKind;

bool TaskHandle::IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
}

void detail::BeginWait(WaitState& wait, WaitKind kind, double seconds) {
    wait.kind = kind;
    wait.predicate = nullptr;
    // The starting frame is kept so that Due can insist on a later one, even for a wait of zero
    // seconds.
    wait.frame = Time::frameCount();
    if (kind == WaitKind::ScaledTime) wait.until = Time::timeAsDouble() + seconds;
    if (kind == WaitKind::RealTime) wait.until = Time::realtimeAsDouble() + seconds;
    // Asked for during the end-of-frame phase: the end of the next frame.
    if (kind == WaitKind::EndOfFrame && TaskScheduler::Get().InEndOfFrame()) wait.frame += 1;
}

void detail::ReportTaskFailure(const char* what) { Log::Error(std::string("Task failed: ") + what); }

TaskScheduler& TaskScheduler::Get() {
    static TaskScheduler scheduler;
    return scheduler;
}

// Only the innermost awaited task has a wait that counts; its ancestors are suspended on their
// child. FinalAwaiter clears the link when a child succeeds, so the next walk ends at the parent.
TaskCoroutine TaskScheduler::Leaf(TaskCoroutine h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

TaskHandle TaskScheduler::Start(Task task, Component* owner) {
    auto state = std::make_shared<TaskState>();
    state->root = task.Release();
    state->owner = owner;
    // Listed before the first step runs, so that StopOwnedBy already finds the task if that step
    // calls it.
    tasks_.push_back(state);
    Resume(*state);
    return TaskHandle(state);
}

// The caller must hold a shared_ptr to the state, since the resumed code may clear the list.
void TaskScheduler::Resume(TaskState& s) {
    if (s.finished || s.stopped) return;
    ++resumes_;
    s.running = true;
    Leaf(s.root).resume();
    s.running = false;
    // A stop requested during the step only set a flag, so the frame is destroyed here, once it
    // has suspended. A failure in a nested task has been marked up to the root by then. Destroying
    // the root also destroys the nested tasks its frame owns.
    if (s.root.done() || s.stopped || s.root.promise().failed) {
        s.finished = true;
        s.root.destroy();
        s.root = {};
    }
}

void TaskScheduler::Stop(TaskState& s) {
    if (s.finished) return;
    s.stopped = true;
    // A running task cannot have its frame destroyed under it; Resume does that when control comes
    // back.
    if (!s.running && s.root) {
        s.finished = true;
        auto root = std::exchange(s.root, {});
        root.destroy();
    }
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    // Tasks without an owner store null, so a null argument would otherwise stop all of them.
    if (!owner) return;
    // Indexed, because destructors in a destroyed frame may start tasks and reallocate the vector.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        auto s = tasks_[i];  // keeps it alive while its frame is destroyed
        if (s->owner == owner) Stop(*s);
    }
}

namespace {
bool Due(const detail::WaitState& w) {
    const std::uint64_t frame = Time::frameCount();
    switch (w.kind) {
        case WaitKind::NextFrame: return frame > w.frame;
        // A wait of 0.5 s begun in frame 10 at time 2.0 is due at 2.5: frame 11 at 2.4 leaves it
        // asleep, frame 12 at 2.6 resumes it.
        case WaitKind::ScaledTime: return frame > w.frame && Time::timeAsDouble() >= w.until;
        case WaitKind::RealTime: return frame > w.frame && Time::realtimeAsDouble() >= w.until;
        case WaitKind::Predicate:
        case WaitKind::Signal: return w.predicate && w.predicate();
        case WaitKind::None: return true;
        case WaitKind::EndOfFrame:
        case WaitKind::Child: return false;
    }
    return false;
}
} // namespace

void TaskScheduler::RunDue() {
    // Tasks started in this phase already ran up to their first wait.
    const std::size_t count = tasks_.size();
    // The size is checked again each round because a resumed task may call Clear and empty the
    // list.
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        auto s = tasks_[i];
        if (s->finished || s->stopped) continue;
        bool due = false;
        try {
            due = Due(Leaf(s->root).promise().wait);
        } catch (const std::exception& e) {
            Log::Error(std::string("Task failed: wait condition threw: ") + e.what());
            Stop(*s);
            continue;
        }
        if (due) Resume(*s);
    }
    Compact();
}

void TaskScheduler::RunEndOfFrame() {
    inEndOfFrame_ = true;
    const std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        auto s = tasks_[i];
        if (s->finished || s->stopped) continue;
        const auto& w = Leaf(s->root).promise().wait;
        // A wait begun during this phase in frame 7 carries frame 8, so a task that asks again is
        // not resumed twice in one frame.
        if (w.kind == WaitKind::EndOfFrame && Time::frameCount() >= w.frame) Resume(*s);
    }
    inEndOfFrame_ = false;
    Compact();
}

bool TaskScheduler::HasWorkWithin(double seconds) const {
    for (const auto& s : tasks_) {
        if (s->finished || s->stopped) continue;
        const auto& w = Leaf(s->root).promise().wait;
        switch (w.kind) {
            case WaitKind::ScaledTime:
                // The real span is converted to scaled time: at scale 0.5, a span of 2 s covers a
                // wait with 1 scaled second left.
                if (Time::timeScale() > 0 && w.until - Time::timeAsDouble() <= seconds * Time::timeScale()) return true;
                break;
            case WaitKind::RealTime:
                if (w.until - Time::realtimeAsDouble() <= seconds) return true;
                break;
            case WaitKind::Child:
            case WaitKind::Signal: break;
            default: return true;
        }
    }
    return false;
}

std::optional<double> TaskScheduler::SecondsUntilDue() const {
    std::optional<double> soonest;
    auto consider = [&soonest](double seconds) {
        if (!soonest || seconds < *soonest) soonest = std::max(0.0, seconds);
    };
    for (const auto& s : tasks_) {
        if (s->finished || s->stopped) continue;
        const auto& w = Leaf(s->root).promise().wait;
        switch (w.kind) {
            case WaitKind::ScaledTime:
                // Frozen time (scale 0) never comes due on its own.
                if (Time::timeScale() > 0) consider((w.until - Time::timeAsDouble()) / Time::timeScale());
                break;
            case WaitKind::RealTime: consider(w.until - Time::realtimeAsDouble()); break;
            case WaitKind::Child:
            case WaitKind::Signal: break;
            default: return 0.0;
        }
    }
    return soonest;
}

std::size_t TaskScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(tasks_.begin(), tasks_.end(), [](const auto& s) { return !s->finished && !s->stopped; }));
}

void TaskScheduler::Compact() {
    std::erase_if(tasks_, [](const auto& s) { return s->finished; });
}

void TaskScheduler::Clear() {
    // The list is moved out first, so tasks started by destructors during Stop do not disturb this
    // loop.
    auto tasks = std::move(tasks_);
    tasks_.clear();
    for (auto& s : tasks) Stop(*s);
}

} // namespace engine
