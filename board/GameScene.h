#pragma once
// The board scene "Game": the world (tiles, paths, scenery, pawns, the camera
// rig) and the interface canvas with the board's panels.
namespace engine {
class GameObject;
}

// Where the board scene is built and what it leaves out. The game on the
// printed board builds the same scene under its image target, with the camera
// the tracking moves, the flat art left to the paper, and the pause on a
// canvas that stays while the board is out of view.
struct BoardSceneOptions {
    engine::GameObject* parent = nullptr;       // the world and the canvas go under it (root objects when null)
    engine::GameObject* pauseParent = nullptr;  // the pause button and panel (the canvas's "Panels" when null)
    bool boardCamera = true;                    // the camera rig with the touch camera
    bool flatArt = true;                        // the island, the trails and the scenery that lies flat
};

// Builds the board scene; false when the board cannot be read (a
// BoardLoadFailure then says so and goes back to the menu).
bool BuildBoardScene(const BoardSceneOptions& options);
void BuildGameScene();
// Registers "Game" with the engine.
void RegisterBoardScenes();
