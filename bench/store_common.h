/*
 * Starts the game's store in a directory of its own and turns measured times into percentiles. A
 * program calls TempRoot, puts a database at ShippedPath, and then constructs Store, which steps
 * the engine until the set-up has ended. After that it calls DBManager through db and waits with
 * PumpUntil. The engine is global and Store resets it at both ends, so just one Store may live at
 * a time.
 */
#pragma once
// Shared by the store timing programs: a database in a temporary directory,
// a DBManager on a live object, frames stepped back to back (no frame cap, so
// the figures are the store's own latency, not the frame rate's).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/MainThreadDispatcher.h"
#include "core/PlayerRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Application.h"
#include "store/DBManager.h"
#include "store/QuestionBank.h"
#include "store/Schema.h"
#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"

namespace storebench {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

class Registry : public engine::Component, public PlayerRegistry {
public:
    // Naming the base matters: an unqualified call would come back to this override and recurse
    // without end.
    std::weak_ptr<void> LifeToken() const override { return engine::Component::LifeToken(); }
};

struct Percentiles {
    double p50 = 0, p99 = 0, max = 0;
};
// Takes the list by value, so sorting leaves the caller's order alone; it must not be empty. The
// index is cut down to a whole number and capped at the last: of 50 values, p50 is index 25 and
// p99 index 49, here also the maximum.
inline Percentiles Of(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * static_cast<double>(ms.size())))]; };
    return {at(0.50), at(0.99), ms.back()};
}

inline double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

class Store {
public:
    // The shipped file must already be at assets/StreamingAssets/verapolo.sqlite.
    explicit Store(const fs::path& root) : root_(root) {
        engine::Log::SetStderr(false);
        engine::Engine::Reset();
        engine::Application::SetPlaying(true);
        // Both paths are set before DBManager is added, since its set-up works with the files
        // under them.
        engine::Application::SetAssetsPath(root / "assets");
        engine::Application::SetPersistentDataPath(root / "data");
        auto& host = engine::GameObject::Create("Central");
        registry = &host.AddComponent<Registry>();
        db = &host.AddComponent<DBManager>();
        db->playerRegistry = registry;
        // Failure ends the wait too; otherwise a failed set-up would step frames forever.
        PumpUntil([&] { return db->setupState == DBManager::SetupState::Done ||
                               db->setupState == DBManager::SetupState::Failed; });
        if (db->setupState != DBManager::SetupState::Done) {
            std::fprintf(stderr, "set-up failed: %s\n", db->setupError.c_str());
            std::exit(1);
        }
    }
    ~Store() { engine::Engine::Reset(); }

    // Tests before stepping, so a condition that already holds costs no frame. There is no time
    // limit: a caller that needs one puts it inside the condition.
    static void PumpUntil(const std::function<bool()>& done) {
        while (!done()) engine::Engine::Step(1.0f / 30.0f);
    }
    // The working file under data, which programs open directly to add or check rows, not the
    // shipped one.
    fs::path Copy() const { return root_ / "data" / "verapolo.sqlite"; }

    // Neither pointer owns anything: both components belong to the "Central" object, so use them
    // only while this Store lives.
    Registry* registry = nullptr;
    DBManager* db = nullptr;

private:
    fs::path root_;
};

// The random number keeps runs apart; the caller removes the directory.
inline fs::path TempRoot(const std::string& tag) {
    std::random_device rd;
    const fs::path root = fs::temp_directory_path() / ("verapolo-bench-" + tag + "-" + std::to_string(rd()));
    fs::create_directories(root);
    return root;
}

inline fs::path ShippedPath(const fs::path& root) { return root / "assets" / "StreamingAssets" / "verapolo.sqlite"; }

} // namespace storebench
