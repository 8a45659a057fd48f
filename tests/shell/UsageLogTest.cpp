// The usage log: what one event writes, and the ways it stays silent (not yet
// checked, a folder it cannot make, a file it cannot write) without stopping the game.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "core/Analytics.h"
#include "core/AnalyticsEvents.h"
#include "core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Application.h"
#include "shell/AnalyticsDependencies.h"
#include "shell/UsageLog.h"
#include "support/GameFixture.h"

using namespace gametest;

namespace {

std::vector<std::string> Lines(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class UsageLogTest : public GameTest {
protected:
    // The check of a usage log on that file, answered.
    void Prepare(const fs::path& file) {
        engine::Object::Instantiate([&](engine::GameObject* parent) -> engine::GameObject& {
            auto& object = engine::GameObject::Create("Usage", parent);
            object.AddComponent<AnalyticsDependencies>().usageLogFile = file;
            return object;
        });
        engine::ThreadPool::Shared().WaitIdle();
    }
    static void LogStart(const char* event) {
        Analytics::LogEvent(event, AnalyticsEvents::PARAMETER_PLATFORM, engine::Application::OperatingSystem());
    }
};

TEST_F(UsageLogTest, EachEventIsOneLineWithItsTimeNameAndPlatform) {
    StartManagers();  // the persistent object prepares the log in the data directory
    engine::ThreadPool::Shared().WaitIdle();
    ASSERT_TRUE(Analytics::IsReady());
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_NAR);
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE);

    const auto lines = Lines(dir / "data" / UsageLog::kFileName);
    ASSERT_EQ(lines.size(), 2u);
    const char* names[] = {"scene_started_game_nar", "scene_started_exercise"};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto line = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(line.size(), 3u) << lines[i];
        EXPECT_EQ(line.value("name", ""), names[i]);
        EXPECT_EQ(line.value("platform", ""), engine::Application::OperatingSystem());
        EXPECT_TRUE(DateTime::Parse(line.value("time", "")).has_value()) << lines[i];
    }
}

TEST_F(UsageLogTest, NothingIsLoggedBeforeTheCheckHasAnswered) {
    auto client = std::make_shared<UsageLog>(dir / "early.jsonl");
    ASSERT_TRUE(client->Open().empty());
    Analytics::Install(client);
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_AR);
    EXPECT_FALSE(Analytics::IsReady());
    EXPECT_TRUE(Lines(dir / "early.jsonl").empty());
    Analytics::Uninstall(client.get());
}

TEST_F(UsageLogTest, ALogThatCannotBeOpenedOrWrittenIsNotReadyWithOneErrorLine) {
    // A folder that cannot be made: a file stands where it should be.
    std::ofstream(dir / "blocked") << "x";
    Prepare(dir / "blocked" / "usage.jsonl");
    EXPECT_FALSE(Analytics::IsReady());
    EXPECT_EQ(LogLinesContaining("not all dependencies of the usage log could be resolved"), 1);
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE);
    EXPECT_EQ(LogLinesContaining("usage log"), 1);

    // A device that is full: the check passes, the first event fails and ends the logging.
    engine::Engine::Reset();
    engine::Log::ClearCaptured();
    Prepare("/dev/full");
    ASSERT_TRUE(Analytics::IsReady());
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_NAR);
    EXPECT_FALSE(Analytics::IsReady());
    LogStart(AnalyticsEvents::EVENT_SCENE_STARTED_GAME_NAR);
    EXPECT_EQ(LogLinesContaining("the usage log could not record"), 1);
}

} // namespace
