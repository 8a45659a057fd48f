/*
 * Gives the object the main camera's orientation late in each frame, and looks the camera up again
 * while it has none.
 */
#include "board/BillBoardCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void BillBoardCamera::Awake() { mainCamera = engine::Camera::main(); }

void BillBoardCamera::LateUpdate() {
    if (!mainCamera) mainCamera = engine::Camera::main();
    if (!mainCamera) return;
    const engine::Transform& view = mainCamera->transform();
    transform().SetRotation(glm::quatLookAtLH(view.forward(), view.up()));
}
