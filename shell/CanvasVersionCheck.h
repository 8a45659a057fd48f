#pragma once
// The version gate ("VersionCheck"): asks the web service whether this build
// may still be used. Status "OK" goes on to the start screen; any other answer,
// no answer, or none within answerTimeoutSeconds lifts the cover and shows the
// update panel, which stays until a later check passes. Coming back from the
// background on this screen checks again.
//
// Without a configured web-service address there is nothing to ask: the gate
// is skipped with one information line, so a family's game works offline.
#include <optional>

#include "core/Version.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class DataManager;
class PanelHelp;
class PanelUpdate;
namespace engine {
class Animator;
class Button;
} // namespace engine

class CanvasVersionCheck : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Button> buttonInfo;
    engine::Ref<PanelHelp> panelHelp;
    engine::Ref<PanelUpdate> panelUpdate;
    engine::Ref<engine::Animator> imageBlackAnimator;
    // Real seconds the screen waits for the service before it counts as no answer.
    float answerTimeoutSeconds = 15;

    // Subscribes OnVersionCheck to the database manager's event.
    void Awake() override;
    // Hides the help, binds the info button and starts the check (or skips it).
    void Start() override;
    void OnDestroy() override;
    // Back from the background: the scene is loaded again, which checks again.
    void OnApplicationPause(bool paused) override;

    void OnVersionCheck(const std::optional<Version>& version);

    // True, with the gate's one information line, when no web-service address
    // is configured: there is nothing to ask, and start-up goes straight on to
    // the start screen without building the gate's screen first.
    static bool SkippedWithoutAddress();

private:
    DataManager* Manager();
    engine::Task WaitForAnswer();
    void ShowUpdate();

    engine::Ref<DataManager> dataManager_;
    engine::Subscription versionCheck_, info_;
    bool answered_ = false;
    bool leaving_ = false;
};
