#pragma once

// Build numbers sent to the version service.
struct GameVersion {
    static constexpr const char* AndroidBuildNumber = "18";
    static constexpr const char* iOSBuildNumber = "12";
};
