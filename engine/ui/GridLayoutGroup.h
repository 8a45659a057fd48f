#pragma once
// Children in cells of one size, rows filled left to right, top to bottom.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridLayoutSettings::Constraint constraint = GridLayoutSettings::Constraint::Flexible;
    int constraintCount = 2;

protected:
    LayoutResult Compute(glm::vec2 size, const std::vector<RectTransform*>& children) override;
};

} // namespace engine
