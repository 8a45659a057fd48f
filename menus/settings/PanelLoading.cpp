/*
 * Switches one pop-up between waiting and result. Show sets the running text and locks OK; the
 * ShowPanelInfo methods choose a text key and go through ShowResult, which unlocks it; OK restores
 * the running text and hides the pop-up. The button's interactable flag is the record of the
 * state, and IsWaiting reads it back.
 */
#include "menus/settings/PanelLoading.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"

namespace {
constexpr const char* kRunningKey = "component_settings_quillodata_requestClassesButtonLoading";
} // namespace

DataManager* PanelLoading::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelLoading::Start() {
    if (buttonOK) ok_ = buttonOK->onClick.Subscribe([this] { OnButtonOKClick(); });
}

void PanelLoading::OnDestroy() { ok_.Reset(); }

std::string PanelLoading::ClassesTextKey(int code) {
    // Codes without a text of their own, such as 403 here, get the default error.
    switch (code) {
        case 200: return "component_settings_quillodata_fetchclasses_success";
        case 404: return "component_settings_quillodata_error_e404";
        case 500: return "component_settings_quillodata_error_e500";
        default: return "component_settings_quillodata_error_default";
    }
}

std::string PanelLoading::SettingsTextKey(int code) {
    switch (code) {
        case 200: return "component_settings_quillodata_success";
        case 403: return "component_settings_quillodata_error_e403";
        case 404: return "component_settings_quillodata_error_e404";
        case 408: return "component_settings_quillodata_error_e408";
        case 500: return "component_settings_quillodata_error_e500";
        default: return "component_settings_quillodata_error_default";
    }
}

void PanelLoading::Show() {
    if (panelInfo) panelInfo->SetActive(true);
    if (DataManager* data = Manager(); data && textInfo)
        textInfo->SetText(data->translation.GetParameterValue(kRunningKey));
    if (buttonOK) buttonOK->SetInteractable(false);
    SetShown(true);
}

void PanelLoading::ShowResult(const std::string& key) {
    // The pop-up is not shown from here, so Show must have run before. OK is unlocked even when no
    // text can be set, so the pop-up can still be closed.
    if (DataManager* data = Manager(); data && textInfo) textInfo->SetText(data->translation.GetParameterValue(key));
    if (buttonOK) buttonOK->SetInteractable(true);
}

void PanelLoading::ShowPanelInfoSchoolCode(int code, const std::vector<std::string>&) {
    ShowResult(ClassesTextKey(code));
}

void PanelLoading::ShowPanelInfoSettings(int code, const StudentSetting&) { ShowResult(SettingsTextKey(code)); }

// Both kinds of request end with this text, the one a settings answer with code 408 also gets.
void PanelLoading::ShowPanelInfoNoAnswer() { ShowResult("component_settings_quillodata_error_e408"); }

void PanelLoading::OnButtonOKClick() {
    if (DataManager* data = Manager(); data && textInfo)
        textInfo->SetText(data->translation.GetParameterValue(kRunningKey));
    SetShown(false);
}

// Without a configured buttonOK this is false, so the back key can still close the pop-up.
bool PanelLoading::IsWaiting() const { return IsShown() && buttonOK && !buttonOK->interactable(); }
