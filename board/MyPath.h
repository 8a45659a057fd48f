#pragma once
// One walk over the board: the tiles in walking order, from the first tile
// after the pawn's own tile up to and including the end tile.
#include <vector>

class Tile;

class MyPath {
public:
    MyPath() = default;
    // A copy: later additions leave the copied list unchanged.
    explicit MyPath(const std::vector<Tile*>& tiles) : tiles_(tiles) {}

    void AddTiles(const std::vector<Tile*>& tiles) { tiles_.insert(tiles_.end(), tiles.begin(), tiles.end()); }
    template <std::size_t N>
    void AddTiles(Tile* const (&tiles)[N]) {
        tiles_.insert(tiles_.end(), tiles, tiles + N);
    }
    void AddTile(Tile* tile) { tiles_.push_back(tile); }

    const std::vector<Tile*>& GetTiles() const { return tiles_; }
    // The last tile; null for an empty path.
    Tile* GetEndTile() const { return tiles_.empty() ? nullptr : tiles_.back(); }

private:
    std::vector<Tile*> tiles_;
};
