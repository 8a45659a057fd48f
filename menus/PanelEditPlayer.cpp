/*
 * Fills the form for a new or an existing player, checks it on save and hands the result to
 * DataManager. Show chooses playerEditing, the object that saving and deleting later work on.
 * Grade clicks and avatar picks change only the form's own state and picture; the player object is
 * written in SavePlayer, after all checks have passed. Hide locks the form and Show unlocks it. A
 * failed add comes back through the subscription made in Awake and refills the form.
 */
#include "menus/PanelEditPlayer.h"

#include <string>

#include "core/ButtonGradeData.h"
#include "core/SpriteExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEditBuffer.h"
#include "menus/PanelChooseAvatar.h"
#include "menus/PanelConfirmDelete.h"
#include "state/DataManager.h"

namespace {
// Empty text counts as blank too, because the loop then finds nothing to reject: "" and " \t" are
// blank, " a" is not.
bool IsBlank(const std::string& text) {
    for (const char c : text)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
    return true;
}

void SetColor(const engine::Ref<engine::Text>& text, engine::Color color) {
    if (text) text->SetColor(color);
}
} // namespace

DataManager* PanelEditPlayer::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelEditPlayer::Awake() {
    // This override replaces the base Awake, so the base part has to be called here.
    PopupPanel::Awake();
    if (DataManager* data = Manager())
        subscriptions_.push_back(
            data->OnAddPlayerFailed.Subscribe([this](const PlayerPtr& player) { OnAddFailed(player); }));
}

void PanelEditPlayer::Start() {
    if (buttonAddPlayer) subscriptions_.push_back(buttonAddPlayer->onClick.Subscribe([this] { SavePlayer(); }));
    if (buttonSavePlayer) subscriptions_.push_back(buttonSavePlayer->onClick.Subscribe([this] { SavePlayer(); }));
    if (buttonDeletePlayer) subscriptions_.push_back(buttonDeletePlayer->onClick.Subscribe([this] { DeletePlayer(); }));
    if (buttonClose) subscriptions_.push_back(buttonClose->onClick.Subscribe([this] { Close(); }));
}

// The callbacks capture this panel, so their subscriptions must not outlive it.
void PanelEditPlayer::OnDestroy() { subscriptions_.clear(); }

void PanelEditPlayer::Show(const PlayerPtr& player) {
    DataManager* data = Manager();
    const bool isNew = !player;
    // An existing player is shared, not copied. Until SavePlayer writes to it, closing the form
    // leaves it as it was.
    playerEditing = isNew ? std::make_shared<Player>() : player;
    if (textTitle && data)
        textTitle->SetText(isNew ? data->translation.component_create_editplayerpopup_title_create
                                 : data->translation.component_create_editplayerpopup_title_edit);
    if (inputPlayerName) inputPlayerName->SetText(playerEditing->name);

    if (gradeButtons) gradeButtons->SetActive(isNew);
    if (textGrade) textGrade->gameObject().SetActive(isNew);
    if (textGradeValue) {
        textGradeValue->gameObject().SetActive(!isNew);
        // The text key is built from the grade's number: grade 3 looks up "grade_3".
        if (data)
            textGradeValue->SetText(
                data->translation.GetParameterValue("grade_" + std::to_string(static_cast<int>(playerEditing->playerGrade))));
    }

    // A grade without a button in the list leaves no active button, and SavePlayer refuses to save
    // while there is none. With eight buttons, index 7 is the last that finds one.
    const auto gradeIndex = static_cast<std::size_t>(playerEditing->playerGrade);
    buttonActiveGrade = gradeIndex < listGradeButtons.size() ? listGradeButtons[gradeIndex].get() : nullptr;
    for (const auto& button : listGradeButtons) {
        if (!button) continue;
        SetActiveColor(*button, button == buttonActiveGrade);
        button->SetInteractable(true);
        button->SetEnabled(true);
    }
    // Acts as a click on the player's own grade. This sets activeGrade, which the avatar chooser
    // and SavePlayer read, so an edited player keeps its grade although the grade buttons are
    // hidden.
    if (buttonActiveGrade)
        if (auto* gradeData = buttonActiveGrade->GetComponent<ButtonGradeData>()) OnButtonGradeClick(*gradeData);

    // Must follow the grade click above: that click may put in a picture based on selectedSprite,
    // which can still be the choice of an earlier opening.
    if (imageAvatar) imageAvatar->SetSprite(playerEditing->playerImage ? playerEditing->playerImage : emptyAvatar);

    if (buttonAddPlayer) buttonAddPlayer->gameObject().SetActive(isNew);
    if (buttonSavePlayer) buttonSavePlayer->gameObject().SetActive(!isNew);
    if (buttonDeletePlayer) buttonDeletePlayer->gameObject().SetActive(!isNew);
    SetSaveButtonsInteractable(true);

    // A new opening starts without the marks and the message of the last one.
    SetColor(textName, kValidColor);
    SetColor(textImage, kValidColor);
    SetColor(textGrade, kValidColor);
    if (textError) textError->gameObject().SetActive(false);

    // Undoes the lock that Hide put on the whole form.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(true);
    SetShown(true);
}

void PanelEditPlayer::OnButtonGradeClick(const ButtonGradeData& data) {
    activeGrade = data.questionGrade;
    // The old button is unmarked before the new one is marked, so clicking the active grade again
    // still ends with it marked.
    if (buttonActiveGrade) SetActiveColor(*buttonActiveGrade, false);
    buttonActiveGrade = data.gradeButton.get();
    if (buttonActiveGrade) SetActiveColor(*buttonActiveGrade, true);
    // The avatar number stays; the picture follows the grade's set.
    if (imageAvatar && imageAvatar->sprite() != emptyAvatar) {
        if (DataManager* manager = Manager()) {
            // Only the number is taken from selectedSprite, which itself stays unchanged: with
            // avatar 7 chosen, another grade shows its own number 7. Without a chosen sprite
            // number 1 is used. SavePlayer reads the picture from imageAvatar, so it stores the
            // one of the new grade.
            const int number = selectedSprite ? SpriteExtensions::GetID(selectedSprite) : 1;
            imageAvatar->SetSprite(manager->GetPlayerAvatar(number, activeGrade));
        }
    }
}

void PanelEditPlayer::SetActiveColor(engine::Button& button, bool isActive) {
    if (auto* background = button.GetComponent<engine::Image>()) background->SetColor(isActive ? activeColor : inactiveColor);
    if (auto* label = button.gameObject().GetComponentInChildren<engine::Text>(true))
        label->SetColor(isActive ? activeTextColor : inactiveTextColor);
}

void PanelEditPlayer::OnButtonAvatarClick() {
    if (panelChooseAvatar)
        panelChooseAvatar->Show(activeGrade, [this](const engine::SpritePtr& sprite) { InsertPlayerAvatar(sprite); });
}

void PanelEditPlayer::InsertPlayerAvatar(const engine::SpritePtr& sprite) {
    selectedSprite = sprite;
    if (imageAvatar) imageAvatar->SetSprite(sprite);
}

// The name and avatar checks only note a failure, so both rows can be marked in one press. Nothing
// is written to the player until the last check has passed.
void PanelEditPlayer::SavePlayer() {
    if (!playerEditing) return;
    bool valid = true;
    // Without an input field the name is empty and so fails the blank check.
    const std::string typed = inputPlayerName ? inputPlayerName->text() : std::string();
    if (IsBlank(typed)) {
        SetColor(textName, kInvalidColor);
        valid = false;
    } else {
        SetColor(textName, kValidColor);
    }
    if (!imageAvatar || imageAvatar->sprite() == emptyAvatar) {
        SetColor(textImage, kInvalidColor);
        valid = false;
    } else {
        SetColor(textImage, kValidColor);
    }
    if (!buttonActiveGrade) {
        SetColor(textGrade, kInvalidColor);
        return;
    }
    SetColor(textGrade, kValidColor);
    if (!valid) return;

    // Exactly as typed, spaces included; the field already keeps control
    // characters out, and nothing else may bring them in.
    playerEditing->name = engine::TextEditBuffer::Clean(typed);
    playerEditing->playerGrade = activeGrade;
    playerEditing->SetSprite(imageAvatar->sprite());
    // From a valid save until the form opens again nothing is saved twice.
    SetSaveButtonsInteractable(false);
    if (DataManager* data = Manager()) {
        // The id decides here, not how the form was opened: -1 stands for a player that is not
        // stored yet, and any other id updates the stored one.
        if (playerEditing->id == -1)
            data->AddPlayer(playerEditing);
        else
            data->EditPlayer(playerEditing);
    }
    Hide();
}

// Only asks the question, with the player's name as its title; the deletion itself is in
// OnButtonConfirmDeleteOK. Without a confirmation panel the button does nothing.
void PanelEditPlayer::DeletePlayer() {
    if (!panelConfirmDelete) return;
    if (panelConfirmDelete->textTitle && playerEditing) panelConfirmDelete->textTitle->SetText(playerEditing->name);
    panelConfirmDelete->Show();
}

void PanelEditPlayer::OnButtonConfirmDeleteOK() {
    if (panelConfirmDelete) panelConfirmDelete->Hide();
    // A second tap while the confirmation fades deletes nothing more.
    if (!IsShown() || !playerEditing) return;
    SetSaveButtonsInteractable(false);
    if (DataManager* data = Manager()) data->DeletePlayer(playerEditing);
    Hide();
}

void PanelEditPlayer::OnButtonConfirmDeleteCancel() {
    if (panelConfirmDelete) panelConfirmDelete->Hide();
}

void PanelEditPlayer::Close() { Hide(); }

void PanelEditPlayer::Hide() {
    // The whole form is locked while it fades out.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(false);
    // A chooser left open would stay above the closed form, and a pick there would still change
    // its picture.
    if (panelChooseAvatar && panelChooseAvatar->IsShown()) panelChooseAvatar->Hide();
    SetShown(false);
}

// Covers the delete button as well, so a player that was just saved cannot be deleted while the
// form fades.
void PanelEditPlayer::SetSaveButtonsInteractable(bool on) {
    for (auto* button : {buttonAddPlayer.get(), buttonSavePlayer.get(), buttonDeletePlayer.get()})
        if (button) button->SetInteractable(on);
}

void PanelEditPlayer::OnAddFailed(const PlayerPtr& player) {
    if (!player) return;
    // Open again on what was typed and chosen, with the message, so that
    // nothing looks stored that is not.
    Show(nullptr);
    if (inputPlayerName) inputPlayerName->SetText(player->name);
    const auto grade = static_cast<std::size_t>(player->playerGrade);
    if (grade < listGradeButtons.size() && listGradeButtons[grade])
        if (auto* gradeData = listGradeButtons[grade]->GetComponent<ButtonGradeData>()) OnButtonGradeClick(*gradeData);
    // The picture goes in last: during the grade click the form still has the empty avatar, so
    // that click leaves it alone.
    if (player->playerImage) InsertPlayerAvatar(player->playerImage);
    // Has to come after Show, which hides this line.
    if (textError) {
        if (DataManager* data = Manager()) textError->SetText(data->translation.scene_playerselection_popup_cannotcreateplayer_text);
        textError->gameObject().SetActive(true);
    }
}
