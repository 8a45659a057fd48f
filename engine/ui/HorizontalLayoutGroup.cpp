/*
 * Feeds the children's current sizes to LinearLayout; the leading false in the settings picks x as
 * the axis along which children follow each other.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

LayoutResult HorizontalLayoutGroup::Compute(glm::vec2 size, const std::vector<RectTransform*>& children) {
    const LinearLayoutSettings s{false, padding, spacing, childAlignment, controlChildWidth, controlChildHeight,
                                 childForceExpandWidth, childForceExpandHeight};
    return LinearLayout(size, s, ChildSizes(children));
}

} // namespace engine
