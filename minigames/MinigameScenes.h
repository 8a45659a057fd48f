#pragma once
// The three minigame scenes: "MiniGame_Cannon", "MiniGame_Fish" and
// "MiniGame_Squid". Each takes the current question from DataManager and
// goes back to the game through LoadGameScene. Object names: minigames/README.md.

// Builds the scene into the current (empty) scene.
void BuildCannonScene();
void BuildFishScene();
void BuildSquidScene();

// Registers the three scenes with the engine.
void RegisterMinigameScenes();
