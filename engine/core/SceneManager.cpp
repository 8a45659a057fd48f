/*
 * Keeps scene builders by name and swaps scenes in two steps. LoadScene only notes the wanted
 * name; ApplyPendingLoad later destroys the old scene, runs the builder and tells the listeners.
 * Game code can therefore ask for a load in the middle of a frame without losing the objects it is
 * running in.
 */
#include "engine/core/SceneManager.h"

#include <exception>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct Scenes {
    std::map<std::string, std::function<void()>> builders;
    std::optional<std::string> pending;
    std::string active;
    Event<const std::string&> loaded;
};
Scenes& S() {
    static Scenes scenes;
    return scenes;
}
} // namespace

void SceneManager::RegisterScene(const std::string& name, std::function<void()> builder) {
    S().builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) { return S().builders.count(name) > 0; }

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : S().builders) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("SceneManager: unknown scene '" + name + "'");
        return false;
    }
    // A second request before the load is applied replaces the first.
    S().pending = name;
    return true;
}

const std::string& SceneManager::ActiveSceneName() { return S().active; }
bool SceneManager::IsLoadPending() { return S().pending.has_value(); }
Event<const std::string&>& SceneManager::sceneLoaded() { return S().loaded; }

void SceneManager::ApplyPendingLoad() {
    auto& s = S();
    if (!s.pending) return;
    const std::string name = *s.pending;
    // Cleared before the builder and listeners run, so a LoadScene call from one of them stays
    // pending for the next time.
    s.pending.reset();
    World& world = World::Get();
    world.DestroyScene(false);
    // Set before the build, so the builder already sees the new name.
    s.active = name;
    Log::Info("Loading scene " + name);
    const auto builder = s.builders[name];  // a copy: the builder may register scenes
    try {
        world.RunBatch(builder);
    } catch (const std::exception& e) {
        // Whatever was built before the exception stays, and the listeners are still told.
        Log::Error("Scene " + name + " failed to build: " + e.what());
    }
    // A failing listener must not take the frame (and the program) down.
    try {
        s.loaded(name);
    } catch (const std::exception& e) {
        Log::Error("CATCH : SceneManager - LoadScene : " + std::string(e.what()));
    }
    Engine::RequestRedraw();
}

void SceneManager::Reset() {
    auto& s = S();
    s.builders.clear();
    s.pending.reset();
    s.active.clear();
}

} // namespace engine
