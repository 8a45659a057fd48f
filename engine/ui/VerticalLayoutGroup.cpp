/*
 * Hands the column's settings and the children's sizes to LinearLayout, which does the arithmetic.
 */
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

LayoutResult VerticalLayoutGroup::Compute(glm::vec2 size, const std::vector<RectTransform*>& children) {
    // Filled by position: keep the order of the fields.
    const LinearLayoutSettings s{true, padding, spacing, childAlignment, controlChildWidth, controlChildHeight,
                                 childForceExpandWidth, childForceExpandHeight};
    return LinearLayout(size, s, ChildSizes(children));
}

} // namespace engine
