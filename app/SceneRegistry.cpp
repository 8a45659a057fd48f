#include "app/SceneRegistry.h"

#if __has_include("app/showcase/ShowcaseScene.h")
#include "app/showcase/ShowcaseScene.h"
#define VERAPOLO_HAS_SHOWCASE 1
#endif

#include "board/GameScene.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "shell/ShellScenes.h"

void RegisterScenes() {
#ifdef VERAPOLO_HAS_SHOWCASE
    // Until the version gate and the menus exist, start-up ends in the
    // Showcase: "BigBang" builds the managers and goes on to "VersionCheck",
    // which shows the Showcase's objects under its own name.
    engine::SceneManager::RegisterScene(SceneNames::VERSIONCHECK, BuildShowcaseScene);
#endif
    RegisterShellScenes();
    RegisterBoardScenes();
#ifdef VERAPOLO_HAS_SHOWCASE
    RegisterShowcaseScene();
#else
    engine::SceneManager::RegisterScene("Showcase", [] { engine::GameObject::Create("Showcase"); });
#endif
}

std::string DefaultScene() { return "BigBang"; }
