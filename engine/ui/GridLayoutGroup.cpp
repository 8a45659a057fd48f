/*
 * Passes the component's settings to GridLayout; of the children only their number counts, never
 * their own sizes.
 */
#include "engine/ui/GridLayoutGroup.h"

namespace engine {

LayoutResult GridLayoutGroup::Compute(glm::vec2 size, const std::vector<RectTransform*>& children) {
    const GridLayoutSettings s{padding, cellSize, spacing, childAlignment, constraint, constraintCount};
    return GridLayout(size, s, children.size());
}

} // namespace engine
