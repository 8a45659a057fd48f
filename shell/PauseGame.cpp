/*
 * Stamps two clocks when the application goes to the background and, on its return, decides from
 * the larger difference whether the game carries on or starts over.
 */
#include "shell/PauseGame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "state/DataManager.h"

void PauseGame::Awake() {
    dataManager_ = GetComponent<DataManager>();
    // Gives a return without an earlier pause a real starting point; an unset time point would
    // read as decades away.
    MarkPaused();
}

void PauseGame::MarkPaused() {
    dateApplicationPaused = std::chrono::system_clock::now();
    realtimePaused_ = engine::Time::realtimeAsDouble();
}

int PauseGame::SecondsSincePaused() const {
    const double byEngine = engine::Time::realtimeAsDouble() - realtimePaused_;
    const double byWall =
        std::chrono::duration<double>(std::chrono::system_clock::now() - dateApplicationPaused).count();
    // The larger value also covers a wall clock set back meanwhile. Rounded down, 600.9 s counts
    // as 600 and the game carries on; 601 s starts it over.
    return static_cast<int>(std::floor(std::max(byEngine, byWall)));
}

void PauseGame::OnApplicationPause(bool paused) {
    if (paused) {
        MarkPaused();
        return;
    }
    const int away = SecondsSincePaused();
    if (away <= kLongAbsenceSeconds) return;
    engine::Log::Info("PauseGame: back after " + std::to_string(away) + " s in the background; starting over at " +
                      SceneNames::VERSIONCHECK);
    if (dataManager_) dataManager_->LoadScene(SceneNames::VERSIONCHECK);
}
