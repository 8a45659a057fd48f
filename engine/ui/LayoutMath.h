#pragma once
// The placement algorithms of the layout groups, free of objects so that they
// can be checked on their own: given the container's size and the children's
// sizes they give each child's rect in the container's own space.
#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/RectF.h"

namespace engine {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
// Fractions 0, 0.5 or 1 along x and y.
glm::vec2 AlignmentFactors(TextAnchor a);

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

struct LinearLayoutSettings {
    bool vertical = false;
    LayoutPadding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // The group sets the children's size on that axis: across the main axis
    // they fill the group; along it they share the room equally when
    // forceExpand is set and keep their own size otherwise.
    bool controlWidth = false, controlHeight = false;
    bool forceExpandWidth = false, forceExpandHeight = false;
};

struct LayoutResult {
    std::vector<RectF> rects;
    glm::vec2 contentSize{0, 0}; // the size that fits every child plus padding
};

LayoutResult LinearLayout(glm::vec2 containerSize, const LinearLayoutSettings& s, std::span<const glm::vec2> childSizes);

struct GridLayoutSettings {
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    LayoutPadding padding;
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

// Rows are filled left to right, top to bottom.
LayoutResult GridLayout(glm::vec2 containerSize, const GridLayoutSettings& s, std::size_t childCount);

} // namespace engine
