/*
 * Covers the order in which an event calls its listeners, and what a subscription handle does when
 * it is reset between raises, during a raise, or after the event itself is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::Subscription;

TEST(Event, ListenersRunInSubscriptionOrderAndUnsubscribeOnReset) {
    Event<int> ev;
    std::vector<std::string> calls;
    auto a = ev.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = ev.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev(1);
    a.Reset();
    ev(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription sub;
    {
        Event<> ev;
        sub = ev.Subscribe([] {});
        EXPECT_EQ(ev.ListenerCount(), 1u);
    }
    sub.Reset();  // the event is gone: nothing happens
    SUCCEED();
}

TEST(Event, ListenerRemovedDuringRaiseIsNotCalled) {
    Event<> ev;
    Subscription second;
    int secondCalls = 0;
    // This listener was subscribed first, so it drops the second one while the raise is still
    // under way.
    auto first = ev.Subscribe([&] { second.Reset(); });
    second = ev.Subscribe([&] { ++secondCalls; });
    ev();
    EXPECT_EQ(secondCalls, 0);
}
