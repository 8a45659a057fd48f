/*
 * Exercises Preferences against real files in a temporary folder: values read back by a new
 * instance, files that cannot be parsed, members of another type, and two instances writing at
 * once. Each SetInt is expected to reach the disk before it returns, so the tests judge a change
 * by reading the file again, either through a fresh instance or as text.
 */
#include "engine/io/Preferences.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Log.h"
#include "support/TempDir.h"

using engine::Preferences;

TEST(Preferences, ValuesSurviveARestartAndNoTemporaryFileStays) {
    platformtest::TempDir dir;
    // The config folder does not exist yet, so the first change has to create it as well as the
    // file.
    const auto file = dir.path() / "config" / "preferences.json";
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("Music"));
        EXPECT_EQ(prefs.GetInt("Music", 7), 7);
        // A stored 0 must stay distinct from a missing key: read back below with default 1, it has
        // to give 0.
        EXPECT_TRUE(prefs.SetInt("Music", 0));
        EXPECT_TRUE(prefs.SetInt("SoundEffects", 1));
        EXPECT_TRUE(prefs.SetInt("QualitySetting", 4));
        EXPECT_TRUE(prefs.SetInt("QualitySetting", 2));
        EXPECT_TRUE(prefs.DeleteKey("SoundEffects"));
    }
    // A new instance, as after a restart, reads what the last change wrote.
    Preferences again(file);
    EXPECT_EQ(again.GetInt("Music", 1), 0);
    EXPECT_EQ(again.GetInt("QualitySetting"), 2);
    EXPECT_FALSE(again.HasKey("SoundEffects"));

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"preferences.json"});
}

TEST(Preferences, ACorruptFileIsKeptAsideBeforeTheFirstChangeReplacesIt) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    const std::string corrupt = "{\"Music\": 1, \"Sou";
    // Three ways to be unusable: JSON cut off in the middle, valid JSON whose top level is not an
    // object, and 100000 nested arrays, deep enough to exhaust the stack of a parser that recurses
    // once per level.
    for (const std::string& text : {corrupt, std::string("[1, 2]"), std::string(100000, '[')}) {
        SCOPED_TRACE(text.substr(0, 20));
        std::error_code ec;
        // Clears out the previous round, including its .unreadable copy, so the last check can
        // only be met by a copy made in this round.
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) std::filesystem::remove(entry, ec);
        platformtest::WriteText(file, text);
        engine::Log::ClearCaptured();
        engine::Log::StartCapture();
        // Capture has to be running by now, because the file is read, and the complaint logged,
        // during construction.
        Preferences prefs(file);
        EXPECT_TRUE(engine::Log::CapturedContains("Preferences: cannot read " + file.string()));
        engine::Log::StopCapture();
        EXPECT_FALSE(prefs.HasKey("Music"));
        EXPECT_EQ(platformtest::ReadText(file), text) << "reading changes nothing";
        EXPECT_TRUE(prefs.SetInt("AutoReadText", 1));
        EXPECT_EQ(Preferences(file).GetInt("AutoReadText"), 1);
        EXPECT_EQ(platformtest::ReadText(dir.path() / "preferences.json.unreadable"), text);
    }
}

TEST(Preferences, MembersOfAnotherTypeAreNamedInTheLogAndKeptInTheFile) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    // Only SoundEffects is usable: 0.0 is a floating-point number, "high" is a string, and
    // 99999999999 is beyond the 2147483647 that a 32-bit int can hold.
    platformtest::WriteText(file, R"({"Music": 0.0, "SoundEffects": 1, "Quality": "high", "Big": 99999999999})");
    engine::Log::ClearCaptured();
    engine::Log::StartCapture();
    Preferences prefs(file);
    for (const char* key : {"\"Music\"", "\"Quality\"", "\"Big\""})
        EXPECT_TRUE(engine::Log::CapturedContains(file.string() + ": " + key + " is not a whole number")) << key;
    EXPECT_FALSE(engine::Log::CapturedContains("SoundEffects"));
    engine::Log::StopCapture();
    EXPECT_EQ(prefs.GetInt("Music", 1), 1) << "the default, not 0";
    EXPECT_EQ(prefs.GetInt("SoundEffects"), 1);

    // Another change keeps what could not be read; setting a kept key replaces it.
    EXPECT_TRUE(prefs.SetInt("SoundEffects", 0));
    EXPECT_TRUE(prefs.SetInt("Quality", 2));
    // Compared as parsed JSON, so the order of members and the spacing in the file do not matter.
    const auto written = nlohmann::json::parse(platformtest::ReadText(file));
    EXPECT_EQ(written, nlohmann::json::parse(R"({"Music": 0.0, "SoundEffects": 0, "Quality": 2, "Big": 99999999999})"));
}

TEST(Preferences, TwoWritersOnOneFileNeverFailAndAReaderNeverSeesHalfAFile) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    // Each writer thread gets its own instance, so no single object is used by two threads.
    Preferences first(file), second(file);
    std::atomic<int> failures{0}, unreadable{0};
    std::atomic<bool> writing{true};
    std::thread reader([&] {
        while (writing) {
            // Once the file is there it is only ever replaced whole, never emptied or removed.
            const bool there = std::filesystem::exists(file);
            // Existence is asked before reading. The other way round, a file created between the
            // two steps would pair an empty text with "there" and be counted as a failure.
            const std::string text = platformtest::ReadText(file);
            if (there && (text.empty() || !Preferences::Parse(text).error.empty())) ++unreadable;
        }
    });
    auto write = [&](Preferences& prefs, const char* key) {
        for (int i = 1; i <= 300; ++i)
            if (!prefs.SetInt(key, i)) ++failures;
    };
    std::thread a(write, std::ref(first), "Music");
    std::thread b(write, std::ref(second), "SoundEffects");
    a.join();
    b.join();
    // Cleared only after both writers have ended, so the reader watches the whole run; it is
    // joined before its counter is checked.
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(unreadable, 0);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"preferences.json"}) << "no temporary file stays";
}
