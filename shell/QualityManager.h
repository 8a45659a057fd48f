#pragma once
// Adapts the game to the computer: caps the frame rate at 30 and, while the
// main menu is shown, measures the frame rate in half-second periods. Five
// measurements in a row below 20 fps lower the engine's quality level by one,
// five above 25 raise it (levels 0 to 4, see RenderQuality); the level is kept
// under "QualitySetting" for the next launch.
//
// A period that ends much later than planned (the computer slept, the window
// was hidden, one frame hung for a second) says nothing about the frame rate: it is thrown
// away and measuring starts afresh, instead of counting as a very slow period.
// So is a period in which the loop slept because nothing moved (a still
// screen runs no frames): only frames that follow each other are measured.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class QualityManager : public engine::Component {
public:
    static constexpr int highestQualitySetting = 4;
    static constexpr float fpsMeasurePeriod = 0.5f;
    static constexpr int minFps = 20;
    static constexpr int maxFps = 25;
    static constexpr int targetFps = 30;
    static constexpr int switchQualityDelay = 5;
    static constexpr const char* keyQualitySetting = "QualitySetting";
    // A period that ends this much later than planned is thrown away: longer
    // than the slowest frame a computer still worth measuring takes.
    static constexpr double kOverdueSeconds = 1.0;

    // The stored level (4 on the first launch) applied, the frame cap set.
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    // Measuring runs in "MainMenu" only.
    void OnSceneLoaded(const std::string& scene);
    void SwitchQuality(bool lower);
    // Stores the level (kept within 0..4) and makes it the engine's.
    void SetQualityLevel(int level);

    int currentFps() const { return currentFps_; }
    bool checkFps() const { return checkFps_; }
    // Measurements evaluated so far (the overdue ones thrown away do not count).
    int measurements() const { return measurements_; }
    void Inspect(nlohmann::json& out) const override;

private:
    void RestartMeasuring();

    int fpsAccumulator_ = 0;
    double fpsNextPeriod_ = 0;
    int currentFps_ = 0;
    int switchQualityCounter_ = 0;
    int measurements_ = 0;
    bool checkFps_ = false;
    engine::Subscription sceneLoaded_;
};
