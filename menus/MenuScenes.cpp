/*
 * Registers one closure per menu scene; each holds its own `prepare`, skips it when empty, and
 * then runs the scene's builder.
 */
#include "menus/MenuScenes.h"

#include <utility>

#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"
#include "menus/MainMenuScene.h"
#include "menus/MenuScene.h"

void RegisterMenuScenes(std::function<void()> prepare) {
    engine::SceneManager::RegisterScene(SceneNames::MAINMENU, [prepare] {
        if (prepare) prepare();
        BuildMainMenuScene();
    });
    // The move has to come second, after the first closure has taken its copy.
    engine::SceneManager::RegisterScene(SceneNames::MENU, [prepare = std::move(prepare)] {
        if (prepare) prepare();
        BuildMenuScene();
    });
}
