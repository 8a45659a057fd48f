#pragma once
// The scoreboard panel of the "Menu" scene, as the Menu scene's builder asks
// for it (menus/MenuScene.cpp calls BuildPanelScores once).
#include "engine/core/GameObject.h"

class PanelPlayerList;

// Builds the scoreboard panel under `area` (the part of the "Menu" screen
// beside the player list; the panel fills it) and returns its object, left
// INACTIVE: the scene's controller activates it when the scene is opened for
// the scoreboard, and the panel does its set-up on that first activation.
// While active it listens to list.OnPlayerClicked (show that player's scores
// and mark the entry through list.GetPlayerListObject) and to
// list.OnPlayersFilled (hide the score card: the rebuilt list shows no mark).
//
// Object names for automation, below "PanelScores": "PickPlayer" (the hint),
// "Card" with "Name", "ScoreBadge/Score", "Courses/Rows/<Math|Language|WO|
// French|Total>/<Pill/Label|Ratio|Track/Bar>" and "Medals/View/Content/
// Achievement <id>/<Picture|Title>".
engine::GameObject& BuildPanelScores(engine::GameObject& area, PanelPlayerList& list);
