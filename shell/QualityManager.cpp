/*
 * Counts frames while the main menu is shown and moves the engine's quality level by one step
 * after repeated measurements outside the wanted range. Update fills and closes the periods,
 * SwitchQuality counts them, and SetQualityLevel applies and stores the result. Whatever
 * interrupts a period goes through RestartMeasuring, which drops the frames counted so far.
 */
#include "shell/QualityManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"

void QualityManager::Awake() {
    auto& preferences = engine::Preferences::Shared();
    if (!preferences.HasKey(keyQualitySetting)) preferences.SetInt(keyQualitySetting, highestQualitySetting);
    SetQualityLevel(preferences.GetInt(keyQualitySetting, highestQualitySetting));
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe([this](const std::string& scene) { OnSceneLoaded(scene); });
    engine::Engine::SetTargetFrameRate(targetFps);
    // Also when this object is made inside the main menu's own load.
    OnSceneLoaded(engine::SceneManager::ActiveSceneName());
}

// Ends the subscription whose handler captures this, so no later scene load calls into a destroyed
// object.
void QualityManager::OnDestroy() { sceneLoaded_.Reset(); }

void QualityManager::OnSceneLoaded(const std::string& scene) {
    checkFps_ = scene == SceneNames::MAINMENU;
    if (checkFps_) RestartMeasuring();
}

void QualityManager::OnApplicationPause(bool paused) {
    // The time in the background belongs to no period, so the one under way is dropped.
    if (!paused && checkFps_) RestartMeasuring();
}

void QualityManager::RestartMeasuring() {
    fpsAccumulator_ = 0;
    fpsNextPeriod_ = engine::Time::realtimeAsDouble() + fpsMeasurePeriod;
}

void QualityManager::Update() {
    if (!checkFps_) return;
    // A still screen runs no frames: the frames after such a pause say nothing about speed.
    if (engine::Time::idleSeconds() > 0) {
        RestartMeasuring();
        return;
    }
    ++fpsAccumulator_;
    const double now = engine::Time::realtimeAsDouble();
    if (now <= fpsNextPeriod_) return;
    // With an end planned at 10.0 s, a frame at 11.2 s throws the period away.
    if (now > fpsNextPeriod_ + kOverdueSeconds) {
        RestartMeasuring();
        return;
    }
    // 9 frames in half a second give 18 fps, too slow; 13 give 26, fast enough to raise; 10 give
    // 20, which is within the range.
    currentFps_ = static_cast<int>(static_cast<float>(fpsAccumulator_) / fpsMeasurePeriod);
    fpsAccumulator_ = 0;
    // Counted on from the planned end, not from now, so that late frames do not add up: planned
    // for 10.5 and closed at 10.53, the next still ends at 11.0.
    fpsNextPeriod_ += fpsMeasurePeriod;
    ++measurements_;
    if (currentFps_ < minFps)
        SwitchQuality(true);
    else if (currentFps_ > maxFps)
        SwitchQuality(false);
    else
        switchQualityCounter_ = 0;
}

void QualityManager::SwitchQuality(bool lower) {
    // The first four calls only count; the fifth acts. At the lowest or highest level it changes
    // nothing, but the count starts again.
    if (++switchQualityCounter_ < switchQualityDelay) return;
    const int level = engine::Engine::QualityLevel();
    if (lower && level > 0) {
        SetQualityLevel(level - 1);
    } else if (!lower && level < highestQualitySetting) {
        SetQualityLevel(level + 1);
    }
    switchQualityCounter_ = 0;
}

void QualityManager::SetQualityLevel(int level) {
    // Also brings a stored preference outside the range back into it.
    level = std::clamp(level, 0, highestQualitySetting);
    // Compared before the engine is given the new level, or there would never be a difference to
    // log.
    if (level != engine::Engine::QualityLevel())
        engine::Log::Info("QualityManager: quality level " + std::to_string(level) + " (measured " +
                          std::to_string(currentFps_) + " fps)");
    engine::Preferences::Shared().SetInt(keyQualitySetting, level);
    engine::Engine::SetQualityLevel(level);
    // A still screen runs no frames, so the new level would otherwise stay unseen until something
    // moved.
    engine::Engine::RequestRedraw();
}

void QualityManager::Inspect(nlohmann::json& out) const {
    out["qualityLevel"] = engine::Engine::QualityLevel();
    out["measuring"] = checkFps_;
    out["currentFps"] = currentFps_;
    out["measurements"] = measurements_;
}
