#include "engine/ui/UIQuery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<RectF> ScreenRect(const GameObject& object) {
    if (const auto* rt = object.GetComponent<RectTransform>()) return rt->ScreenRect();
    return std::nullopt;
}

bool IsPointerOverUI(float x, float y) { return RaycastTopmost(x, y) != nullptr; }

bool IsPointerOverUI() {
    // While fingers are down the mouse position is only a trace of the first one.
    if (!Input::touches().empty()) {
        for (const Touch& t : Input::touches())
            if (IsPointerOverUI(t.position.x, t.position.y)) return true;
        return false;
    }
    const glm::vec2 p = Input::mousePosition();
    return IsPointerOverUI(p.x, p.y);
}

GameObject* RaycastTopmost(float x, float y) { return EventSystem::RaycastAll({x, y}); }

} // namespace engine
