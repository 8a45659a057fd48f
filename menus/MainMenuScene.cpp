#include "menus/MainMenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/CanvasMainMenu.h"

using namespace engine;

void BuildMainMenuScene() {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::Expand;
    canvasObject.AddComponent<CanvasMainMenu>();
}
