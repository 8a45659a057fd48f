/*
 * Works out which world rectangle the printed picture covers, converts points between the two, and
 * places the picture on a page. For derives the four world edges from the layout's tile bounds;
 * the conversions, the corners and Describe all read those edges, so they stay consistent with one
 * another. OnPaper adds the millimetre scale, which Describe exports together with the edges.
 */
#include "engine/vision/BoardPictureGeometry.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace engine::vision {

BoardPictureGeometry BoardPictureGeometry::For(const BoardLayout& layout) {
    const glm::vec4 b = layout.CentreBounds();
    // Half a tile plus a little grass for scenery around the outer tiles.
    const float pad = layout.tileSize * 1.1f;
    const float contentW = (b.z - b.x) + 2 * pad, contentH = (b.w - b.y) + 2 * pad;
    // Inside the frame the picture keeps (aspect - 2f) : (1 - 2f) of its height.
    const float innerW = kAspect - 2 * kFrameFraction, innerH = 1.0f - 2 * kFrameFraction;
    // The tighter direction decides and the other gets spare ground. Centres spanning 4 by 2 with
    // tileSize 1 need 6.2 by 4.2; 6.2 / 1.264 = 4.90 and 4.2 / 0.85 = 4.94, so the depth is 4.94
    // and the width 6.99. The padding keeps the depth above zero even for a single tile, which the
    // divisions in WorldToPicture and OnPaper rely on.
    const float depth = std::max(contentW / innerW, contentH / innerH); // world units per picture height
    const float cx = 0.5f * (b.x + b.z), cz = 0.5f * (b.y + b.w);
    BoardPictureGeometry g;
    g.worldLeft = cx - 0.5f * kAspect * depth;
    g.worldRight = cx + 0.5f * kAspect * depth;
    g.worldNear = cz - 0.5f * depth;
    g.worldFar = cz + 0.5f * depth;
    return g;
}

// z is measured down from the far edge because v grows downwards: z = worldFar gives v = 0, z =
// worldNear gives v = 1. PictureToWorld is the exact inverse, so change both together.
glm::vec2 BoardPictureGeometry::WorldToPicture(glm::vec2 xz) const {
    return {(xz.x - worldLeft) / WorldWidth(), (worldFar - xz.y) / WorldDepth()};
}

glm::vec2 BoardPictureGeometry::PictureToWorld(glm::vec2 uv) const {
    return {worldLeft + uv.x * WorldWidth(), worldFar - uv.y * WorldDepth()};
}

std::array<glm::vec3, 4> BoardPictureGeometry::WorldCorners() const {
    // The order matters: CameraPoseSolver pairs these with the image corners by index.
    return {glm::vec3(worldLeft, 0, worldFar), glm::vec3(worldRight, 0, worldFar), glm::vec3(worldRight, 0, worldNear),
            glm::vec3(worldLeft, 0, worldNear)};
}

std::optional<PaperSize> BoardPictureGeometry::ParsePaper(const std::string& name) {
    std::string upper = name;
    // The unsigned char parameter matters, since toupper is undefined for negative char values.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper == "A4") return PaperSize::A4;
    if (upper == "A3") return PaperSize::A3;
    return std::nullopt;
}

PaperPlacement BoardPictureGeometry::OnPaper(PaperSize paper, const BoardPictureGeometry& geometry) {
    PaperPlacement p;
    p.name = paper == PaperSize::A4 ? "A4" : "A3";
    p.pageMm = paper == PaperSize::A4 ? glm::vec2(297.0f, 210.0f) : glm::vec2(420.0f, 297.0f);
    // The same share of both dimensions keeps the picture's aspect that of the page.
    p.offsetMm = p.pageMm * kPaperMarginFraction;
    // On A4 the offset is 8.91 by 6.3 mm, leaving a picture of 279.18 by 197.4 mm.
    p.pictureMm = p.pageMm - 2.0f * p.offsetMm;
    // One scale taken from the height serves both axes, because page and picture share their
    // aspect up to rounding.
    p.mmPerWorldUnit = p.pictureMm.y / geometry.WorldDepth();
    return p;
}

nlohmann::json BoardPictureGeometry::Describe(PaperSize paper) const {
    const PaperPlacement p = OnPaper(paper, *this);
    nlohmann::json corners = nlohmann::json::array();
    for (const auto& c : WorldCorners()) corners.push_back({c.x, c.z});
    return {
        {"paper", p.name},
        {"pageMm", {p.pageMm.x, p.pageMm.y}},
        {"pictureMm", {p.pictureMm.x, p.pictureMm.y}},
        {"pictureOffsetMm", {p.offsetMm.x, p.offsetMm.y}},
        {"mmPerWorldUnit", p.mmPerWorldUnit},
        {"world", {{"left", worldLeft}, {"right", worldRight}, {"near", worldNear}, {"far", worldFar}}},
        {"pictureCornersWorldXZ", corners},
        {"mapping", "u = (x - left) / (right - left), v = (far - z) / (far - near); u, v from the picture's "
                    "top-left corner, v downwards; the picture's top edge is the far side (world +z)"},
    };
}

} // namespace engine::vision
