#pragma once
// What the automation driver shows of the live objects: path, active flags,
// component type names, the screen rectangle, and whatever the components
// expose through Inspect (texts, values, sprites, colours, parameters).
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/RectF.h"

namespace engine {

class GameObject;

class ObjectDescriber {
public:
    static nlohmann::json Describe(const GameObject& object);
    // Every object depth first in sibling order, inactive ones too.
    static void Walk(const std::function<void(GameObject&)>& visit);
    static nlohmann::json Inspected(const GameObject& object);
    static std::optional<RectF> Rect(const GameObject& object);
    // First object active in the hierarchy, with a screen rectangle, whose
    // inspected "text" equals the text (or, failing any, contains it).
    static GameObject* FindByVisibleText(const std::string& text);
};

} // namespace engine
