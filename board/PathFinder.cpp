/*
 * Walks the tile graph depth first and records each end tile and its path at the same index of two
 * lists. A new search replaces both, so the returned reference shows the latest one.
 */
#include "board/PathFinder.h"

#include "board/Tile.h"
#include "engine/core/Log.h"

const std::vector<Tile*>& PathFinder::FindEndTiles(Tile& startingTile, int steps) {
    endTiles = {};
    paths = {};
    SearchForPath(nullptr, 1, steps, startingTile, MyPath(), 0);
    return endTiles;
}

void PathFinder::SearchForPath(const Tile* previousTile, int currentStep, int maxStep, Tile& tile,
                               const MyPath& previousPath, int failsafe) {
    if (failsafe > kFailsafe) {
        engine::Log::Error("Failsafe termination - SearchForPath - All tiles are occupied");
        return;
    }
    for (Tile* next : tile.connectedTiles) {
        if (!next || next == previousTile) continue;
        MyPath path(previousPath.GetTiles());
        path.AddTile(next);
        // With 3 steps and the third tile occupied, the fourth is tried, and so on until a free
        // one or the failsafe.
        if (currentStep < maxStep || next->isOccupied) {
            SearchForPath(&tile, currentStep + 1, maxStep, *next, path, failsafe + 1);
        } else {
            endTiles.push_back(next);
            paths.push_back(std::move(path));
        }
    }
}
