#pragma once
// The parents' settings panel of the "Menu" scene, as the Menu scene's
// builder asks for it (menus/MenuScene.cpp calls BuildPanelSettings once).
#include "engine/core/GameObject.h"

class PanelPlayerList;

// Builds the settings panel under `area` (the part of the "Menu" screen
// beside the player list; the panel fills it) and returns its object, left
// INACTIVE: the scene's controller activates it when the scene is opened for
// the settings, and the panel does its set-up on that first activation.
// While active it listens to list.OnPlayerClicked (show that player's course
// mix and mark the entry through list.GetPlayerListObject) and to
// list.OnPlayersFilled (hide the settings card: the rebuilt list shows no mark).
// The learning-platform link pop-ups go on the canvas above `area`.
//
// Object names for automation, below "PanelSettings": "Sounds/<Music|Effects|
// ReadText>/Switch", "PickPlayer", "Card" with "Name", "ButtonReset",
// "Slider/MultiSlider/<Part0..3/Label/Text|Handle0..2>", "ButtonLinkQuillo",
// "LinkUnavailable"; on the canvas "PanelLinkQuillo" and "PanelLoading".
engine::GameObject& BuildPanelSettings(engine::GameObject& area, PanelPlayerList& list);
