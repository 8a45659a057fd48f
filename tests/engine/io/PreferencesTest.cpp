#include "engine/io/Preferences.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempDir.h"

using engine::Preferences;

TEST(Preferences, ValuesSurviveARestartAndNoTemporaryFileStays) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "config" / "preferences.json";
    {
        Preferences prefs(file);
        EXPECT_FALSE(prefs.HasKey("Music"));
        EXPECT_EQ(prefs.GetInt("Music", 7), 7);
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

TEST(Preferences, ACorruptFileIsAnEmptyStoreThatIsRewrittenWhole) {
    platformtest::TempDir dir;
    const auto file = dir.path() / "preferences.json";
    platformtest::WriteText(file, "{\"Music\": 1, \"Sou");
    engine::Log::ClearCaptured();
    engine::Log::StartCapture();
    Preferences prefs(file);
    EXPECT_TRUE(engine::Log::CapturedContains("Preferences: cannot read"));
    engine::Log::StopCapture();
    EXPECT_FALSE(prefs.HasKey("Music"));
    prefs.SetInt("AutoReadText", 1);
    EXPECT_EQ(Preferences(file).GetInt("AutoReadText"), 1);
}
