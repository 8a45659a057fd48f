#pragma once
// Builders of the board's panels, each making its panel (hidden) under a
// parent canvas and returning its component, wired and configured with the
// art set, sounds and texts. The board scene, the practice run and the
// minigame scenes call them; object names and events: board/panels/README.md.
#include "engine/core/GameObject.h"

class CanvasGame;
class PanelEndGame;
class PanelPause;
class PanelQuestion;
class PanelScore;
class PanelStartMinigame;
class PanelTutorial;

// "PanelQuestion": the question card (multiple choice and typed answers).
PanelQuestion& BuildPanelQuestion(engine::GameObject& canvas);
// "PanelStartMinigame": the announcement of a minigame turn.
PanelStartMinigame& BuildPanelStartMinigame(engine::GameObject& canvas);
// The question panel and the minigame announcement under the canvas, and the
// CanvasGame on the canvas object that shows them when a pawn has landed.
CanvasGame& BuildCanvasGame(engine::GameObject& canvas);
// "PanelScore": the fold-out score strip at the top left.
PanelScore& BuildPanelScore(engine::GameObject& canvas);
// "PanelEndGame": the ranking, and "ButtonRanking" that brings it back after a look at the board.
PanelEndGame& BuildPanelEndGame(engine::GameObject& canvas);
// "PanelTutorial": the welcome with the turn order; its panelRad is the scene's to set.
PanelTutorial& BuildPanelTutorial(engine::GameObject& canvas);
// "ButtonPause" at the top right, "PanelPause" and, above it, the help "PanelTabs".
// A practice run (practice true) has its own texts and no rules page.
PanelPause& BuildPanelPause(engine::GameObject& canvas, bool practice = false);
