#pragma once
// The pause watcher on the persistent object: after more than ten minutes in
// the background (a minimised or hidden window on the desktop) the game starts
// over at the version check, which goes on to reload every player. A game in
// progress is given up then.
//
// The absence is counted in whole seconds, by the engine's real-time clock or
// the wall clock, whichever saw more go by (the engine's clock stands still
// while the computer sleeps).
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataManager;

class PauseGame : public engine::Component {
public:
    static constexpr int kLongAbsenceSeconds = 600;

    // Takes the game-state manager on the same object; counts as paused now.
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    // Whole seconds since the application last went to the background.
    int SecondsSincePaused() const;

    std::chrono::system_clock::time_point dateApplicationPaused;

private:
    void MarkPaused();

    engine::Ref<DataManager> dataManager_;
    double realtimePaused_ = 0;
};
