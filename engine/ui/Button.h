#pragma once
// A pressable widget: onClick is raised on a click while interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& e) override;
    // A click from code (keyboard shortcuts, tests); ignored when not interactable.
    void Press();
    void OnSubmit() override { Press(); }
    void Inspect(nlohmann::json& out) const override;
};

} // namespace engine
