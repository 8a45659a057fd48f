/*
 * Plays tween clips on layers, one per bound parameter, and writes their blended result to the
 * object's RectTransform and CanvasGroup. A changed bool starts its clip at once in SetBool, while
 * a trigger only raises a flag that the next Update consumes. Update advances the running layers,
 * Sample turns each layer's time into property values, and Apply combines the layers and pushes
 * the result out. A layer keeps its values after its clip ends, so the object stays where it
 * stopped and the next clip starts from there.
 */
#include "engine/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Animator::Layer* Animator::FindLayer(std::string_view parameter) {
    for (auto& l : layers_)
        if (l.parameter == parameter) return &l;
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (!parameters_.SetBool(name, value)) return;
    // A name without a layer is only stored, and a later BindBool picks the value up. Trigger
    // layers are left to Update.
    if (Layer* l = FindLayer(name); l && !l->isTrigger) Play(*l, value ? l->whenTrue : l->whenFalse);
}

void Animator::SetTrigger(std::string_view name) {
    parameters_.SetTrigger(name);
    Engine::RequestFrame(); // the next Update takes it up, even on a still screen
}

void Animator::BindBool(std::string name, TweenClip whenTrue, TweenClip whenFalse) {
    Layer* l = FindLayer(name);
    // Growing the vector can move the layers, so a Layer pointer taken earlier must not be used
    // after this. Binding a known name again reuses its layer along with its current values.
    if (!l) l = &layers_.emplace_back();
    l->parameter = std::move(name);
    l->isTrigger = false;
    l->whenTrue = std::move(whenTrue);
    l->whenFalse = std::move(whenFalse);
    // Jump to the end of the current value's clip (a hidden panel starts hidden).
    const TweenClip& now = parameters_.GetBool(l->parameter) ? l->whenTrue : l->whenFalse;
    Play(*l, now);
    // A looping clip has no end to jump to, so it is left running from time 0.
    if (!now.loop) {
        l->time = now.Length();
        Sample(*l);
        l->running = false;
    }
    Apply();
}

void Animator::BindTrigger(std::string name, TweenClip clip) {
    Layer* l = FindLayer(name);
    if (!l) l = &layers_.emplace_back();
    l->parameter = std::move(name);
    l->isTrigger = true;
    l->whenTrue = std::move(clip);
}

void Animator::Play(Layer& layer, const TweenClip& clip) {
    // The layer plays its own copy, so binding a new clip to the parameter does not disturb one
    // that is under way.
    layer.playing = clip;
    layer.time = 0;
    layer.running = !clip.Empty();
    if (layer.running) Engine::RequestFrame();
    layer.starts.clear();
    for (const auto& t : clip.tracks) {
        auto it = layer.values.find(t.property);
        // A track from neutral to neutral on a property this layer never moved does nothing.
        if (it == layer.values.end() && !t.from && t.shape == TweenShape::Ease && t.to == NeutralValue(t.property))
            continue;
        // The start is frozen here because values changes with every sample. A fade interrupted at
        // alpha 0.4 hands 0.4 to the next clip as its start.
        layer.starts[t.property] = it != layer.values.end() ? it->second : NeutralValue(t.property);
    }
}

void Animator::Sample(Layer& layer) {
    for (const auto& t : layer.playing.tracks) {
        auto start = layer.starts.find(t.property);
        if (start == layer.starts.end()) continue;
        // Of several tracks on one property, the latest started wins.
        if (layer.time < t.delay && layer.values.count(t.property)) continue;
        // The cap at the track's end lets a short track hold its last value while longer ones run
        // on. With alpha tracks delayed by 0 and 0.3, listed in that order, only the first writes
        // at 0.2; from 0.3 both write and the second one's value stays.
        layer.values[t.property] = t.Sample(std::min(layer.time, t.End()), start->second);
    }
}

bool Animator::IsPlaying() const {
    return std::any_of(layers_.begin(), layers_.end(), [](const Layer& l) { return l.running; });
}

bool Animator::Touches(TweenProperty p) const {
    return std::any_of(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.values.count(p) > 0; });
}

glm::vec2 Animator::Combined(TweenProperty p) const {
    // Each kind starts from the value that changes nothing: scales 1.2 and 0.5 give 0.6, offsets
    // (10, 0) and (0, 5) give (10, 5).
    const bool multiply = p == TweenProperty::Scale || p == TweenProperty::Alpha;
    glm::vec2 v = multiply ? glm::vec2{1, 1} : glm::vec2{0, 0};
    for (const auto& l : layers_)
        if (auto it = l.values.find(p); it != l.values.end()) v = multiply ? v * it->second : v + it->second;
    return v;
}

glm::vec2 Animator::offset() const { return Combined(TweenProperty::Offset); }
glm::vec2 Animator::scale() const { return Combined(TweenProperty::Scale); }
float Animator::alpha() const { return Touches(TweenProperty::Alpha) ? Combined(TweenProperty::Alpha).x : 1.0f; }

void Animator::Apply() {
    auto* rt = GetComponent<RectTransform>();
    if (rt) {
        // Properties that no layer has moved are not written, so values set by other code survive.
        if (Touches(TweenProperty::Offset)) rt->SetOffset(offset());
        if (Touches(TweenProperty::Scale)) rt->SetScale(scale());
        if (Touches(TweenProperty::Rotation)) rt->SetRotation(Combined(TweenProperty::Rotation).x);
    }
    if (Touches(TweenProperty::Alpha)) {
        auto* group = GetComponent<CanvasGroup>();
        if (!group) group = &gameObject().AddComponent<CanvasGroup>();
        group->SetAlpha(alpha());
        // A hidden pop-up must not swallow taps meant for the screen under it.
        const bool invisible = group->alpha() <= 0.0f;
        // fadedOut_ makes sure that blocking is only restored if it was switched off here; a group
        // that other code made non-blocking stays so when it fades in.
        if (invisible && group->blocksRaycasts()) {
            group->SetBlocksRaycasts(false);
            fadedOut_ = true;
        } else if (!invisible && fadedOut_) {
            group->SetBlocksRaycasts(true);
            fadedOut_ = false;
        }
    }
}

void Animator::Update() {
    for (auto& l : layers_)
        if (l.isTrigger && parameters_.ConsumeTrigger(l.parameter)) Play(l, l.whenTrue);
    if (!IsPlaying()) return;
    const float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    for (auto& l : layers_) {
        if (!l.running) continue;
        l.time += dt;
        const float length = l.playing.Length();
        if (l.playing.loop && length > 0) {
            // Keeps the overshoot so that the loop runs evenly: with length 2, time 2.2 becomes
            // 0.2. A loop of length 0 takes the other branch and stops, which avoids fmod by zero.
            l.time = std::fmod(l.time, length);
        } else if (l.time >= length) {
            l.time = length;
            l.running = false;
        }
        // Also runs for a layer that stopped just above, so its exact end values are applied.
        Sample(l);
    }
    Apply();
    Engine::RequestRedraw();
}

void Animator::Inspect(nlohmann::json& out) const {
    nlohmann::json params;
    parameters_.ToJson(params);
    out["parameters"] = params;
    out["playing"] = IsPlaying();
}

} // namespace engine
