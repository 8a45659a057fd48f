#pragma once
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

// The course mix the learning platform returns for a pupil (read by these names).
struct StudentSetting {
    float wo = 0.0f;  // world orientation
    float wi = 0.0f;  // mathematics
    float ta = 0.0f;  // language
    float fr = 0.0f;  // French
};

// A share read as the number it is: one beyond float's range becomes infinity
// (refused as not finite by the reader) rather than a conversion with no defined result.
inline float StudentSettingShare(const nlohmann::json& j, const char* key) {
    const double share = j.value(key, 0.0);
    return std::fabs(share) <= static_cast<double>(std::numeric_limits<float>::max())
               ? static_cast<float>(share)
               : std::numeric_limits<float>::infinity();
}

inline void from_json(const nlohmann::json& j, StudentSetting& s) {
    s.wo = StudentSettingShare(j, "wo");
    s.wi = StudentSettingShare(j, "wi");
    s.ta = StudentSettingShare(j, "ta");
    s.fr = StudentSettingShare(j, "fr");
}
