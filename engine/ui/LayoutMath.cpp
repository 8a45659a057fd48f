/*
 * Pure arithmetic for rows, columns and grids: sizes and settings go in, child rects and the size
 * that would enclose them come out. Both layouts take the padding off the container, measure the
 * block of children, and place that block by sharing out the leftover space according to the
 * alignment. Nothing is kept between calls.
 */
#include "engine/ui/LayoutMath.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

glm::vec2 AlignmentFactors(TextAnchor a) {
    // Relies on the enum running row by row, three to a row: value 5 gives column 2 and row 1, so
    // the factors are 1 and 0.5.
    const int i = static_cast<int>(a);
    return {static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

LayoutResult LinearLayout(glm::vec2 containerSize, const LinearLayoutSettings& s, std::span<const glm::vec2> childSizes) {
    LayoutResult out;
    // These index the x or y of a vector, so the same code serves rows and columns.
    const int main = s.vertical ? 1 : 0;
    const int cross = 1 - main;
    const glm::vec2 padMin{s.padding.left, s.padding.top};
    const glm::vec2 padMax{s.padding.right, s.padding.bottom};
    const glm::vec2 inner = glm::max(containerSize - padMin - padMax, glm::vec2{0, 0});
    const bool control[2] = {s.controlWidth, s.controlHeight};
    const bool expand[2] = {s.forceExpandWidth, s.forceExpandHeight};
    const std::size_t n = childSizes.size();
    const float gaps = n > 1 ? s.spacing * static_cast<float>(n - 1) : 0.0f;

    std::vector<glm::vec2> sizes(childSizes.begin(), childSizes.end());
    if (n > 0 && control[main] && expand[main]) {
        // With 320 inside, three children and a spacing of 10, the gaps take 20 and each child
        // gets 100. Expanding has an effect only together with control of the same axis.
        const float share = std::max(0.0f, (inner[main] - gaps) / static_cast<float>(n));
        for (auto& sz : sizes) sz[main] = share;
    }
    if (control[cross])
        for (auto& sz : sizes) sz[cross] = inner[cross];

    float used = gaps;
    float crossMax = 0;
    for (const auto& sz : sizes) {
        used += sz[main];
        crossMax = std::max(crossMax, sz[cross]);
    }
    const glm::vec2 align = AlignmentFactors(s.childAlignment);
    // When the children need more than there is, the leftover is negative: centred ones then stick
    // out equally at both ends, and those with factor 0 only at the far end.
    float pos = padMin[main] + (inner[main] - used) * align[main];
    out.rects.reserve(n);
    for (const auto& sz : sizes) {
        glm::vec2 tl;
        tl[main] = pos;
        tl[cross] = padMin[cross] + (inner[cross] - sz[cross]) * align[cross];
        out.rects.push_back(RectF{tl.x, tl.y, sz.x, sz.y});
        pos += sz[main] + s.spacing;
    }
    out.contentSize[main] = used + padMin[main] + padMax[main];
    out.contentSize[cross] = crossMax + padMin[cross] + padMax[cross];
    return out;
}

LayoutResult GridLayout(glm::vec2 containerSize, const GridLayoutSettings& s, std::size_t childCount) {
    LayoutResult out;
    const glm::vec2 padMin{s.padding.left, s.padding.top};
    const glm::vec2 padMax{s.padding.right, s.padding.bottom};
    const glm::vec2 inner = glm::max(containerSize - padMin - padMax, glm::vec2{0, 0});
    const int n = static_cast<int>(childCount);
    const int count = std::max(1, s.constraintCount);
    int cols = 1;
    switch (s.constraint) {
    case GridLayoutSettings::Constraint::FixedColumnCount:
        cols = count;
        break;
    case GridLayoutSettings::Constraint::FixedRowCount:
        // Rounds up, so 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
        cols = std::max(1, (n + count - 1) / count);
        break;
    case GridLayoutSettings::Constraint::Flexible: {
        const float step = s.cellSize.x + s.spacing.x;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // inside, cells of 100 and a spacing of 10 give 330 / 110 = 3. The 0.001 keeps a float
        // error from losing a column that just fits.
        cols = step > 0 ? static_cast<int>(std::floor((inner.x + s.spacing.x + 0.001f) / step)) : 1;
        cols = std::max(1, cols);
        break;
    }
    }
    const int rows = n > 0 ? (n + cols - 1) / cols : 0;
    // Two children in a grid of three columns are aligned as a block two cells wide. Without
    // children the width is still one cell, while the height is 0.
    const int usedCols = std::min(cols, std::max(n, 1));
    const glm::vec2 used{static_cast<float>(usedCols) * s.cellSize.x + static_cast<float>(usedCols - 1) * s.spacing.x,
                         rows > 0 ? static_cast<float>(rows) * s.cellSize.y + static_cast<float>(rows - 1) * s.spacing.y : 0.0f};
    const glm::vec2 start = padMin + (inner - used) * AlignmentFactors(s.childAlignment);
    out.rects.reserve(childCount);
    for (int i = 0; i < n; ++i) {
        const float col = static_cast<float>(i % cols), row = static_cast<float>(i / cols);
        out.rects.push_back(RectF{start.x + col * (s.cellSize.x + s.spacing.x),
                                  start.y + row * (s.cellSize.y + s.spacing.y), s.cellSize.x, s.cellSize.y});
    }
    out.contentSize = used + padMin + padMax;
    return out;
}

} // namespace engine
