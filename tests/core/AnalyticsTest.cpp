// The usage-log door: silent until its client's check answered, the answer
// written on a worker and read on the main thread (run under ThreadSanitizer
// with the core suite), and a late answer for a replaced client ignored.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Analytics.h"
#include "core/AnalyticsEvents.h"

namespace {

class Recorder : public Analytics::Client {
public:
    bool Write(std::string_view name, std::string_view parameterName, std::string_view value) override {
        lines.push_back(std::string(name) + " " + std::string(parameterName) + "=" + std::string(value));
        return true;
    }
    std::vector<std::string> lines;
};

TEST(Analytics, ReadyFromAWorkerWhileTheMainThreadLogs) {
    auto client = std::make_shared<Recorder>();
    Analytics::Install(client);
    Analytics::LogEvent(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE, AnalyticsEvents::PARAMETER_PLATFORM, "Linux");
    EXPECT_TRUE(client->lines.empty());

    std::atomic<bool> answered{false};
    std::thread check([&] {
        Analytics::SetReady(client.get(), true);
        answered = true;
    });
    // The main thread keeps logging while the answer comes in.
    while (!answered.load())
        Analytics::LogEvent(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_NAR, AnalyticsEvents::PARAMETER_PLATFORM, "Linux");
    check.join();
    ASSERT_TRUE(Analytics::IsReady());
    Analytics::LogEvent(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_NAR, AnalyticsEvents::PARAMETER_PLATFORM, "Linux");
    ASSERT_FALSE(client->lines.empty());
    for (const auto& line : client->lines) EXPECT_EQ(line, "scene_started_game_nar platform=Linux");

    // A replaced client's late answer changes nothing; its owner's goodbye neither.
    auto next = std::make_shared<Recorder>();
    Analytics::Install(next);
    std::thread late([&] { Analytics::SetReady(client.get(), true); });
    late.join();
    EXPECT_FALSE(Analytics::IsReady());
    Analytics::Uninstall(client.get());
    Analytics::SetReady(next.get(), true);
    EXPECT_TRUE(Analytics::IsReady());
    Analytics::Uninstall(next.get());
    EXPECT_FALSE(Analytics::IsReady());
}

} // namespace
