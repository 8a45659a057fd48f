/*
 * Runs the game's persistent managers in a throwaway directory, on a virtual clock that moves only
 * when a test steps frames. SetUp builds the assets root and points the engine's paths at it; a
 * test then calls StartManagers(), which fills the manager pointers that Settle(), AddPlayer() and
 * the database checks rely on. Database jobs run on real threads, so the waiting helpers alternate
 * frames with real waiting until the results have arrived. TearDown lets the jobs finish before it
 * resets the engine and deletes the directory.
 */
#include "support/GameFixture.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <thread>

#include "core/MainThreadDispatcher.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Application.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "shell/GameManagers.h"

namespace gametest {

namespace {
const char* kTranslation = R"({
  "grade_3": "Derde leerjaar",
  "medaille_0": "3 keer gewonnen",
  "medaille_1": "5 keer gewonnen",
  "button_ok": "Oké",
  "points_abbreviation": "ptn",
  "component_notificationbar_pointsingame_multiple": "Je verdient {0} punten!",
  "component_wheel_info_round": "Ronde {0} van {1}",
  "scene_game_next": "",
  "not_a_key": "genegeerd"
})";

// Writes the low byte first, as WAV requires, whatever the byte order of the machine: 8000
// (0x1F40) becomes 40 1F.
void Put16(std::ofstream& out, std::uint16_t v) { out.put(static_cast<char>(v & 0xff)).put(static_cast<char>(v >> 8)); }
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
} // namespace

void WriteWav(const fs::path& file, float seconds) {
    constexpr std::uint32_t rate = 8000;
    // Part samples are cut off. Half a second gives 4000 samples, so 8000 bytes of sound and a
    // RIFF size of 8036.
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write("RIFF", 4);
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for
    // the data header, then two bytes per sample.
    Put32(out, 36 + samples * 2);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    // Format 1 is plain PCM, followed by one channel, the sample rate, bytes per second, bytes per
    // sample frame and bits per sample.
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, rate);
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) Put16(out, 0);
}

void GameTest::SetUp() {
    engine::Engine::Reset();
    std::string templ = (fs::temp_directory_path() / "verapolo-game-XXXXXX").string();
    // mkdtemp replaces the X's in place and creates the directory, so templ must be a writable
    // buffer and holds the real name only afterwards.
    ASSERT_NE(mkdtemp(templ.data()), nullptr);
    dir = templ;
    assets = dir / "assets";
    fs::create_directories(assets / "StreamingAssets");
    fs::create_directories(assets / "Text");
    fs::copy_file(fs::path(VERAPOLO_ASSETS_DIR) / "StreamingAssets" / "verapolo.sqlite",
                  assets / "StreamingAssets" / "verapolo.sqlite");
    // The sounds are linked instead of copied; clips made by a test go into VoiceOvers, so they
    // are not written through this link.
    fs::create_directory_symlink(fs::path(VERAPOLO_ASSETS_DIR) / "Audio", assets / "Audio");
    // The art set's colours, which the persistent object takes its answer colours from.
    fs::copy_file(fs::path(VERAPOLO_ASSETS_DIR) / "palette.json", assets / "palette.json");
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything loads it.
    std::ofstream(assets / "Text" / "translation_nl.json") << kTranslation;

    engine::Application::SetAssetsPath(assets);
    engine::Application::SetPersistentDataPath(dir / "data");
    engine::Application::SetConfigPath(dir / "config");
    engine::Application::SetPlaying(true);
    engine::Preferences::ResetShared(dir / "config" / "preferences.json");
    engine::Resources::ClearCache();
    auto device = std::make_unique<engine::RecordingAudioDevice>();
    // Taken before the move: the engine owns the device from here on, and this pointer only
    // observes it.
    audio = device.get();
    engine::AudioDevice::SetCurrent(std::move(device));
    // A fixed seed makes random draws repeat from run to run.
    engine::Random::InitState(12345);
    engine::Log::SetStderr(false);
    engine::Log::StartCapture();
    engine::Log::ClearCaptured();
}

void GameTest::TearDown() {
    // Settle() reads db, which stays null in a test that never started the managers. Jobs must end
    // before Reset() removes the objects their result steps use.
    if (db) Settle();
    engine::Engine::Reset();
    engine::Log::StopCapture();
    engine::Log::SetStderr(true);
    engine::Resources::ClearCache();
    std::error_code ec;
    // remove_all deletes the Audio link itself and does not follow it, so the built sounds stay.
    fs::remove_all(dir, ec);
}

void GameTest::StartManagers() {
    managers = &GameManagers::Build();
    data = managers->GetComponent<DataManager>();
    db = managers->GetComponent<DBManager>();
    audioManager = managers->GetComponent<AudioManager>();
    achievements = managers->GetComponent<AchievementManager>();
    ASSERT_TRUE(data && db && audioManager && achievements);
    ASSERT_TRUE(FramesUntil([&] { return db->setupState == DBManager::SetupState::Done; })) << db->setupError;
}

void GameTest::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last. The default 3000 frames are 100 virtual seconds but at least 3 real ones.
bool GameTest::FramesUntil(const std::function<bool()>& pred, int maxFrames) {
    // Database jobs run on real workers while the clock is virtual: give
    // them real time between frames.
    for (int i = 0; i < maxFrames; ++i) {
        if (pred()) return true;
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
}

void GameTest::Settle() {
    // Workers finish, then their result steps run in the next frame and may
    // queue follow-up jobs: repeat until nothing is queued, running or posted.
    Frames(1);
    for (int i = 0; i < 1000; ++i) {
        engine::ThreadPool::Shared().WaitIdle();
        // The order matters: once the pool is idle no worker can post any more, so an empty queue
        // seen after that means the work is done.
        if (MainThreadDispatcher::Pending().IsEmpty() && db->threadCounter.load() <= 0) return;
        Frames(1);
    }
    // Not a fatal failure: the test is marked as failed but continues.
    ADD_FAILURE() << "database jobs did not settle";
}

PlayerPtr GameTest::AddPlayer(const std::string& name, QuestionGrade grade, int avatarId) {
    int done = 0;
    // Subscribed before the player is added, so a notification that comes early is counted as
    // well.
    auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
    auto player = std::make_shared<Player>();
    player->name = name;
    player->playerGrade = grade;
    player->avatarId = avatarId;
    data->AddPlayer(player);
    EXPECT_TRUE(FramesUntil([&] { return done > 0; }));
    Settle();
    // Returns the entry in the manager's list after the reload, which need not be the object
    // passed in. With equal names the first one wins.
    for (const auto& p : data->playersAll)
        if (p->name == name) return p;
    return nullptr;
}

void GameTest::AddVoiceClip(const std::string& text, float seconds) {
    WriteWav(assets / "VoiceOvers" / (DataManager::GetAudioFileName(text) + ".wav"), seconds);
}

// Reads through a read-only handle of its own, apart from the store. Any failure gives -1, which
// no real count can equal.
int GameTest::Count(const std::string& sql) const {
    sqlite3* handle = nullptr;
    const auto file = dir / "data" / "verapolo.sqlite";
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(handle);
        return -1;
    }
    sqlite3_stmt* stmt = nullptr;
    int value = -1;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int(stmt, 0);
    // Finalizing comes before closing, because sqlite3_close refuses while a statement is left; on
    // a null statement it does nothing.
    sqlite3_finalize(stmt);
    sqlite3_close(handle);
    return value;
}

// Counts entries, not occurrences: a line holding the text twice adds one. SetUp empties the
// capture, so earlier tests do not count.
int GameTest::LogLinesContaining(const std::string& text) const {
    int n = 0;
    for (const auto& e : engine::Log::Captured())
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace gametest
