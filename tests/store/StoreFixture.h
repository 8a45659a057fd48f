#pragma once
// A real database file per test: a shipped copy built from a small bank in a
// temporary assets root, the persistent copy in a temporary data directory,
// and a DBManager on a live object beside a player registry. Frames are
// stepped until the jobs have handed everything over.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "EventJournal.h"
#include "core/MainThreadDispatcher.h"
#include "core/PlayerRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Application.h"
#include "core/ListExtensions.h"
#include "store/DBManager.h"
#include "store/QuestionBank.h"
#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"

namespace storetest {

namespace fs = std::filesystem;

// The game-state manager's lists, as the store's result steps see them.
class Registry : public engine::Component, public PlayerRegistry {
public:
    std::weak_ptr<void> LifeToken() const override { return engine::Component::LifeToken(); }
};

inline BankQuestion MakeQuestion(QuestionGrade grade, QuestionCourse course, std::string text, bool textInput = false,
                                 bool miniGame = false, int answers = 4) {
    BankQuestion q{grade, course, std::move(text), textInput, miniGame, {}};
    for (int i = 0; i < answers; ++i) q.answers.push_back({q.text + " antwoord " + std::to_string(i), i == 0});
    return q;
}

class StoreTest : public ::testing::Test {
public:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Application::SetPlaying(true);
        std::random_device rd;
        root = fs::temp_directory_path() / ("verapolo-store-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(root);
        assets = root / "assets";
        data = root / "data";
        shipped = assets / "StreamingAssets" / "verapolo.sqlite";
        copy = data / "verapolo.sqlite";
        engine::Application::SetAssetsPath(assets);
        engine::Application::SetPersistentDataPath(data);
        engine::Log::ClearCaptured();
        engine::Log::StartCapture();
    }

    void TearDown() override {
        if (db) Settle();
        engine::Engine::Reset();
        engine::Log::StopCapture();
        engine::Log::ClearCaptured();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Ships a database with these questions (plus the achievement rows).
    void Ship(const std::vector<BankQuestion>& bank) { QuestionBank::BuildDatabase(bank, shipped); }

    // The central object: registry and store; set-up runs before the first frame.
    void Boot() {
        auto& host = engine::GameObject::Create("Central");
        registry = &host.AddComponent<Registry>();
        db = &host.AddComponent<DBManager>();
        db->playerRegistry = registry;
        ASSERT_TRUE(PumpUntil([&] { return db->setupState != DBManager::SetupState::Running &&
                                           db->setupState != DBManager::SetupState::NotStarted; }));
        Settle();
    }
    void ShipAndBoot(const std::vector<BankQuestion>& bank) {
        Ship(bank);
        Boot();
        ASSERT_EQ(db->setupState, DBManager::SetupState::Done) << db->setupError;
    }

    static void Frame() { engine::Engine::Step(1.0f / 30.0f); }

    static bool PumpUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Until no job is queued or running and every result step has run,
    // follow-up jobs included.
    void Settle() {
        for (int i = 0; i < 100000; ++i) {
            engine::ThreadPool::Shared().WaitIdle();
            Frame();
            engine::ThreadPool::Shared().WaitIdle();
            if (MainThreadDispatcher::Pending().IsEmpty() && db->threadCounter.load() == 0) return;
        }
        FAIL() << "the store did not settle";
    }

    // Direct access to the persistent copy, for setting up and checking rows.
    void Exec(const std::string& sql) const {
        SqliteConnection c(copy.string());
        c.Exec(sql);
    }
    std::int64_t Scalar(const std::string& sql) const {
        SqliteConnection c(copy.string());
        return SqliteCommand(c, sql).ExecuteScalar();
    }
    std::vector<std::string> Column(const std::string& sql) const {
        SqliteConnection c(copy.string());
        SqliteCommand cmd(c, sql);
        std::vector<std::string> out;
        while (cmd.Read()) out.push_back(cmd.IsNull(0) ? std::string("NULL") : cmd.GetString(0));
        return out;
    }

    static std::vector<std::string> CatchLines() {
        std::vector<std::string> out;
        for (const auto& e : engine::Log::Captured())
            if (e.text.rfind("CATCH : ", 0) == 0) out.push_back(e.text);
        return out;
    }

    PlayerPtr ListPlayer(int id, QuestionGrade grade = QuestionGrade::Derde) {
        auto p = std::make_shared<Player>(id, grade, "Speler " + std::to_string(id), DateTime(), 1, 0, 0, 0, 0);
        registry->playersAll.push_back(p);
        return p;
    }

    fs::path root, assets, data, shipped, copy;
    Registry* registry = nullptr;
    DBManager* db = nullptr;
};

} // namespace storetest
