#include "shell/ShellScenes.h"

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/BigBang.h"
#include "shell/GameManagers.h"
#include "shell/LoginScene.h"
#include "shell/VersionCheckScene.h"

namespace {
void BuildBigBang() {
    GameManagers::Build();
    engine::Object::Instantiate([](engine::GameObject* parent) -> engine::GameObject& {
        auto& object = engine::GameObject::Create("BigBang", parent);
        object.AddComponent<BigBang>().sceneToLoad = SceneNames::VERSIONCHECK;
        return object;
    });
}
} // namespace

void RegisterShellScenes() {
    engine::SceneManager::RegisterScene(SceneNames::BIGBANG, BuildBigBang);
    // Opened directly (--scene Login), a screen makes the persistent object first.
    engine::SceneManager::RegisterScene(SceneNames::VERSIONCHECK, [] {
        GameManagers::Build();
        BuildVersionCheckScene();
    });
    engine::SceneManager::RegisterScene(SceneNames::LOGIN, [] {
        GameManagers::Build();
        BuildLoginScene();
    });
}
