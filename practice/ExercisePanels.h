#pragma once
// Builders of the practice screen's own panels, each made (hidden where it
// shows through "Show") under a parent canvas node and returned wired and
// configured with the art set and the translation keys.
#include "engine/core/GameObject.h"

class PanelEndExercise;
class PanelExerciseProgress;

// "PanelProgress": "Vraag n van 10" and the ten dots, along the top.
PanelExerciseProgress& BuildPanelExerciseProgress(engine::GameObject& canvas, int turns);
// "PanelEndExercise": the result, the player, the new medals, "Nog een keer" and "Andere speler".
PanelEndExercise& BuildPanelEndExercise(engine::GameObject& canvas);
