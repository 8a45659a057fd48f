#include "shell/ShellScenes.h"

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/BigBang.h"
#include "shell/CanvasVersionCheck.h"
#include "shell/GameManagers.h"
#include "shell/LoginScene.h"
#include "shell/StartUpPreload.h"
#include "shell/VersionCheckScene.h"

namespace {
void BuildBigBang() {
    StartUpPreload::Begin(GameManagers::Build());
    // Without a service to ask, the gate's screen would be built and drawn only to be left in its first frame.
    const char* next = CanvasVersionCheck::SkippedWithoutAddress() ? SceneNames::LOGIN : SceneNames::VERSIONCHECK;
    engine::Object::Instantiate([next](engine::GameObject* parent) -> engine::GameObject& {
        auto& object = engine::GameObject::Create("BigBang", parent);
        object.AddComponent<BigBang>().sceneToLoad = next;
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
