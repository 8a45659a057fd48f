#pragma once
#include <nlohmann/json.hpp>

#include <string>

// The version service's answer; status "OK" means this build may be used.
struct Version {
    std::string status;
    std::string error;
};

inline void from_json(const nlohmann::json& j, Version& v) {
    v.status = j.value("status", std::string{});
    v.error = j.value("error", std::string{});
}
