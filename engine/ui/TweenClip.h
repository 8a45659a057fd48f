#pragma once
// Small tween clips that an Animator plays when a parameter changes: tracks
// that move (offset from the laid-out place), scale, fade or turn an object.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Easing.h"

namespace engine {

enum class TweenProperty { Offset, Scale, Alpha, Rotation };

enum class TweenShape {
    Ease,   // from (or the value at the start) to `to`
    Shake,  // oscillates around `to` by `amplitude`, frequency in Hz
    Bounce, // hops `amplitude` away from `to` `count` times, smaller each time
};

struct TweenTrack {
    TweenProperty property = TweenProperty::Offset;
    TweenShape shape = TweenShape::Ease;
    std::optional<glm::vec2> from; // empty: the value when the clip starts
    glm::vec2 to{0, 0};
    glm::vec2 amplitude{0, 0};
    float frequency = 8.0f;
    int count = 2;
    bool damped = true;
    float delay = 0.0f;
    float duration = 0.3f;
    Ease ease = Ease::OutCubic;

    float End() const { return delay + duration; }
    // The value at time t since the clip started; start is the value then.
    glm::vec2 Sample(float t, glm::vec2 start) const;
};

struct TweenClip {
    std::vector<TweenTrack> tracks;
    bool loop = false;

    float Length() const;
    bool Empty() const { return tracks.empty(); }

    // Ready-made clips. Offsets are in canvas units, y downwards.
    static TweenClip SlideTo(glm::vec2 offset, float seconds = 0.35f, Ease ease = Ease::OutCubic);
    static TweenClip Fade(float alpha, float seconds = 0.25f);
    // Slide and fade together: how a panel comes in (offset 0, alpha 1) or goes.
    static TweenClip SlideFade(glm::vec2 offset, float alpha, float seconds = 0.35f, Ease ease = Ease::OutCubic);
    static TweenClip ScaleTo(float scale, float seconds = 0.25f, Ease ease = Ease::OutBack);
    // Grows from `from` to full size with an overshoot.
    static TweenClip ScalePop(float from = 0.6f, float seconds = 0.3f);
    // A looping wobble (edit mode) when loop, otherwise a short damped shake.
    static TweenClip Shake(glm::vec2 amplitude, float frequency = 10.0f, float seconds = 0.4f, bool loop = false);
    static TweenClip Wobble(float degrees, float frequency = 3.0f);
    static TweenClip Bounce(float height = 40.0f, int hops = 2, float seconds = 0.6f);
    // Back to the neutral state (no offset, full size, opaque, upright).
    static TweenClip Rest(float seconds = 0.15f);
};

// The value a property has when no clip touches it.
glm::vec2 NeutralValue(TweenProperty p);

} // namespace engine
