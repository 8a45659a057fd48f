#pragma once
// The usage events and their one parameter, as the usage log records them.
struct AnalyticsEvents {
    static constexpr const char* EVENT_SCENE_STARTED_GAME_NAR = "scene_started_game_nar";
    static constexpr const char* EVENT_SCENE_STARTED_GAME_AR = "scene_started_game_ar";
    static constexpr const char* EVENT_SCENE_STARTED_EXERCISE = "scene_started_exercise";
    static constexpr const char* PARAMETER_PLATFORM = "platform";
};
