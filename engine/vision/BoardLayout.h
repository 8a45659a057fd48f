#pragma once
// The board's data as the printed board needs it: tile positions on the world
// x-z plane and their connections, read from the board file
// {"tiles":[{"position":[x,z],"connectedTiles":[1,5]}, ...]} (more fields may
// follow and are ignored; an optional top-level "tileSize" gives the tiles'
// width in world units, else it is taken from the closest pair of tiles).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine::vision {

struct BoardTileData {
    glm::vec2 position{0.0f}; // world x, world z
    std::vector<int> connectedTiles;
};

class BoardLayout {
public:
    std::vector<BoardTileData> tiles;
    float tileSize = 1.0f; // world units, edge of one tile

    // Empty (and one log line naming the file and the fault) when the file is
    // missing, is not JSON, has no tiles, or names a tile that does not exist.
    static std::optional<BoardLayout> Load(const std::filesystem::path& file);
    static std::optional<BoardLayout> Parse(const std::string& json, const std::string& origin);

    // Each connection once (lower index first), in tile order.
    std::vector<std::pair<int, int>> Connections() const;
    // Bounds of the tile centres: min x, min z, max x, max z.
    glm::vec4 CentreBounds() const;
};

} // namespace engine::vision
