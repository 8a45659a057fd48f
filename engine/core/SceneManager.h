#pragma once
// Scenes by name. LoadScene replaces the scene at the start of the next frame:
// every object not marked to survive is destroyed, the builder runs (Awake and
// OnEnable of what it built), sceneLoaded is raised, then Start runs before
// the first Update.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class SceneManager {
public:
    static void RegisterScene(const std::string& name, std::function<void()> builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> SceneNames();
    // False (and a log line) for an unknown scene.
    static bool LoadScene(const std::string& name);
    static const std::string& ActiveSceneName();
    static bool IsLoadPending();

    static Event<const std::string&>& sceneLoaded();

    // Engine side.
    static void ApplyPendingLoad();
    static void Reset();
};

} // namespace engine
