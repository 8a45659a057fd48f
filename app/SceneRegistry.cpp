#include "app/SceneRegistry.h"

#if __has_include("app/showcase/ShowcaseScene.h")
#include "app/showcase/ShowcaseScene.h"
#define VERAPOLO_HAS_SHOWCASE 1
#endif

#include "ar/GameARScene.h"
#include "board/GameScene.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "menus/MenuScenes.h"
#include "practice/ExerciseScene.h"
#include "minigames/MinigameScenes.h"
#include "shell/GameManagers.h"
#include "shell/ShellScenes.h"

void RegisterScenes() {
    RegisterShellScenes();
    RegisterBoardScenes();
    RegisterPracticeScenes();
    RegisterMinigameScenes();
    RegisterARScenes();
    // A menu scene opened directly (--scene MainMenu) makes the persistent object first.
    RegisterMenuScenes([] { GameManagers::Build(); });
    // The widget tour, only with --scene Showcase: start-up never ends there.
#ifdef VERAPOLO_HAS_SHOWCASE
    RegisterShowcaseScene();
#else
    engine::SceneManager::RegisterScene("Showcase", [] { engine::GameObject::Create("Showcase"); });
#endif
}

std::string DefaultScene() { return SceneNames::BIGBANG; }
