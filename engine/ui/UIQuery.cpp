#include "engine/ui/UIQuery.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<RectF> ScreenRect(const GameObject& object) {
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->ScreenRect();
    return std::nullopt;
}

bool IsPointerOverUI(float x, float y) { return RaycastTopmost(x, y) != nullptr; }

GameObject* RaycastTopmost(float x, float y) { return EventSystem::RaycastAll({x, y}); }

} // namespace engine
