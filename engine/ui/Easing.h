#pragma once
// Easing curves for tweens: each maps 0..1 to a progress that starts at 0 and
// ends at 1 (back and elastic curves overshoot in between).
namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InOutSine,
    OutBack,
    OutElastic,
    OutBounce,
};

float Evaluate(Ease ease, float t);

} // namespace engine
