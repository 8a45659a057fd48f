#pragma once
// Timed tasks as C++20 coroutines. A task is a function returning Task that
// co_awaits one of the waits below, another Task, or any object with a member
// `bool IsDone() const` (polled once per frame, e.g. a web request):
//
//   Task Blink() { for (;;) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//   TaskHandle h = StartTask(Blink());   // runs at once up to its first wait
//
// Timed waits never resume in the frame they began in.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Scaled time: stops while the time scale is 0.
struct WaitForSeconds {
    float seconds = 0;
};
struct WaitForSecondsRealtime {
    float seconds = 0;
};
// Resumes in the task phase of the next frame.
struct NextFrame {};
// Resumes after the frame was drawn.
struct EndOfFrame {};
// Resumes in the first task phase in which the predicate holds (at once when it already does).
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};

template <class T>
concept Pollable = requires(const T& t) {
    { t.IsDone() } -> std::convertible_to<bool>;
};

// A pollable whose completion wakes a sleeping frame loop (Engine::Wake), so a
// still screen waiting on it needs no frames until then: it declares
// `static constexpr bool kWakesEngine = true`.
template <class T>
concept WakesEngine = Pollable<T> && requires { requires T::kWakesEngine; };

class Task;

namespace detail {

// Signal: polled like Predicate, but what it waits for wakes the loop itself.
enum class WaitKind { None, NextFrame, ScaledTime, RealTime, EndOfFrame, Predicate, Signal, Child };

struct TaskPromiseBase;
// What the running task is waiting for; read by the scheduler.
struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::uint64_t frame = 0;  // frame in which the wait began (or is due, for EndOfFrame)
    std::function<bool()> predicate;
};

// Fills a wait from the clock; defined in TaskScheduler.cpp.
void BeginWait(WaitState& wait, WaitKind kind, double seconds = 0);
void ReportTaskFailure(const char* what);

struct TaskPromise;
using TaskCoroutine = std::coroutine_handle<TaskPromise>;

struct TaskPromise {
    WaitState wait;
    TaskCoroutine child{};
    TaskCoroutine parent{};
    bool failed = false;  // this task, or one it awaited, threw

    Task get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(TaskCoroutine self) noexcept {
            auto parentHandle = self.promise().parent;
            if (self.promise().failed) {
                // A failed step fails every task waiting on it: none of them
                // goes on as if it had succeeded; the scheduler ends the chain.
                for (auto p = parentHandle; p; p = p.promise().parent) p.promise().failed = true;
                return std::noop_coroutine();
            }
            if (parentHandle) {
                parentHandle.promise().child = {};
                parentHandle.promise().wait.kind = WaitKind::None;
                return parentHandle;
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
        failed = true;
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const std::exception& e) {
            ReportTaskFailure(e.what());
        } catch (...) {
            ReportTaskFailure("unknown error");
        }
    }

    struct Suspend {
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    Suspend await_transform(WaitForSeconds w) {
        BeginWait(wait, WaitKind::ScaledTime, w.seconds);
        return {};
    }
    Suspend await_transform(WaitForSecondsRealtime w) {
        BeginWait(wait, WaitKind::RealTime, w.seconds);
        return {};
    }
    Suspend await_transform(NextFrame) {
        BeginWait(wait, WaitKind::NextFrame);
        return {};
    }
    Suspend await_transform(EndOfFrame) {
        BeginWait(wait, WaitKind::EndOfFrame);
        return {};
    }
    Suspend await_transform(WaitUntil w) {
        if (!w.predicate || w.predicate()) return {true};
        BeginWait(wait, WaitKind::Predicate);
        wait.predicate = std::move(w.predicate);
        return {};
    }
    Suspend await_transform(WaitWhile w) {
        if (!w.predicate || !w.predicate()) return {true};
        BeginWait(wait, WaitKind::Predicate);
        wait.predicate = [p = std::move(w.predicate)] { return !p(); };
        return {};
    }
    template <Pollable P>
    Suspend await_transform(P&& pollable) {
        // The awaited object lives at least as long as the co_await expression.
        auto* target = &pollable;
        if (target->IsDone()) return {true};
        BeginWait(wait, WakesEngine<std::remove_cvref_t<P>> ? WaitKind::Signal : WaitKind::Predicate);
        wait.predicate = [target] { return static_cast<bool>(target->IsDone()); };
        return {};
    }

    struct ChildAwaiter {
        TaskCoroutine childHandle;
        bool await_ready() const noexcept { return !childHandle || childHandle.done(); }
        std::coroutine_handle<> await_suspend(TaskCoroutine self) noexcept {
            self.promise().child = childHandle;
            self.promise().wait.kind = WaitKind::Child;
            childHandle.promise().parent = self;
            return childHandle;  // the child runs at once up to its first wait
        }
        void await_resume() const noexcept {}
    };
    // A nested task; it is owned by the awaiting task's frame.
    ChildAwaiter await_transform(Task&& child);
    ChildAwaiter await_transform(Task& child);
};

} // namespace detail

class Task {
public:
    using promise_type = detail::TaskPromise;

    Task() = default;
    explicit Task(detail::TaskCoroutine h) : handle_(h) {}
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool Valid() const { return static_cast<bool>(handle_); }
    detail::TaskCoroutine Release() { return std::exchange(handle_, {}); }
    detail::TaskCoroutine handle() const { return handle_; }

private:
    detail::TaskCoroutine handle_{};
};

inline Task detail::TaskPromise::get_return_object() { return Task(TaskCoroutine::from_promise(*this)); }
inline detail::TaskPromise::ChildAwaiter detail::TaskPromise::await_transform(Task&& child) {
    return ChildAwaiter{child.handle()};
}
inline detail::TaskPromise::ChildAwaiter detail::TaskPromise::await_transform(Task& child) {
    return ChildAwaiter{child.handle()};
}

struct TaskState;

// Names a started task; empty when the task could not start. Reads as not
// running once the task finished or was stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    std::shared_ptr<TaskState> state() const { return state_.lock(); }

private:
    std::weak_ptr<TaskState> state_;
};

} // namespace engine
