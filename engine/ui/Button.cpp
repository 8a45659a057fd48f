#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::Inspect(nlohmann::json& out) const {
    Selectable::Inspect(out);
    // The label, so a driver can tell buttons apart without walking their children.
    if (const Text* label = gameObject().GetComponentInChildren<Text>()) out["label"] = label->text();
}

} // namespace engine
