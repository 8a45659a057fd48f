/*
 * Checks how one setting is read from JSON and what is reported when it cannot be used. Lookup
 * works on a text and returns the value as a string, with any complaint in its problem argument;
 * Get and GetInt read settings.json from the config folder, and GetInt falls back to the caller's
 * default. The second test changes the config path and the log capture, which are shared by the
 * whole process, and so has to undo both.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/GameSettings.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "support/TempDir.h"

TEST(GameSettings, ASettingsTextGivesStringsAndWholeNumbersAndSaysWhatItCannotUse) {
    struct Case {
        const char* text;
        std::optional<std::string> value;
        const char* problem;  // "" : none
    };
    const Case cases[] = {
        {R"({"sdkLevel": 24})", "24", ""},
        {R"({"sdkLevel": "24"})", "24", ""},
        {R"({"other": 1})", std::nullopt, ""},
        {R"({"sdkLevel": 2.5})", std::nullopt, "\"sdkLevel\" is neither text nor a whole number"},
        {R"({"sdkLevel": [1]})", std::nullopt, "\"sdkLevel\" is neither text nor a whole number"},
        {R"({"sdkLevel": 2)", std::nullopt, "not JSON"},
        {R"([24])", std::nullopt, "not a JSON object"},
        {"", std::nullopt, "not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string problem;
        EXPECT_EQ(GameSettings::Lookup(c.text, "sdkLevel", problem), c.value);
        // Searching for an empty string always succeeds, so for rows without a problem this line
        // proves nothing; the next one makes sure that no complaint was given.
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_EQ(problem.empty(), std::string(c.problem).empty()) << problem;
    }
    std::string problem;
    // A parser that calls itself for each bracket could run out of stack on 100000 of them; the
    // depth limit has to answer first.
    EXPECT_FALSE(GameSettings::Lookup(std::string(100000, '['), "sdkLevel", problem));
    EXPECT_NE(problem.find("nested deeper"), std::string::npos) << problem;
}

TEST(GameSettings, AWrongTypeGivesTheDefaultWithOneLineNamingTheFileAndTheKey) {
    platformtest::TempDir dir;
    const auto before = engine::Application::ConfigPath();
    engine::Application::SetConfigPath(dir.path());
    // A value left in the environment under this name must not decide the outcome.
    unsetenv("VERAPOLO_TEST_LEVEL");
    const auto file = dir.path() / "settings.json";
    platformtest::WriteText(file, R"({"testLevel": "abc", "testRate": 0.5, "webServiceUrl": "https://x.test"})");
    engine::Log::ClearCaptured();
    engine::Log::StartCapture();
    // "abc" is a valid string for Lookup but not a number, so the failure only shows when GetInt
    // converts it.
    EXPECT_EQ(GameSettings::GetInt("VERAPOLO_TEST_LEVEL", "testLevel", 17), 17);
    EXPECT_EQ(GameSettings::GetInt("VERAPOLO_TEST_LEVEL", "testLevel", 17), 17);
    EXPECT_EQ(GameSettings::GetInt("VERAPOLO_TEST_RATE", "testRate", 3), 3);
    EXPECT_EQ(GameSettings::Get("VERAPOLO_TEST_URL", "webServiceUrl"), "https://x.test") << "the other keys still count";
    const auto lines = engine::Log::Captured();
    engine::Log::StopCapture();
    int named = 0;
    for (const auto& line : lines) {
        if (line.text.find(file.string()) == std::string::npos) continue;
        ++named;
        EXPECT_TRUE(line.text.find("\"testLevel\"") != std::string::npos ||
                    line.text.find("\"testRate\"") != std::string::npos)
            << line.text;
    }
    // Three faulty reads give two lines: the second read of "testLevel" stays silent, and
    // "testRate" gets its own.
    EXPECT_EQ(named, 2) << "one line per key, not one per read";
    EXPECT_EQ(platformtest::ReadText(file).find("abc") != std::string::npos, true) << "the file is only read";
    // A failed EXPECT does not leave the test, so the old path is put back then too.
    engine::Application::SetConfigPath(before);
}
