#pragma once
// Where the board's world lies on the printed picture, and the picture on paper.
// The picture is landscape with the A-series aspect (sqrt 2 : 1), so A4 and A3
// prints show the same picture and the tracker needs one reference for both.
// Its top edge is the far side of the board (world +z), its left edge world -x.
// Picture coordinates (u, v) run 0..1 from the top-left corner, v downwards.
#include <array>
#include <optional>
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/vision/BoardLayout.h"

namespace engine::vision {

enum class PaperSize { A4, A3 };

struct PaperPlacement {
    std::string name;           // "A4"
    glm::vec2 pageMm{0.0f};     // landscape page
    glm::vec2 pictureMm{0.0f};  // the printed picture (the tracked target)
    glm::vec2 offsetMm{0.0f};   // its top-left corner on the page
    float mmPerWorldUnit = 0.0f;
};

class BoardPictureGeometry {
public:
    static constexpr float kAspect = 1.41421356f; // width / height
    // Share of the picture's height taken by the textured frame on each side.
    static constexpr float kFrameFraction = 0.075f;
    // Share of each page dimension left white around the picture (printers' margins).
    static constexpr float kPaperMarginFraction = 0.03f;

    // World rectangle covered by the picture (the frame included).
    float worldLeft = 0, worldRight = 1, worldNear = 0, worldFar = 1;

    // Fits the tiles, with room for scenery, inside the frame, centred.
    static BoardPictureGeometry For(const BoardLayout& layout);

    float WorldWidth() const { return worldRight - worldLeft; }
    float WorldDepth() const { return worldFar - worldNear; }
    float FrameWorldWidth() const { return kFrameFraction * WorldDepth(); }
    glm::vec2 WorldToPicture(glm::vec2 xz) const;
    glm::vec2 PictureToWorld(glm::vec2 uv) const;
    // The picture's corners on the world plane (y = 0): top-left, top-right,
    // bottom-right, bottom-left, as the tracker reports corners.
    std::array<glm::vec3, 4> WorldCorners() const;

    static std::optional<PaperSize> ParsePaper(const std::string& name); // "A4", "a3", ...
    static PaperPlacement OnPaper(PaperSize paper, const BoardPictureGeometry& geometry);
    // Everything the augmented-reality scene needs to put the board on the print.
    nlohmann::json Describe(PaperSize paper) const;
};

} // namespace engine::vision
