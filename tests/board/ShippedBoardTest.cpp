// The shipped board, walked exhaustively: from every tile, for every wheel
// value, with every placement of one or two other pawns and 100,000 seeded
// placements of three, the search finds an end tile, never ends on an
// occupied tile, and every path walks along connections.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "BoardFixture.h"
#include "board/BoardData.h"

namespace {

class ShippedBoardTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::string error;
        auto parsed = BoardData::Parse(boardtest::ReadFile(boardtest::ShippedBoard()), error);
        ASSERT_TRUE(parsed) << error;
        board = *parsed;
        std::vector<std::vector<int>> links;
        for (const auto& t : board.tiles) links.push_back(t.connectedTiles);
        graph = std::make_unique<boardtest::Graph>(links);
    }

    // Searches from `start` with the other pawns on `others`; false (with the failure recorded) when a rule breaks.
    bool Check(int start, const std::vector<int>& others) {
        for (Tile* t : graph->tiles) t->isOccupied = false;
        graph->tiles[static_cast<std::size_t>(start)]->isOccupied = true;
        for (int o : others) graph->tiles[static_cast<std::size_t>(o)]->isOccupied = true;
        for (int steps = 1; steps <= 6; ++steps) {
            const auto ends = graph->finder->FindEndTiles(*graph->tiles[static_cast<std::size_t>(start)], steps);
            ++searches;
            if (ends.empty()) return Fail(start, others, steps, "no end tile");
            for (const MyPath& path : graph->finder->paths) {
                const auto& tiles = path.GetTiles();
                if (tiles.size() < static_cast<std::size_t>(steps)) return Fail(start, others, steps, "a short path");
                if (path.GetEndTile()->isOccupied) return Fail(start, others, steps, "ends on a pawn");
                const Tile* from = graph->tiles[static_cast<std::size_t>(start)];
                for (const Tile* t : tiles) {
                    if (std::find(from->connectedTiles.begin(), from->connectedTiles.end(), t) == from->connectedTiles.end())
                        return Fail(start, others, steps, "a jump between unconnected tiles");
                    from = t;
                }
            }
        }
        return true;
    }
    bool Fail(int start, const std::vector<int>& others, int steps, const char* what) {
        std::string at;
        for (int o : others) at += " " + std::to_string(o);
        ADD_FAILURE() << what << " from tile " << start << " with " << steps << " steps, pawns on" << at;
        return false;
    }

    BoardData board;
    std::unique_ptr<boardtest::Graph> graph;
    long searches = 0;
};

TEST_F(ShippedBoardTest, IsABoardWithForksAndLoops) {
    const int n = static_cast<int>(board.tiles.size());
    EXPECT_GE(n, 36);
    int forks = 0, links = 0;
    for (int i = 0; i < n; ++i) {
        const auto& c = board.tiles[static_cast<std::size_t>(i)].connectedTiles;
        forks += c.size() >= 3;
        links += static_cast<int>(c.size());
        // Every connection can be walked back, so a pawn can go either way.
        for (int j : c) {
            const auto& back = board.tiles[static_cast<std::size_t>(j)].connectedTiles;
            EXPECT_NE(std::find(back.begin(), back.end(), i), back.end()) << i << " -> " << j;
        }
    }
    EXPECT_GE(forks, 2);
    // A connected graph with more edges than a tree has a loop.
    EXPECT_GT(links / 2, n - 1);
    // Tiles never overlap.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            EXPECT_GE(glm::length(board.tiles[static_cast<std::size_t>(i)].position - board.tiles[static_cast<std::size_t>(j)].position),
                      board.tileSize * 1.05f)
                << i << " and " << j;
}

TEST_F(ShippedBoardTest, EveryPlacementOfUpToTwoOtherPawnsFindsAFreeEndTile) {
    const int n = static_cast<int>(board.tiles.size());
    for (int start = 0; start < n; ++start) {
        ASSERT_TRUE(Check(start, {}));
        for (int a = 0; a < n; ++a) {
            if (a == start) continue;
            ASSERT_TRUE(Check(start, {a}));
            for (int b = a + 1; b < n; ++b)
                if (b != start) {
                    ASSERT_TRUE(Check(start, {a, b}));
                }
        }
    }
    EXPECT_GT(searches, 180000);
}

TEST_F(ShippedBoardTest, SeededPlacementsOfThreeOtherPawnsFindAFreeEndTile) {
    const int n = static_cast<int>(board.tiles.size());
    std::mt19937 rng(20260623);
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
    for (int k = 0; k < 100000; ++k) {
        std::shuffle(order.begin(), order.end(), rng);
        ASSERT_TRUE(Check(order[0], {order[1], order[2], order[3]}));
    }
}

} // namespace
