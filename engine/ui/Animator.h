#pragma once
// An animation controller: named bool, trigger and float parameters that game
// code sets, and tween clips bound to them that move (offset), scale, fade
// (through a CanvasGroup) and turn the object. Each bound parameter plays on
// a layer of its own; the layers' offsets add up, their scales and alphas
// multiply, so a "Show" slide and a "Shake" wobble combine. Faded out
// completely, the object lets the pointer through to what lies beneath.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/ui/AnimatorParameters.h"
#include "engine/ui/TweenClip.h"

namespace engine {

class Animator : public Component {
public:
    // Scaled time by default: a time scale of 0 freezes the clips.
    bool useUnscaledTime = false;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const { return parameters_.GetBool(name); }
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name) { parameters_.ResetTrigger(name); }
    void SetFloat(std::string_view name, float value) { parameters_.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return parameters_.GetFloat(name); }
    const AnimatorParameters& parameters() const { return parameters_; }

    // The clip played when the bool becomes true, and the one when it becomes
    // false. The object jumps at once to where the clip of the current value ends.
    void BindBool(std::string name, TweenClip whenTrue, TweenClip whenFalse);
    // Played (from where the layer is) each time the trigger is set; the trigger is then reset.
    void BindTrigger(std::string name, TweenClip clip);

    // Some clip is still running (loops run until their parameter changes).
    bool IsPlaying() const;
    // The combined values the layers give now.
    glm::vec2 offset() const;
    glm::vec2 scale() const;
    float alpha() const;

    void Update() override;
    void Inspect(nlohmann::json& out) const override;

private:
    struct Layer {
        std::string parameter;
        bool isTrigger = false;
        TweenClip whenTrue, whenFalse; // a trigger's clip is whenTrue
        TweenClip playing;
        float time = 0;
        bool running = false;
        std::map<TweenProperty, glm::vec2> values, starts;
    };
    Layer* FindLayer(std::string_view parameter);
    void Play(Layer& layer, const TweenClip& clip);
    void Sample(Layer& layer);
    void Apply();
    glm::vec2 Combined(TweenProperty p) const;
    bool Touches(TweenProperty p) const;

    AnimatorParameters parameters_;
    std::vector<Layer> layers_;
    bool fadedOut_ = false; // this animator stopped the group blocking the pointer
};

} // namespace engine
