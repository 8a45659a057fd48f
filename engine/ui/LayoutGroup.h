#pragma once
// Places the active children of its object (those with a rect transform) and
// can fit its own size to them (a scroll view's content). The canvas runs
// every layout group once a frame, children's groups before their parents'.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/LayoutMath.h"

namespace engine {

class RectTransform;

class LayoutGroup : public Component {
public:
    LayoutPadding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Grow or shrink this object to the children on that axis.
    bool fitWidth = false, fitHeight = false;

    // Lays out now; true when anything moved or changed size.
    bool ApplyLayout();

    void OnEnable() override;

protected:
    // The children's rects in this object's own space, and the size that fits them.
    virtual LayoutResult Compute(glm::vec2 size, const std::vector<RectTransform*>& children) = 0;
    static std::vector<glm::vec2> ChildSizes(const std::vector<RectTransform*>& children);
};

} // namespace engine
