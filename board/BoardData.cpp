/*
 * Turns the board's JSON text into a BoardData, or into nothing plus a reason. Load fetches the
 * asset's text and hands it to Parse. Parse is strict about tiles, because the connection numbers
 * later serve as indexes into the tile list, and lenient about tile size, ground and scenery,
 * which keep their defaults where a value does not fit. Centre and HalfExtent then describe the
 * box around the tile positions.
 */
#include "board/BoardData.h"

#include <algorithm>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "engine/io/Resources.h"

namespace {
// Writes to out only after both elements have proved to be numbers, so a failed read leaves the
// caller's default as it was. The optional sizes below rely on this and ignore the result.
bool ReadPair(const nlohmann::json& value, glm::vec2& out) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>()};
    return true;
}
} // namespace

std::optional<BoardData> BoardData::Parse(std::string_view json, std::string& error) {
    // With exceptions switched off, a syntax error comes back as a discarded value instead of a
    // throw.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "the board file is not a JSON object";
        return std::nullopt;
    }
    const auto tiles = doc.find("tiles");
    if (tiles == doc.end() || !tiles->is_array() || tiles->empty()) {
        error = "the board file has no tiles";
        return std::nullopt;
    }
    BoardData board;
    const int count = static_cast<int>(tiles->size());
    for (int i = 0; i < count; ++i) {
        const nlohmann::json& t = (*tiles)[static_cast<std::size_t>(i)];
        BoardTileData tile;
        if (!t.is_object() || !t.contains("position") || !ReadPair(t["position"], tile.position)) {
            error = "tile " + std::to_string(i) + " has no position [x, z]";
            return std::nullopt;
        }
        const auto links = t.find("connectedTiles");
        if (links == t.end() || !links->is_array()) {
            error = "tile " + std::to_string(i) + " has no list of connected tiles";
            return std::nullopt;
        }
        for (const auto& link : *links) {
            if (!link.is_number_integer()) {
                error = "tile " + std::to_string(i) + " has a connection that is not a tile number";
                return std::nullopt;
            }
            const int to = link.get<int>();
            // The check is against the full count, so a tile may link ahead to one that has not
            // been read yet. With 10 tiles, 0 to 9 pass, except the tile's own number.
            if (to < 0 || to >= count || to == i) {
                error = "tile " + std::to_string(i) + " connects to tile " + std::to_string(to) +
                        ", which does not exist (the board has " + std::to_string(count) + " tiles)";
                return std::nullopt;
            }
            tile.connectedTiles.push_back(to);
        }
        board.tiles.push_back(std::move(tile));
    }
    if (const auto size = doc.find("tileSize"); size != doc.end() && size->is_number() && size->get<float>() > 0)
        board.tileSize = size->get<float>();
    if (const auto ground = doc.find("ground"); ground != doc.end() && ground->is_object()) {
        if (ground->contains("sprite") && (*ground)["sprite"].is_string()) board.groundSprite = (*ground)["sprite"];
        // A size that is not a pair stays 0, 0, which BoardWorld::Build takes as the cue to work
        // the size out from the tiles.
        if (ground->contains("size")) ReadPair((*ground)["size"], board.groundSize);
    }
    // Scenery is decoration: a piece that cannot be read is left out.
    if (const auto scenery = doc.find("scenery"); scenery != doc.end() && scenery->is_array())
        for (const auto& s : *scenery) {
            BoardSceneryData piece;
            if (!s.is_object() || !s.contains("sprite") || !s["sprite"].is_string() || !s.contains("position") ||
                !ReadPair(s["position"], piece.position))
                continue;
            piece.sprite = s["sprite"];
            if (s.contains("size")) ReadPair(s["size"], piece.size);
            if (s.contains("standing") && s["standing"].is_boolean()) piece.standing = s["standing"];
            board.scenery.push_back(std::move(piece));
        }
    return board;
}

std::optional<BoardData> BoardData::Load(std::string& error) {
    if (!engine::Resources::TextExists(kAsset)) {
        error = "the board file " + std::string(kAsset) + ".json is missing";
        return std::nullopt;
    }
    const std::string text = engine::Resources::LoadText(kAsset);
    if (text.empty()) {
        error = "the board file " + std::string(kAsset) + ".json cannot be read";
        return std::nullopt;
    }
    return Parse(text, error);
}

// The middle of the bounding box, not the mean of the positions: tiles at x 1, 2 and 6 give 3.5,
// not 3.
glm::vec2 BoardData::Centre() const {
    if (tiles.empty()) return {0, 0};
    glm::vec2 lo = tiles.front().position, hi = lo;
    for (const auto& t : tiles) {
        lo = glm::min(lo, t.position);
        hi = glm::max(hi, t.position);
    }
    return (lo + hi) * 0.5f;
}

// Measured between tile positions, so the width of the outer tiles is not included: x 1, 2 and 6
// give 2.5, and a single tile gives 0.
glm::vec2 BoardData::HalfExtent() const {
    if (tiles.empty()) return {0, 0};
    glm::vec2 lo = tiles.front().position, hi = lo;
    for (const auto& t : tiles) {
        lo = glm::min(lo, t.position);
        hi = glm::max(hi, t.position);
    }
    return (hi - lo) * 0.5f;
}
