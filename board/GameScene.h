#pragma once
// The board scene "Game": the world (tiles, paths, scenery, pawns, the camera
// rig) and the interface canvas with the board's panels.
void BuildGameScene();
// Registers "Game" with the engine.
void RegisterBoardScenes();
