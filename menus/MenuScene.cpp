#include "menus/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/CanvasMenu.h"
#include "menus/PanelPlayerList.h"
#include "menus/scoreboard/PanelScoresBuilder.h"
#include "menus/settings/PanelSettingsBuilder.h"

using namespace engine;

void BuildMenuScene() {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::Expand;
    auto& menu = canvasObject.AddComponent<CanvasMenu>();

    GameObject& listObject = GameObject::Create("PanelPlayerList", &canvasObject);
    listObject.AddComponent<RectTransform>();
    auto& list = listObject.AddComponent<PanelPlayerList>();
    menu.panelPlayerList = &list;

    // The purpose panels fill the area beside the player list.
    GameObject& area = GameObject::Create("PurposeArea", &canvasObject);
    area.AddComponent<RectTransform>().Stretch();
    // The scoreboard and the settings panel come from their own builders.
    menu.panelScores = &BuildPanelScores(area, list);
    menu.panelSettings = &BuildPanelSettings(area, list);
}
