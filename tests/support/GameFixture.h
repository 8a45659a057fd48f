#pragma once
// A clean engine with the persistent managers on a copy of the built database
// in a temporary data directory, the recording audio device, a test assets
// root (the built sounds and palette, a small translation, voice clips made per test) and
// a frame step at 30 fps on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "achievements/AchievementManager.h"
#include "audio/AudioManager.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/GameObject.h"
#include "state/DataManager.h"
#include "store/DBManager.h"

namespace gametest {

namespace fs = std::filesystem;

// A silent mono 16-bit WAV of the given length.
void WriteWav(const fs::path& file, float seconds);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the persistent object and waits for the database set-up.
    void StartManagers();
    // Steps frames until pred holds (false after maxFrames).
    bool FramesUntil(const std::function<bool()>& pred, int maxFrames = 3000);
    static void Frames(int n, float dt = 1.0f / 30.0f);
    // Steps until no database job is running (and at least one frame).
    void Settle();
    // Adds a player through DataManager and waits for the reload that follows.
    PlayerPtr AddPlayer(const std::string& name, QuestionGrade grade, int avatarId = 1);
    // A voice clip under VoiceOvers/ for the text, of the given length.
    void AddVoiceClip(const std::string& text, float seconds);
    // Rows of a query that counts (SELECT COUNT(*) ...), run on the data copy.
    int Count(const std::string& sql) const;
    int LogLinesContaining(const std::string& text) const;

    fs::path dir;
    fs::path assets;
    engine::RecordingAudioDevice* audio = nullptr;
    engine::GameObject* managers = nullptr;
    DataManager* data = nullptr;
    DBManager* db = nullptr;
    AudioManager* audioManager = nullptr;
    AchievementManager* achievements = nullptr;
};

} // namespace gametest
