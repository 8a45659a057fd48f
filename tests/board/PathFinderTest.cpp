// The path search on small boards: exact step counts, forks, occupied tiles
// on the way and at the end, branches that meet again, dead ends, coming back
// round a loop to the pawn's own tile, and the failsafe.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/core/Log.h"

using boardtest::Graph;
using boardtest::Line;

namespace {

struct Case {
    const char* name;
    std::vector<std::vector<int>> links;
    std::vector<int> occupied;
    int start;
    int steps;
    std::vector<std::vector<int>> paths;  // expected, in the order found; the last tile is the end tile
};

class PathFinderTest : public enginetest::EngineTest {};

TEST_F(PathFinderTest, FindsEveryEndTileWithItsPath) {
    // 0-1-2 forking at 2 into 3-4 and 5-6-7.
    const std::vector<std::vector<int>> fork{{1}, {2, 0}, {3, 5, 1}, {4, 2}, {3}, {6, 2}, {7, 5}, {6}};
    // 0-1, 1 forks into 2 and 3, which meet again at 4, then 5 (one way).
    const std::vector<std::vector<int>> diamond{{1}, {2, 3}, {4}, {4}, {5}, {}};
    const std::vector<std::vector<int>> triangle{{1, 2}, {2, 0}, {0, 1}};
    const std::vector<Case> cases{
        {"straight run", Line(6), {0}, 0, 3, {{1, 2, 3}}},
        {"both ways along a line", Line(7), {3}, 3, 2, {{4, 5}, {2, 1}}},
        {"a fork two steps ahead", fork, {0}, 0, 4, {{1, 2, 3, 4}, {1, 2, 5, 6}}},
        {"an occupied tile on the way counts as a step", Line(6), {0, 2}, 0, 3, {{1, 2, 3}}},
        {"an occupied last tile goes on to the next free one", Line(6), {0, 3}, 0, 3, {{1, 2, 3, 4}}},
        {"branches that meet again list the end tile twice", diamond, {0}, 0, 4, {{1, 2, 4, 5}, {1, 3, 4, 5}}},
        {"a dead end yields nothing", Line(2), {0}, 0, 2, {}},
        {"round a loop past the pawn's own tile", triangle, {0}, 0, 3, {{1, 2, 0, 1}, {2, 1, 0, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine::Reset();
        Graph g(c.links);
        for (int o : c.occupied) g.tiles[static_cast<std::size_t>(o)]->isOccupied = true;
        const auto& ends = g.finder->FindEndTiles(*g.tiles[static_cast<std::size_t>(c.start)], c.steps);
        ASSERT_EQ(ends.size(), c.paths.size());
        ASSERT_EQ(g.finder->paths.size(), c.paths.size());
        for (std::size_t k = 0; k < c.paths.size(); ++k) {
            std::vector<int> walked;
            for (const Tile* t : g.finder->paths[k].GetTiles()) walked.push_back(g.Index(t));
            EXPECT_EQ(walked, c.paths[k]);
            EXPECT_EQ(ends[k], g.finder->paths[k].GetEndTile());
            EXPECT_FALSE(ends[k]->isOccupied);
        }
    }
}

TEST_F(PathFinderTest, ANewSearchReplacesTheLastResults) {
    Graph g(Line(5));
    g.finder->FindEndTiles(*g.tiles[0], 2);
    auto& kept = g.finder->paths;
    ASSERT_EQ(kept.size(), 1u);
    g.finder->FindEndTiles(*g.tiles[4], 1);
    ASSERT_EQ(g.finder->endTiles.size(), 1u);
    EXPECT_EQ(g.finder->endTiles[0], g.tiles[3]);
}

TEST_F(PathFinderTest, ABoardFullOfPawnsStopsAtTheFailsafe) {
    engine::Log::StartCapture();
    engine::Log::ClearCaptured();
    // A ring of four, every tile occupied: the search would circle for ever.
    Graph g({{1, 3}, {2, 0}, {3, 1}, {0, 2}});
    for (Tile* t : g.tiles) t->isOccupied = true;
    EXPECT_TRUE(g.finder->FindEndTiles(*g.tiles[0], 1).empty());
    int lines = 0;
    for (const auto& l : engine::Log::Captured())
        if (l.text.find("Failsafe termination - SearchForPath - All tiles are occupied") != std::string::npos) ++lines;
    EXPECT_GT(lines, 0);
    engine::Log::StopCapture();
}

} // namespace
