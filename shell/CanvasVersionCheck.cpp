/*
 * Runs the version gate as a race between the service's answer and a timeout. Awake subscribes to
 * the answer before Start requests it, and Start then launches the timer. The answer and the timer
 * both run through answered_ and leaving_: the first silences the timer, the second stops whatever
 * comes after a scene change was requested. Showing the update panel sets neither flag, so the
 * gate can still open afterwards.
 */
#include "shell/CanvasVersionCheck.h"

#include <string>

#include "core/GameSettings.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "shell/PanelUpdate.h"
#include "state/DataManager.h"
#include "store/DBManager.h"
#include "widgets/PanelHelp.h"

namespace {
// The same setting the web requests read: present means a family chose a service.
bool AddressConfigured() {
    const auto url = GameSettings::Get("VERAPOLO_WEB_SERVICE_URL", "webServiceUrl");
    return url && !url->empty();
}
} // namespace

DataManager* CanvasVersionCheck::Manager() {
    if (!dataManager_) dataManager_ = engine::Object::FindObjectOfType<DataManager>();
    return dataManager_.get();
}

void CanvasVersionCheck::Awake() {
    DataManager* data = Manager();
    // Without a manager or store there is no subscription; Start finds the same gap and shows the
    // update panel.
    if (data && data->dbManager)
        versionCheck_ = data->dbManager->OnVersionCheck.Subscribe(
            [this](const std::optional<Version>& version) { OnVersionCheck(version); });
}

void CanvasVersionCheck::Start() {
    if (panelHelp) panelHelp->Hide();
    if (buttonInfo && panelHelp) info_ = buttonInfo->onClick.Subscribe([this] {
        if (panelHelp) panelHelp->Show();
    });
    DataManager* data = Manager();
    if (!data || !data->dbManager) {
        engine::Log::Error("CATCH : CanvasVersionCheck - Start : no game-state manager; the update panel is shown");
        ShowUpdate();
        return;
    }
    // Checked before the request, so neither a check nor a timer is started when there is no
    // address.
    if (SkippedWithoutAddress()) {
        leaving_ = true;
        data->LoadScene(SceneNames::LOGIN);
        return;
    }
    // An answer that arrives before the timer starts is still respected, since the timer looks at
    // answered_ when it wakes.
    data->dbManager->DBVersionCheck();
    StartTask(WaitForAnswer());
}

bool CanvasVersionCheck::SkippedWithoutAddress() {
    if (AddressConfigured()) return false;
    engine::Log::Info("VersionCheck: no web-service address is configured (webServiceUrl, "
                      "VERAPOLO_WEB_SERVICE_URL); the version check is skipped");
    return true;
}

void CanvasVersionCheck::OnDestroy() {
    versionCheck_.Reset();
    info_.Reset();
}

void CanvasVersionCheck::OnApplicationPause(bool paused) {
    // Acts on the return only. leaving_ is set before the reload, so an answer that comes in
    // between cannot start another scene change.
    if (paused || leaving_) return;
    if (DataManager* data = Manager()) {
        leaving_ = true;
        data->ReloadScene();
    }
}

engine::Task CanvasVersionCheck::WaitForAnswer() {
    co_await engine::WaitForSecondsRealtime{answerTimeoutSeconds};
    // The wait is not cancelled by an answer; it runs its full length and then finds out here
    // whether it still matters.
    if (answered_ || leaving_) co_return;
    engine::Log::Info("VersionCheck: no answer from the version service within " +
                      std::to_string(static_cast<int>(answerTimeoutSeconds)) + " s");
    ShowUpdate();
}

void CanvasVersionCheck::OnVersionCheck(const std::optional<Version>& version) {
    // Recorded even for an unusable answer, so the timer does not report the same failure again.
    // An \"OK\" after 20 s, with the timeout at 15 s, still leads on to the start screen although
    // the update panel is showing.
    answered_ = true;
    if (leaving_) return;
    // Exactly "OK": any other status, in any case, keeps this build out.
    if (version && version->status == "OK") {
        leaving_ = true;
        if (DataManager* data = Manager()) data->LoadScene(SceneNames::LOGIN);
        return;
    }
    // The status is text from outside, so at most its first 60 characters reach the log.
    engine::Log::Info(version ? "VersionCheck: the version service answered status \"" + version->status.substr(0, 60) + "\""
                              : std::string("VersionCheck: no usable answer from the version service"));
    ShowUpdate();
}

void CanvasVersionCheck::ShowUpdate() {
    if (imageBlackAnimator) imageBlackAnimator->SetTrigger("Hide");
    // A timeout followed by a late refusal gets here twice; the check keeps the panel from being
    // shown again.
    if (panelUpdate && !panelUpdate->IsShown()) panelUpdate->Show();
}
