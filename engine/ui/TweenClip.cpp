/*
 * Turns a time since a clip's start into property values, and builds the ready-made clips. Sample
 * takes off the track's delay, scales the rest to a progress of 0 to 1 and lets the shape choose
 * the formula. It keeps no state, so times may be asked for in any order. Alpha and rotation use
 * just the x component.
 */
#include "engine/ui/TweenClip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

glm::vec2 NeutralValue(TweenProperty p) {
    switch (p) {
    case TweenProperty::Scale: return {1, 1};
    case TweenProperty::Alpha: return {1, 0};
    case TweenProperty::Offset:
    case TweenProperty::Rotation: return {0, 0};
    }
    return {0, 0};
}

glm::vec2 TweenTrack::Sample(float t, glm::vec2 start) const {
    const float local = t - delay;
    // Before the delay has passed u stays 0; a track without duration counts as finished at once.
    const float u = duration > 0 ? std::clamp(local / duration, 0.0f, 1.0f) : 1.0f;
    constexpr float pi = std::numbers::pi_v<float>;
    switch (shape) {
    case TweenShape::Ease: {
        const glm::vec2 a = from.value_or(start);
        return a + (to - a) * Evaluate(ease, u);
    }
    case TweenShape::Shake: {
        // With a duration of 0 an undamped shake gets past this line and swings on without end.
        if (u >= 1.0f && duration > 0) return to;
        const float fade = damped ? 1.0f - u : 1.0f;
        const float phase = 2.0f * pi * frequency * std::max(local, 0.0f);
        // The second axis lags a quarter turn so a two-axis shake wobbles in a loop.
        return to + glm::vec2{amplitude.x * std::sin(phase), amplitude.y * std::cos(phase) * std::sin(phase)} * fade;
    }
    case TweenShape::Bounce: {
        if (u >= 1.0f) return to;
        // With count 2 the hops stand at u = 0.25 and 0.75, where the fade leaves 0.75 and 0.25 of
        // the amplitude: a height of 40 gives 30, then 10.
        const float hop = std::fabs(std::sin(pi * static_cast<float>(std::max(count, 1)) * u));
        return to + amplitude * hop * (1.0f - u);
    }
    }
    return to;
}

float TweenClip::Length() const {
    float len = 0;
    for (const auto& t : tracks) len = std::max(len, t.End());
    return len;
}

TweenClip TweenClip::SlideTo(glm::vec2 offset, float seconds, Ease ease) {
    TweenTrack t;
    t.property = TweenProperty::Offset;
    t.to = offset;
    t.duration = seconds;
    t.ease = ease;
    return TweenClip{{t}};
}

TweenClip TweenClip::Fade(float alpha, float seconds) {
    TweenTrack t;
    t.property = TweenProperty::Alpha;
    t.to = {alpha, 0};
    t.duration = seconds;
    t.ease = Ease::Linear;
    return TweenClip{{t}};
}

TweenClip TweenClip::SlideFade(glm::vec2 offset, float alpha, float seconds, Ease ease) {
    TweenClip clip = SlideTo(offset, seconds, ease);
    // The fade is over before the slide: 0.35 s of sliding goes with 0.28 s of fading.
    clip.tracks.push_back(Fade(alpha, seconds * 0.8f).tracks.front());
    return clip;
}

TweenClip TweenClip::ScaleTo(float scale, float seconds, Ease ease) {
    TweenTrack t;
    t.property = TweenProperty::Scale;
    t.to = {scale, scale};
    t.duration = seconds;
    t.ease = ease;
    return TweenClip{{t}};
}

TweenClip TweenClip::ScalePop(float from, float seconds) {
    TweenClip clip = ScaleTo(1.0f, seconds, Ease::OutBack);
    // An explicit start makes the pop ignore the object's current scale.
    clip.tracks.front().from = glm::vec2{from, from};
    return clip;
}

TweenClip TweenClip::Shake(glm::vec2 amplitude, float frequency, float seconds, bool loop) {
    TweenTrack t;
    t.property = TweenProperty::Offset;
    t.shape = TweenShape::Shake;
    t.amplitude = amplitude;
    t.frequency = frequency;
    t.duration = seconds;
    t.damped = !loop;
    return TweenClip{{t}, loop};
}

TweenClip TweenClip::Wobble(float degrees, float frequency) {
    TweenTrack t;
    t.property = TweenProperty::Rotation;
    t.shape = TweenShape::Shake;
    t.amplitude = {degrees, 0};
    t.frequency = frequency;
    // One full period, so the sine ends where it began and the loop has no jump; frequency must
    // not be 0.
    t.duration = 1.0f / frequency;
    t.damped = false;
    return TweenClip{{t}, true};
}

TweenClip TweenClip::Bounce(float height, int hops, float seconds) {
    TweenTrack t;
    t.property = TweenProperty::Offset;
    t.shape = TweenShape::Bounce;
    t.amplitude = {0, -height};
    t.count = hops;
    t.duration = seconds;
    return TweenClip{{t}};
}

TweenClip TweenClip::Rest(float seconds) {
    TweenClip clip;
    for (TweenProperty p : {TweenProperty::Offset, TweenProperty::Scale, TweenProperty::Alpha, TweenProperty::Rotation}) {
        // from stays empty, so each property eases back from wherever it is when the clip starts.
        TweenTrack t;
        t.property = p;
        t.to = NeutralValue(p);
        t.duration = seconds;
        t.ease = Ease::OutQuad;
        clip.tracks.push_back(t);
    }
    return clip;
}

} // namespace engine
