#pragma once
// Children in a row, left to right.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

protected:
    LayoutResult Compute(glm::vec2 size, const std::vector<RectTransform*>& children) override;
};

} // namespace engine
