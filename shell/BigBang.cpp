/*
 * Loads the configured scene on Start; an empty name loads nothing.
 */
#include "shell/BigBang.h"

#include "engine/core/SceneManager.h"

void BigBang::Start() {
    if (!sceneToLoad.empty()) engine::SceneManager::LoadScene(sceneToLoad);
}
