/*
 * Keeps a list of callbacks behind a shared pointer and calls them in turn. Subscribe adds an
 * entry under a fresh id and hands back a Subscription whose stored function removes that id
 * again. That function holds the list weakly, so it finds nothing to do after the event has died.
 * Nothing here locks, so an event and its subscriptions belong to one thread at a time.
 */
#pragma once
// Events as callback lists: listeners run in subscription order, raising with
// no listener does nothing. Subscribe returns an RAII Subscription that
// unsubscribes when destroyed or reset and is harmless once the event is gone.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    // Exchanging with null leaves the source surely empty; a plain move of a std::function does
    // not promise that, and both objects might then unsubscribe.
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            unsubscribe_ = std::exchange(other.unsubscribe_, nullptr);
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        // Emptied before the call, so a Reset that comes back in from the unsubscribing function
        // finds nothing left to run.
        if (unsubscribe_) std::exchange(unsubscribe_, nullptr)();
    }
    explicit operator bool() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(Listener listener) {
        const std::uint64_t id = state_->nextId++;
        // Shared, so that a listener which unsubscribes itself while running stays alive through
        // the snapshot until its call returns.
        state_->listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                auto& ls = state->listeners;
                for (auto it = ls.begin(); it != ls.end(); ++it) {
                    if (it->id == id) {
                        ls.erase(it);
                        break;
                    }
                }
            }
        });
    }

    // Listeners added while raising are not called this time; listeners
    // removed while raising are not called once removed.
    void Invoke(Args... args) const {
        if (state_->listeners.empty()) return;
        std::vector<Entry> snapshot = state_->listeners;
        // A listener may destroy the event itself; this reference keeps the list valid for the
        // rest of the loop.
        auto keepAlive = state_;
        for (const auto& entry : snapshot) {
            // If A and B are subscribed and A removes B, B is still in the snapshot but its id is
            // gone, so it is skipped.
            if (!Contains(*keepAlive, entry.id)) continue;
            (*entry.fn)(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    std::size_t ListenerCount() const { return state_->listeners.size(); }
    void Clear() { state_->listeners.clear(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Listener> fn;
    };
    struct State {
        std::vector<Entry> listeners;
        std::uint64_t nextId = 1;
    };
    static bool Contains(const State& s, std::uint64_t id) {
        for (const auto& e : s.listeners)
            if (e.id == id) return true;
        return false;
    }
    std::shared_ptr<State> state_;
};

} // namespace engine
