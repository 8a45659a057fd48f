/*
 * Sizes the rect to cover its parent, once for each new parent size. That size is remembered only
 * when the image has a sprite, so until then each LateUpdate tries again.
 */
#include "widgets/CoverParent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CoverParent::LateUpdate() {
    auto* rect = GetComponent<engine::RectTransform>();
    auto* image = GetComponent<engine::Image>();
    auto* parent = rect ? rect->parentRect() : nullptr;
    if (!parent || !image || !image->sprite() || image->sprite()->height <= 0) return;
    const glm::vec2 room = parent->Size();
    if (room == appliedFor_ || room.x <= 0 || room.y <= 0) return;
    appliedFor_ = room;
    const float ratio = static_cast<float>(image->sprite()->width) / static_cast<float>(image->sprite()->height);
    // The larger need wins on each axis: a 1920x1080 picture in a 1600x1200 parent gets about
    // 2133x1200.
    const glm::vec2 size{std::max(room.x, room.y * ratio), std::max(room.y, room.x / ratio)};
    rect->SetBox({0.5f, 0.5f}, {0, 0}, size);
}
