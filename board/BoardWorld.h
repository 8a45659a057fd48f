#pragma once
// Builds the board's world from its data: the island, the sandy trails between
// connected tiles, the tiles, the scenery, the pawn container, the camera rig
// and the camera poses shown before the minigames.
#include <vector>

#include "board/BoardData.h"
#include "engine/core/GameObject.h"

class Tile;
class TouchCamera;

struct BoardWorld {
    engine::GameObject* world = nullptr;
    std::vector<Tile*> tiles;  // in tile-index order
    engine::GameObject* playerContainer = nullptr;
    TouchCamera* touchCamera = nullptr;
    engine::GameObject* cannonTarget = nullptr;
    engine::GameObject* fishTarget = nullptr;
    engine::GameObject* squidTarget = nullptr;

    // Camera set-up: tilt from straight down, distance from the rig's pivot, field of view.
    static constexpr float kTiltDegrees = 38.0f;
    static constexpr float kFieldOfView = 40.0f;
    static constexpr float kAimRight = 2.4f, kAimAhead = 3.0f;  // world units from the pivot

    // What the world is made with; the board on a printed sheet (the AR
    // scene) has its own camera and the flat art on paper.
    struct Options {
        engine::GameObject* parent = nullptr;  // the "World" object goes under it (a root object when null)
        bool cameraRig = true;                 // the camera rig with the touch camera
        bool flatArt = true;                   // the island, the trails and the scenery that lies flat
    };

    // The tiles' bonus labels go under labelParent (an interface object) and follow their tiles.
    static BoardWorld Build(const BoardData& board, engine::GameObject& labelParent, const Options& options);
    static BoardWorld Build(const BoardData& board, engine::GameObject& labelParent) { return Build(board, labelParent, {}); }
    // A pawn for the given player slot (0..3): its own colour, the player's picture above it.
    static engine::GameObject& BuildPawn(engine::GameObject* parent);
};
