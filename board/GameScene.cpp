#include "board/GameScene.h"

#include "board/TouchCamera.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using engine::GameObject;

void BuildGameScene() {
    GameObject& world = GameObject::Create("World");
    GameObject& rig = GameObject::Create("CameraRig", &world);
    rig.transform().SetLocalEulerAngles({90, 0, 0});
    GameObject& cam = GameObject::Create("Main Camera", &rig);
    auto& camera = cam.AddComponent<engine::Camera>();
    camera.fieldOfView = 40;
    rig.AddComponent<TouchCamera>().cam = &camera;

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>().scaleMode = engine::Canvas::ScaleMode::Expand;
}

void RegisterBoardScenes() { engine::SceneManager::RegisterScene(SceneNames::GAME, BuildGameScene); }
