/*
 * Connects the settings controls to the app's state and to the selected player's course mix. When
 * the panel is enabled, Show copies the current state into the switches and subscribes to them,
 * the player list and the link panel; disabling drops these subscriptions, while the one made in
 * Awake stays until destruction. A click in the list leads to ShowSettingsPopup, which fills the
 * card and sets playerSelected, on which the reset and link buttons work. New mixes from the reset
 * button or a link answer end in StoreMix.
 */
#include "menus/settings/PanelSettings.h"

#include "audio/AudioManager.h"
#include "core/GameSettings.h"
#include "core/QuestionCourse.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/CanvasMenu.h"
#include "menus/PanelPlayerList.h"
#include "menus/PlayerListObject.h"
#include "menus/settings/CourseMix.h"
#include "menus/settings/CourseMixStore.h"
#include "menus/settings/MultiSlider.h"
#include "menus/settings/PanelLinkQuillo.h"
#include "state/DataManager.h"

DataManager* PanelSettings::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelSettings::Awake() {
    if (buttonReset) buttons_.push_back(buttonReset->onClick.Subscribe([this] { OnButtonResetClick(); }));
    // The back key closes the link pop-ups before it leaves the scene. The
    // scene's controller is complete by now: the panel wakes when it is shown.
    if (auto* menu = FindObjectOfType<CanvasMenu>(true)) {
        // The entry stays in the menu's list, so it captures a copy of the reference and not this.
        engine::Ref<PanelLinkQuillo> link = panelLinkQuillo;
        menu->closePopups.insert(menu->closePopups.begin(), [link] { return link && link->CloseFromBack(); });
    }
}

void PanelSettings::OnDestroy() {
    buttons_.clear();
    linkClick_.Reset();
}

void PanelSettings::OnEnable() { Show(); }

void PanelSettings::OnDisable() { whileActive_.clear(); }

void PanelSettings::Show() {
    // Show is public and also runs from OnEnable; clearing first keeps a repeated call from
    // subscribing the same handlers twice.
    whileActive_.clear();
    DataManager* data = Manager();
    // Without an audio manager both sound switches show on; without a data manager the read-aloud
    // switch shows off.
    AudioManager* audio = data ? data->audioManager.get() : nullptr;
    // The states first, without notifying: opening the panel changes nothing.
    if (toggleSound) toggleSound->SetIsOnWithoutNotify(!(audio && audio->isMuteMusic));
    if (toggleEffects) toggleEffects->SetIsOnWithoutNotify(!(audio && audio->isMuteFX));
    if (toggleReadText) toggleReadText->SetIsOnWithoutNotify(data && data->autoReadText);
    // The switches say on where the handlers expect muted or off, hence the negation: turning the
    // music switch off calls OnToggleMusic(true).
    if (toggleSound)
        whileActive_.push_back(toggleSound->onValueChanged.Subscribe([this](bool on) { OnToggleMusic(!on); }));
    if (toggleEffects)
        whileActive_.push_back(toggleEffects->onValueChanged.Subscribe([this](bool on) { OnToggleEffects(!on); }));
    if (toggleReadText)
        whileActive_.push_back(toggleReadText->onValueChanged.Subscribe([this](bool on) { OnToggleReadText(!on); }));
    if (panelPlayerList) {
        whileActive_.push_back(
            panelPlayerList->OnPlayerClicked.Subscribe([this](const PlayerPtr& p) { ShowSettingsPopup(p); }));
        whileActive_.push_back(panelPlayerList->OnPlayersFilled.Subscribe([this] { ShowSettingsPopup(nullptr); }));
    }
    if (panelLinkQuillo)
        whileActive_.push_back(panelLinkQuillo->OnStudentSettingsAnswered.Subscribe(
            [this](const PlayerPtr& p, int code, const StudentSetting& s) { OnSettingsLoadedFromQuillo(p, code, s); }));
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
}

void PanelSettings::Hide() { gameObject().SetActive(false); }

void PanelSettings::Mark(const PlayerPtr& player, bool selected) {
    if (!player || !panelPlayerList) return;
    // The player may have no entry in the list; then nothing is marked.
    if (auto* entry = panelPlayerList->GetPlayerListObject(*player)) entry->SetSelected(selected);
}

void PanelSettings::ShowSettingsPopup(const PlayerPtr& player) {
    if (!player) {
        if (popupSettings) popupSettings->SetActive(false);
        if (panelPickPlayer) panelPickPlayer->SetActive(true);
        // With no player selected the reset button does nothing.
        playerSelected.reset();
        return;
    }
    // The old mark goes before the new one is set. In the other order a second click on the same
    // player would leave the entry unmarked.
    if (playerSelected && playerSelected->id != 0) Mark(playerSelected, false);
    playerSelected = player;
    Mark(playerSelected, true);
    if (panelPickPlayer) panelPickPlayer->SetActive(false);
    if (popupSettings) popupSettings->SetActive(true);
    if (textPlayerName) textPlayerName->SetText(player->name);
    if (playerAvatar) playerAvatar->SetSprite(player->GetSprite());
    if (DataManager* data = Manager(); data && textMixInfo)
        textMixInfo->SetText(player->playerGrade == QuestionGrade::Kleuter
                                 ? data->translation.component_settings_title_pickPlayer_grade0
                                 : data->translation.component_settings_title_pickPlayer_gradeNon0);
    ShowButtonLinkQuillo();
    ShowPanelSlider();
}

bool PanelSettings::HasLinkButton(QuestionGrade grade) {
    return grade != QuestionGrade::Kleuter && grade != QuestionGrade::Ouder;
}

bool PanelSettings::IsLinkAvailable() {
    const auto url = GameSettings::Get("VERAPOLO_WEB_SERVICE_URL", "webServiceUrl");
    return url && !PanelLinkQuillo::Trim(*url).empty();
}

void PanelSettings::ShowButtonLinkQuillo() {
    // Three outcomes: a grade without the link hides both button and hint; a grade with it but no
    // address shows a locked button and the hint; with an address the button works and the hint is
    // hidden.
    const bool offered = playerSelected && HasLinkButton(playerSelected->playerGrade);
    const bool available = offered && IsLinkAvailable();
    // The former handler is dropped first, so a player without an available link is left with
    // none.
    linkClick_.Reset();
    if (buttonLinkQuillo) {
        buttonLinkQuillo->gameObject().SetActive(offered);
        buttonLinkQuillo->SetInteractable(available);
        if (available)
            linkClick_ = buttonLinkQuillo->onClick.Subscribe([this] {
                // The player is read at the click and not captured, so the form opens for the one
                // selected then.
                if (panelLinkQuillo) panelLinkQuillo->Show(playerSelected);
            });
    }
    if (panelLinkUnavailable) panelLinkUnavailable->SetActive(offered && !available);
}

void PanelSettings::ShowPanelSlider() {
    if (panelSlider) panelSlider->SetActive(true);
    if (multiSlider) multiSlider->Init(playerSelected);
}

void PanelSettings::ResetMix(Player& player) {
    if (!player.settings) return;
    // Math at 0.34 and two courses at 0.33 add up to 1, as do four courses at 0.25.
    for (auto& row : *player.settings) {
        if (player.HasFrench())
            row.percentage = 0.25f;
        else
            row.percentage = row.questionCourse == QuestionCourse::Math ? 0.34f : 0.33f;
    }
}

void PanelSettings::OnButtonResetClick() {
    if (!playerSelected) return;
    ResetMix(*playerSelected);
    StoreMix(playerSelected);
    // The rows were changed outside the slider, so it is set up again with the player.
    if (multiSlider) multiSlider->Init(playerSelected);
}

void PanelSettings::OnSettingsLoadedFromQuillo(const PlayerPtr& askedFor, int code, const StudentSetting& values) {
    // Other codes leave the mix untouched; the progress pop-up has already shown their text.
    if (code != 200 || !askedFor) return;
    DataManager* data = Manager();
    // The list may have been loaded again since: the same player by id.
    PlayerPtr player = data ? data->GetPlayerByID(askedFor->id) : nullptr;
    if (!player) {
        engine::Log::Error("CATCH : PanelSettings - OnSettingsLoadedFromQuillo : the player it was asked for is gone");
        return;
    }
    // When the answer yields no mix, the player gets the default one. Either way the result is
    // stored, replacing the former mix.
    if (const auto mix = CourseMix::FromPlatform(values, player->HasFrench()))
        player->SetPercentages(*mix);
    else
        ResetMix(*player);
    StoreMix(player);
    engine::Log::Info("PanelSettings - OnSettingsLoadedFromQuillo : player " + std::to_string(player->id) +
                      " has the mix " + CourseMix::ToString(player->GetPercentagesOfSettings()));
    // Compared by id, because playerSelected may be an older object than the one just looked up;
    // showing the card again replaces it. If another player has been picked meanwhile, the card
    // stays as it is.
    if (playerSelected && playerSelected->id == player->id) ShowSettingsPopup(player);
}

void PanelSettings::StoreMix(const PlayerPtr& player) {
    // The configured store comes first, and the data manager is the fallback. With neither, the
    // new mix stays in the player object only.
    if (mixStore)
        mixStore->Store(player);
    else if (DataManager* data = Manager())
        data->UpdateSettings(*player);
}

void PanelSettings::OnToggleMusic(bool muted) {
    if (DataManager* data = Manager(); data && data->audioManager) data->audioManager->MuteMusic(muted);
}

void PanelSettings::OnToggleEffects(bool muted) {
    if (DataManager* data = Manager(); data && data->audioManager) data->audioManager->MuteFX(muted);
}

void PanelSettings::OnToggleReadText(bool off) {
    // Negated a second time, because the data manager keeps the state as on: a switch turned on
    // arrives as off = false and is set as true.
    if (DataManager* data = Manager()) data->SetAutoReadText(!off);
}
