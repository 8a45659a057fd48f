#pragma once
// The scoreboard panel of the "Menu" scene, as the Menu scene's builder asks
// for it (menus/MenuScene.cpp calls BuildPanelScores once).
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class PanelPlayerList;

// Builds the scoreboard panel under `area` (the part of the "Menu" screen
// beside the player list; the panel fills it) and returns its object, left
// INACTIVE: the scene's controller activates it when the scene is opened for
// the scoreboard, and the panel does its set-up on that first activation.
// While active it listens to list.OnPlayerClicked (show that player's scores
// and mark the entry through list.GetPlayerListObject) and to
// list.OnPlayersFilled (hide the score card: the rebuilt list shows no mark).
//
// This first version makes an empty panel; the scoreboard replaces it.
inline engine::GameObject& BuildPanelScores(engine::GameObject& area, PanelPlayerList& list) {
    (void)list;
    auto& panel = engine::GameObject::Create("PanelScores", &area);
    panel.AddComponent<engine::RectTransform>().Stretch();
    panel.SetActive(false);
    return panel;
}
