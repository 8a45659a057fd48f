#pragma once
// The board graph as the content ships it (Board/board.json under the assets
// root): tile positions on the x-z plane in tile-index order, the tiles one
// step away per tile in the order the path search follows them, the island
// the board lies on and the scenery around it.
//   {"tiles":[{"position":[x,z],"connectedTiles":[1,5]}, ...],
//    "tileSize":1.1, "ground":{"sprite":..,"size":[w,d]},
//    "scenery":[{"sprite":..,"position":[x,z],"size":[w,h],"standing":true}, ...]}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

struct BoardTileData {
    glm::vec2 position{0.0f};  // world x, z
    std::vector<int> connectedTiles;
};

struct BoardSceneryData {
    std::string sprite;
    glm::vec2 position{0.0f};
    glm::vec2 size{1.0f};
    bool standing = true;  // stands up facing the camera; otherwise lies on the grass
};

struct BoardData {
    std::vector<BoardTileData> tiles;
    float tileSize = 1.1f;
    std::string groundSprite;
    glm::vec2 groundSize{0.0f};
    std::vector<BoardSceneryData> scenery;

    static constexpr const char* kAsset = "Board/board";

    // The board from its JSON text, or empty with the reason in `error`: not
    // JSON, no tiles, a tile without a position, or a connection to a tile that
    // does not exist (or to the tile itself).
    static std::optional<BoardData> Parse(std::string_view json, std::string& error);
    // The shipped board; empty with the reason when it is missing or unusable.
    static std::optional<BoardData> Load(std::string& error);

    // Half the extent of the tiles along x and z, and their middle.
    glm::vec2 Centre() const;
    glm::vec2 HalfExtent() const;
};
