#include "shell/ShellScenes.h"

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/BigBang.h"
#include "shell/GameManagers.h"

namespace {
void BuildBigBang() {
    GameManagers::Build();
    engine::Object::Instantiate([](engine::GameObject* parent) -> engine::GameObject& {
        auto& object = engine::GameObject::Create("BigBang", parent);
        object.AddComponent<BigBang>().sceneToLoad = SceneNames::VERSIONCHECK;
        return object;
    });
}

// Stands in for the version gate until the shell's scene replaces it.
void BuildVersionCheck() { engine::GameObject::Create("VersionCheck"); }
} // namespace

void RegisterShellScenes() {
    engine::SceneManager::RegisterScene(SceneNames::BIGBANG, BuildBigBang);
    if (!engine::SceneManager::HasScene(SceneNames::VERSIONCHECK))
        engine::SceneManager::RegisterScene(SceneNames::VERSIONCHECK, BuildVersionCheck);
}
