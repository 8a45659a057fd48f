#pragma once
// Children in a column, top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

protected:
    LayoutResult Compute(glm::vec2 size, const std::vector<RectTransform*>& children) override;
};

} // namespace engine
