/*
 * Ties each minigame's scene name to the function that builds it, so the engine can build them by
 * name.
 */
#include "minigames/MinigameScenes.h"

#include "core/SceneNames.h"
#include "engine/core/SceneManager.h"

void RegisterMinigameScenes() {
    engine::SceneManager::RegisterScene(SceneNames::MINIGAME_CANNON, BuildCannonScene);
    engine::SceneManager::RegisterScene(SceneNames::MINIGAME_FISH, BuildFishScene);
    engine::SceneManager::RegisterScene(SceneNames::MINIGAME_SQUID, BuildSquidScene);
}
