/*
 * Turns the text of a board file into a checked tile graph and answers simple questions about it.
 * Load reads the whole file and passes the text to Parse, which hands back a complete layout or
 * logs one line and returns nothing, so callers get no half-filled board. Connections and
 * CentreBounds compute from the public tiles on each call and cache nothing, so they follow later
 * edits to the tiles but do not repeat Parse's checks.
 */
#include "engine/vision/BoardLayout.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine::vision {

std::optional<BoardLayout> BoardLayout::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        Log::Error("BoardLayout: cannot read the board file " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

std::optional<BoardLayout> BoardLayout::Parse(const std::string& json, const std::string& origin) {
    try {
        const auto doc = nlohmann::json::parse(json);
        BoardLayout layout;
        for (const auto& tile : doc.at("tiles")) {
            BoardTileData data;
            const auto& p = tile.at("position");
            data.position = {p.at(0).get<float>(), p.at(1).get<float>()};
            // A number such as 1e300 fits JSON's double but becomes infinite as a float, which
            // would spoil every later bound and distance.
            if (!std::isfinite(data.position.x) || !std::isfinite(data.position.y))
                throw std::runtime_error("a tile position is not a finite number");
            if (tile.contains("connectedTiles"))
                for (const auto& c : tile.at("connectedTiles")) data.connectedTiles.push_back(c.get<int>());
            layout.tiles.push_back(std::move(data));
        }
        if (layout.tiles.empty()) throw std::runtime_error("the board has no tiles");
        const int count = static_cast<int>(layout.tiles.size());
        // Runs after all tiles are read, because a tile may connect to one further down the file.
        // With 3 tiles the indexes 0 to 2 pass; -1 and 3 throw.
        for (std::size_t i = 0; i < layout.tiles.size(); ++i)
            for (int c : layout.tiles[i].connectedTiles)
                if (c < 0 || c >= count)
                    throw std::runtime_error("tile " + std::to_string(i) + " connects to tile " + std::to_string(c) +
                                             ", which does not exist");
        if (doc.contains("tileSize")) {
            layout.tileSize = doc.at("tileSize").get<float>();
            // Written as !(x > 0) so that NaN, which fails every comparison, is refused too.
            if (!(layout.tileSize > 0) || !std::isfinite(layout.tileSize))
                throw std::runtime_error("tileSize must be a positive number");
        } else {
            // The tiles nearly touch their nearest neighbour on a board.
            float nearest = std::numeric_limits<float>::max();
            for (std::size_t i = 0; i < layout.tiles.size(); ++i)
                for (std::size_t j = i + 1; j < layout.tiles.size(); ++j) {
                    const float d = glm::length(layout.tiles[i].position - layout.tiles[j].position);
                    // Tiles on the same spot are skipped, or one duplicate would shrink the size
                    // to zero. Centres at 0, 2 and 5 on a line give distances 2, 5 and 3, so the
                    // size is 0.72 * 2 = 1.44. A lone tile leaves nearest untouched and gets 1.
                    if (d > 1e-4f) nearest = std::min(nearest, d);
                }
            layout.tileSize = nearest == std::numeric_limits<float>::max() ? 1.0f : 0.72f * nearest;
        }
        return layout;
    } catch (const std::exception& e) {
        Log::Error("BoardLayout: the board file " + origin + " cannot be used: " + e.what());
        return std::nullopt;
    }
}

std::vector<std::pair<int, int>> BoardLayout::Connections() const {
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (int c : tiles[i].connectedTiles) {
            const int self = static_cast<int>(i);
            // Sorting the two ends makes 1 to 4 and 4 to 1 the same pair, and a tile connected to
            // itself is dropped. If tile 0 lists 2 and 1 and tile 1 lists 0, the result is (0,2),
            // (0,1).
            const std::pair<int, int> pair{std::min(self, c), std::max(self, c)};
            if (pair.first != pair.second && std::find(out.begin(), out.end(), pair) == out.end())
                out.push_back(pair);
        }
    return out;
}

glm::vec4 BoardLayout::CentreBounds() const {
    // Starts inside out so that the first tile sets all four bounds. With no tiles it stays that
    // way, minimum above maximum.
    glm::vec4 b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const auto& t : tiles) {
        b.x = std::min(b.x, t.position.x);
        b.y = std::min(b.y, t.position.y);
        b.z = std::max(b.z, t.position.x);
        b.w = std::max(b.w, t.position.y);
    }
    return b;
}

} // namespace engine::vision
