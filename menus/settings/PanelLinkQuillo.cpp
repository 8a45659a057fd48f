/*
 * Sends the two link requests and matches the store's answers to them. Both take one path: a
 * button handler checks the fields, Begin records the pending kind, covers the form and starts the
 * timer, and the answer or TimeOut calls End before a result is shown. The shared gate is
 * pending_: it blocks a second request and lets the handlers drop events this panel is not waiting
 * for. A settings answer leaves through OnStudentSettingsAnswered; the mix is not stored here.
 */
#include "menus/settings/PanelLinkQuillo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "menus/settings/PanelLoading.h"
#include "state/DataManager.h"
#include "store/DBManager.h"

DataManager* PanelLinkQuillo::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

std::string PanelLinkQuillo::Trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    // For " ab " first is 1 and the last kept index is 2, so the length is 2 - 1 + 1 = 2. The
    // second search cannot fail, because the first has found a character to keep.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

void PanelLinkQuillo::Awake() {
    PopupPanel::Awake();
    // The answers come as the store's events; the panel reacts only to the
    // request it is waiting for.
    if (DataManager* data = Manager(); data && data->dbManager) {
        subscriptions_.push_back(data->dbManager->OnClassesLoaded.Subscribe(
            [this](int code, const std::vector<std::string>& classes) { OnClassesAnswer(code, classes); }));
        subscriptions_.push_back(data->dbManager->OnStudentSettingsLoaded.Subscribe(
            [this](int code, const StudentSetting& setting) { OnStudentAnswer(code, setting); }));
    }
}

void PanelLinkQuillo::Start() {
    if (buttonClose) subscriptions_.push_back(buttonClose->onClick.Subscribe([this] { Hide(); }));
    if (buttonSchoolCode)
        subscriptions_.push_back(buttonSchoolCode->onClick.Subscribe([this] { ConfirmSchoolCode(); }));
    if (buttonLinkQuillo)
        subscriptions_.push_back(buttonLinkQuillo->onClick.Subscribe([this] { GetStudentSettings(); }));
}

// The handlers capture this, so they must be gone before the panel is.
void PanelLinkQuillo::OnDestroy() { subscriptions_.clear(); }

void PanelLinkQuillo::EmptyFields() {
    for (auto* field : {inputSchoolCode.get(), inputClassNumber.get(), inputPassword.get()})
        if (field) field->SetTextWithoutNotify("");
    if (dropdownClasses) {
        dropdownClasses->Hide();
        dropdownClasses->SetOptions({});
    }
}

void PanelLinkQuillo::Show(const PlayerPtr& player) {
    player_ = player;
    // The lower part stays locked until a class list has arrived, since FillDropdownClasses
    // unlocks it.
    SetCanvasGroup(false);
    EmptyFields();
    SetShown(true);
}

void PanelLinkQuillo::Hide() {
    // A running request is not ended here; its answer or the time-out still does that.
    SetShown(false);
    EmptyFields();
}

void PanelLinkQuillo::SetCanvasGroup(bool active) {
    if (!canvasGroup) return;
    canvasGroup->SetInteractable(active);
    canvasGroup->SetAlpha(active ? 1.0f : 0.5f);
}

void PanelLinkQuillo::Begin(Request request) {
    pending_ = request;
    if (panelLoading) panelLoading->Show();
    // A timer left from an earlier request would end the new one too soon.
    StopTask(timeout_);
    timeout_ = StartTask(TimeOut());
}

void PanelLinkQuillo::End() {
    pending_ = Request::None;
    StopTask(timeout_);
}

void PanelLinkQuillo::ConfirmSchoolCode() {
    if (IsRequestRunning()) return;
    const std::string code = Trim(inputSchoolCode ? inputSchoolCode->text() : "");
    DataManager* data = Manager();
    if (code.empty() || !data) return;
    // Marked before it is sent: an answer raised during the call itself would otherwise fail the
    // pending_ check and be dropped.
    Begin(Request::Classes);
    data->GetClasses(code);
}

void PanelLinkQuillo::GetStudentSettings() {
    if (IsRequestRunning() || !dropdownClasses) return;
    const auto& options = dropdownClasses->options();
    const std::string number = Trim(inputClassNumber ? inputClassNumber->text() : "");
    const std::string password = Trim(inputPassword ? inputPassword->text() : "");
    DataManager* data = Manager();
    if (options.empty() || number.empty() || password.empty() || !data) return;
    // An index outside the list, such as -1, or 5 with five options, falls back to the first
    // entry.
    const int chosen = dropdownClasses->value();
    // The caption's text: the placeholder line when no class was picked.
    const std::string room = chosen >= 0 && chosen < static_cast<int>(options.size())
                                 ? options[static_cast<std::size_t>(chosen)]
                                 : options.front();
    // Kept apart from player_, which Show may replace before the answer comes; the mix belongs to
    // the player it was asked for.
    requestPlayer_ = player_;
    Begin(Request::Student);
    data->GetStudent(Trim(inputSchoolCode ? inputSchoolCode->text() : ""), room, number, password);
}

void PanelLinkQuillo::OnClassesAnswer(int code, const std::vector<std::string>& classes) {
    if (pending_ != Request::Classes) return;
    End();
    FillDropdownClasses(code, classes);
    if (panelLoading) panelLoading->ShowPanelInfoSchoolCode(code, classes);
}

void PanelLinkQuillo::FillDropdownClasses(int code, const std::vector<std::string>& classes) {
    // A failed answer locks the lower part again and leaves the drop-down's options as they were.
    if (code != 200) {
        SetCanvasGroup(false);
        return;
    }
    SetCanvasGroup(true);
    // Two classes give three entries: the placeholder at 0, then the classes. Selecting 0 puts the
    // placeholder in the caption until a class is picked.
    std::vector<std::string> options;
    if (DataManager* data = Manager()) options.push_back(data->translation.component_settings_quillodata_class_empty);
    options.insert(options.end(), classes.begin(), classes.end());
    if (dropdownClasses) {
        dropdownClasses->SetOptions(std::move(options));
        dropdownClasses->SetValueWithoutNotify(0);
    }
}

void PanelLinkQuillo::OnStudentAnswer(int code, const StudentSetting& setting) {
    if (pending_ != Request::Student) return;
    End();
    // Taken out of the member before the listeners run, so a request started by one of them would
    // keep its own player.
    const PlayerPtr askedFor = std::exchange(requestPlayer_, nullptr);
    if (panelLoading) panelLoading->ShowPanelInfoSettings(code, setting);
    OnStudentSettingsAnswered(askedFor, code, setting);
    OnSettingsLoadedFromQuillo(code, setting);
}

void PanelLinkQuillo::OnSettingsLoadedFromQuillo(int code, const StudentSetting&) {
    if (code == 200) Hide();
}

engine::Task PanelLinkQuillo::TimeOut() {
    co_await engine::WaitForSecondsRealtime{requestTimeout};
    if (!IsRequestRunning()) co_return;
    // Read before End, which sets pending_ back to None.
    const bool classes = pending_ == Request::Classes;
    End();
    requestPlayer_.reset();
    engine::Log::Error(std::string("CATCH : PanelLinkQuillo - ") +
                       (classes ? "ConfirmSchoolCode" : "GetStudentSettings") + " : no answer within " +
                       std::to_string(static_cast<int>(requestTimeout)) + " seconds");
    // A class request without an answer locks the lower part, as a failed one does; after a
    // settings request the form keeps its state for another try.
    if (classes) SetCanvasGroup(false);
    if (panelLoading) panelLoading->ShowPanelInfoNoAnswer();
}

bool PanelLinkQuillo::CloseFromBack() {
    // The progress pop-up is asked first, as it covers the form. While it waits the key is used up
    // without effect; later one press closes it and the next closes the form.
    if (panelLoading && panelLoading->IsShown()) {
        if (!panelLoading->IsWaiting()) panelLoading->OnButtonOKClick();
        return true;
    }
    if (IsShown()) {
        Hide();
        return true;
    }
    return false;
}
