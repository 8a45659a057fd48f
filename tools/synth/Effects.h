#pragma once
// The game's sound effects, each a short mono clip.
#include <string>
#include <vector>

#include "tools/synth/Wave.h"

namespace synth {

constexpr int kEffectRate = 32000;

struct NamedWave {
    std::string name;
    Wave wave;
};

std::vector<NamedWave> MakeEffects();

} // namespace synth
