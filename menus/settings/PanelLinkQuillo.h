#pragma once
// The learning-platform link pop-up of the settings card: the school code
// asks for the school's classes, which fill the drop-down; class, pupil
// number and password then ask for the pupil's course mix, which the
// settings panel applies to the player the panel was opened for. The
// progress pop-up covers the form while a request runs.
//
// One request at a time: a tap while one runs sends nothing more. A request
// that is not answered within `requestTimeout` real seconds ends with the
// "too long" text and a pressable OK; its answer, if it still comes, is
// ignored. The password is masked, sent only with the request and never
// logged or kept: the fields are emptied whenever the panel opens or closes.
//
// Main thread only.
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/StudentSetting.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "widgets/PopupPanel.h"

class DataManager;
class PanelLoading;

namespace engine {
class Button;
class CanvasGroup;
class Dropdown;
class InputField;
} // namespace engine

class PanelLinkQuillo : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<PanelLoading> panelLoading;
    // The lower part of the form: class, pupil number, password, link button.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Button> buttonClose, buttonSchoolCode, buttonLinkQuillo;
    engine::Ref<engine::Dropdown> dropdownClasses;
    engine::Ref<engine::InputField> inputSchoolCode, inputClassNumber, inputPassword;
    // Real seconds a request may take before the panel stops waiting for it.
    float requestTimeout = 20;

    // The answer to a settings request (any code), with the player it was asked for.
    engine::Event<const PlayerPtr&, int, const StudentSetting&> OnStudentSettingsAnswered;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Opens the form empty, the lower part disabled, for the player's card.
    void Show(const PlayerPtr& player);
    void Hide();
    // The lower part interactable and opaque, or disabled and half transparent.
    void SetCanvasGroup(bool active);
    // Bound to buttonSchoolCode: asks for the classes of the trimmed school code.
    void ConfirmSchoolCode();
    // Bound to buttonLinkQuillo: asks for the pupil's course mix.
    void GetStudentSettings();
    void FillDropdownClasses(int code, const std::vector<std::string>& classes);
    // Hides the panel after a successful settings answer.
    void OnSettingsLoadedFromQuillo(int code, const StudentSetting& setting);

    bool IsRequestRunning() const { return pending_ != Request::None; }
    // The back key: closes the progress pop-up once it may be closed (and
    // keeps it while a request runs), else the form; false when neither is open.
    bool CloseFromBack();

    static std::string Trim(const std::string& text);

private:
    enum class Request { None, Classes, Student };
    void Begin(Request request);
    void End();
    void OnClassesAnswer(int code, const std::vector<std::string>& classes);
    void OnStudentAnswer(int code, const StudentSetting& setting);
    void EmptyFields();
    engine::Task TimeOut();
    DataManager* Manager();

    Request pending_ = Request::None;
    PlayerPtr player_;
    PlayerPtr requestPlayer_;
    engine::TaskHandle timeout_;
    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
};
