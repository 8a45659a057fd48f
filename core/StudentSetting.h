#pragma once
#include <nlohmann/json.hpp>

// The course mix the learning platform returns for a pupil (read by these names).
struct StudentSetting {
    float wo = 0.0f;  // world orientation
    float wi = 0.0f;  // mathematics
    float ta = 0.0f;  // language
    float fr = 0.0f;  // French
};

inline void from_json(const nlohmann::json& j, StudentSetting& s) {
    s.wo = j.value("wo", 0.0f);
    s.wi = j.value("wi", 0.0f);
    s.ta = j.value("ta", 0.0f);
    s.fr = j.value("fr", 0.0f);
}
