#pragma once
// Draws smooth shapes into a picture on the CPU: each shape is a signed
// distance (negative inside), so edges get one pixel of soft coverage and
// look round at any size where SDL geometry would show steps. Used for the
// rounded panels of the interface and for pictures made in code.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {

class ShapeRaster {
public:
    // Distance in pixels from a point (pixel centres at +0.5) to the shape's edge.
    using Distance = std::function<float(glm::vec2)>;

    ShapeRaster(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // Paints colour over what is there, where the shape covers a pixel.
    // softness > 0 spreads the edge over that many pixels (shadows, glows).
    void Fill(const Distance& shape, Color color, float softness = 0.0f);
    // Same, with a vertical colour gradient from top to bottom of the picture.
    void FillGradient(const Distance& shape, Color top, Color bottom);
    // Paints a picture (its alpha, tinted) with its top-left corner at a point.
    void Stamp(const Sprite& picture, glm::vec2 topLeft, Color tint = Color::White());

    // Into a sprite (straight alpha), with an optional 9-slice border.
    SpritePtr ToSprite(std::string name, std::array<int, 4> border = {0, 0, 0, 0}) const;

    // Distances of the common shapes.
    static Distance Circle(glm::vec2 centre, float radius);
    static Distance RoundedBox(glm::vec2 min, glm::vec2 max, float radius);
    // A convex or concave polygon, corners in order, rounded by `round` pixels.
    static Distance Polygon(std::vector<glm::vec2> points, float round = 0.0f);
    // A ring segment: the band of `thickness` around a circle between two angles (radians, y down).
    static Distance Arc(glm::vec2 centre, float radius, float thickness, float fromAngle, float toAngle);
    // The points of a star with `spikes` tips.
    static std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner, int spikes = 5);

private:
    void Paint(int index, Color c, float coverage);

    int width_, height_;
    std::vector<float> rgba_; // premultiplied, 0..1
};

} // namespace engine
