/*
 * Stores named values in one map whose entries hold a type tag, a flag and a number; bools and
 * triggers share the flag. Setters create missing names and report whether anything changed, which
 * Animator uses to start a bool's clip only on a change. A set trigger stays set until it is reset
 * or consumed.
 */
#include "engine/ui/AnimatorParameters.h"

#include <nlohmann/json.hpp>

namespace engine {

bool AnimatorParameters::SetBool(std::string_view name, bool value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        // A new name counts as changed even when the value is false, although GetBool gave false
        // before.
        values_.emplace(std::string(name), Value{Type::Bool, value, 0});
        return true;
    }
    const bool changed = it->second.on != value;
    it->second.on = value;
    return changed;
}

bool AnimatorParameters::SetTrigger(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        values_.emplace(std::string(name), Value{Type::Trigger, true, 0});
        return true;
    }
    // ConsumeTrigger accepts only entries of type Trigger, so a name first created as a bool has
    // to be retagged here.
    it->second.type = Type::Trigger;
    // Setting a trigger twice before it is consumed still yields a single consumption.
    const bool changed = !it->second.on;
    it->second.on = true;
    return changed;
}

bool AnimatorParameters::ResetTrigger(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        values_.emplace(std::string(name), Value{Type::Trigger, false, 0});
        return false;
    }
    const bool changed = it->second.on;
    it->second.on = false;
    return changed;
}

bool AnimatorParameters::SetFloat(std::string_view name, float value) {
    auto it = values_.find(name);
    if (it == values_.end()) {
        values_.emplace(std::string(name), Value{Type::Float, false, value});
        return true;
    }
    // The comparison is exact, so a NaN counts as changed each time it is set.
    const bool changed = it->second.number != value;
    it->second.type = Type::Float;
    it->second.number = value;
    return changed;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second.on;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    auto it = values_.find(name);
    return it != values_.end() ? it->second.number : 0.0f;
}

bool AnimatorParameters::Has(std::string_view name) const { return values_.find(name) != values_.end(); }

bool AnimatorParameters::ConsumeTrigger(std::string_view name) {
    auto it = values_.find(name);
    if (it == values_.end() || it->second.type != Type::Trigger || !it->second.on) return false;
    it->second.on = false;
    return true;
}

void AnimatorParameters::ToJson(nlohmann::json& out) const {
    // Drops whatever out held and makes an empty set appear as {} instead of null.
    out = nlohmann::json::object();
    for (const auto& [name, v] : values_) {
        if (v.type == Type::Float)
            out[name] = v.number;
        else
            out[name] = v.on;
    }
}

} // namespace engine
