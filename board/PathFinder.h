#pragma once
// Lists every tile a pawn can reach with exactly the wheel's number of steps,
// with the path to each. Occupied tiles on the way count as steps; an occupied
// tile at the last step does not end a path: the search goes on to the first
// free tile beyond it. It never steps straight back to the tile it came from.
#include <vector>

#include "board/MyPath.h"
#include "engine/core/Component.h"

class Tile;

class PathFinder : public engine::Component {
public:
    // Results of the last search; a tile reached by two paths appears twice.
    std::vector<Tile*> endTiles;
    std::vector<MyPath> paths;

    static constexpr int kFailsafe = 20;

    const std::vector<Tile*>& FindEndTiles(Tile& startingTile, int steps);
    void SearchForPath(const Tile* previousTile, int currentStep, int maxStep, Tile& tile, const MyPath& previousPath,
                       int failsafe = 0);
};
