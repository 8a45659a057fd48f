/*
 * Gathers the active children that have a RectTransform, has the subclass compute their boxes, and
 * writes those back as transforms. Values are written only where they differ, so a second run on a
 * settled layout returns false.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::OnEnable() { Engine::RequestRedraw(); }

std::vector<glm::vec2> LayoutGroup::ChildSizes(const std::vector<RectTransform*>& children) {
    std::vector<glm::vec2> out;
    out.reserve(children.size());
    for (const RectTransform* c : children) out.push_back(c->Size());
    return out;
}

bool LayoutGroup::ApplyLayout() {
    auto* self = GetComponent<RectTransform>();
    if (!self) return false;
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children())
        if (child->activeSelf() && !child->IsDestroyRequested())
            if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);

    const glm::vec2 before = self->Size();
    // The first pass uses the present size; its contentSize is what fitting needs. An axis that is
    // not fitted keeps its size.
    LayoutResult r = Compute(before, children);
    bool changed = false;
    if (fitWidth || fitHeight) {
        const glm::vec2 fitted{fitWidth ? r.contentSize.x : before.x, fitHeight ? r.contentSize.y : before.y};
        if (fitted != before) {
            self->SetSize(fitted);
            changed = true;
            // Alignment inside the new size.
            r = Compute(fitted, children);
        }
    }
    for (std::size_t i = 0; i < children.size() && i < r.rects.size(); ++i) {
        RectTransform* c = children[i];
        const RectF& box = r.rects[i];
        const glm::vec2 size{box.w, box.h};
        // The position is that of the pivot, not the corner: a box of 100 by 40 at (10, 20) with a
        // centred pivot gives (60, 40).
        const glm::vec2 pos = glm::vec2{box.x, box.y} + c->pivot() * size;
        // Both anchors must be at (0, 0), because then sizeDelta is the size itself and the
        // position counts from the parent's corner.
        if (c->anchorMin() != glm::vec2{0, 0} || c->anchorMax() != glm::vec2{0, 0} || c->sizeDelta() != size ||
            c->anchoredPosition() != pos) {
            c->SetAnchors({0, 0}, {0, 0});
            c->SetSizeDelta(size);
            c->SetAnchoredPosition(pos);
            changed = true;
        }
    }
    return changed;
}

} // namespace engine
