#pragma once
// The progress pop-up of the learning-platform link: it covers the form
// while a request runs ("even geduld"), then shows the answer's text with an
// OK button that is pressable only once the request has ended. It shows the
// answer of the request it was opened for only: the link panel hands it over
// (a late answer after the time-out changes nothing).
#include <string>
#include <vector>

#include "core/StudentSetting.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "widgets/PopupPanel.h"

class DataManager;

namespace engine {
class Button;
class GameObject;
class Text;
} // namespace engine

class PanelLoading : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> panelInfo;
    engine::Ref<engine::Text> textInfo;
    engine::Ref<engine::Button> buttonOK;

    void Start() override;
    void OnDestroy() override;

    // The running text, OK not pressable, shown.
    void Show();
    // The answer of a class-list request: its text, OK pressable.
    void ShowPanelInfoSchoolCode(int code, const std::vector<std::string>& classes);
    // The answer of a settings request: its text, OK pressable.
    void ShowPanelInfoSettings(int code, const StudentSetting& setting);
    // A request that got no answer in time: the "too long" text, OK pressable.
    void ShowPanelInfoNoAnswer();
    // The running text again, hidden.
    void OnButtonOKClick();
    void Hide() { OnButtonOKClick(); }
    // Shown with OK not yet pressable.
    bool IsWaiting() const;

    // The translation keys of the answers, by request and code.
    static std::string ClassesTextKey(int code);
    static std::string SettingsTextKey(int code);

private:
    void ShowResult(const std::string& key);
    DataManager* Manager();

    engine::Ref<DataManager> dataManager_;
    engine::Subscription ok_;
};
