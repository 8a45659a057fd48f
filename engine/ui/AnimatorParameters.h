#pragma once
// The named parameters of an animation controller: bools, triggers and
// floats. Setting a name that does not exist yet creates it; reading an
// unknown name gives false or 0.
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class AnimatorParameters {
public:
    enum class Type { Bool, Trigger, Float };

    // Each returns true when the stored value changed.
    bool SetBool(std::string_view name, bool value);
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    bool SetFloat(std::string_view name, float value);

    bool GetBool(std::string_view name) const;  // also true for a set trigger
    float GetFloat(std::string_view name) const;
    bool Has(std::string_view name) const;
    // True once for a set trigger, which is then reset.
    bool ConsumeTrigger(std::string_view name);

    // {"Show": true, "Speed": 0.5, ...}; triggers appear as bools.
    void ToJson(nlohmann::json& out) const;

private:
    struct Value {
        Type type = Type::Bool;
        bool on = false;
        float number = 0;
    };
    std::map<std::string, Value, std::less<>> values_;
};

} // namespace engine
