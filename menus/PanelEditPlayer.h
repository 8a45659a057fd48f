#pragma once
// The one form that creates a player and edits or deletes an existing one:
// a name (up to the field's character limit), a grade chosen once, when the
// player is made (afterwards it is shown as text), and an avatar from that
// grade's twenty. It only edits the Player object and hands it to the game
// state (AddPlayer for a new player, EditPlayer otherwise, DeletePlayer after
// the confirmation), which stores it and tells the list to rebuild.
//
// A valid save makes the save buttons unavailable until the form opens
// again, so a second tap during the hide animation saves nothing twice. When
// the game state reports that an add failed, the form opens again on that
// player with the Dutch message instead of looking like a success.
#include <memory>
#include <vector>

#include "core/Player.h"
#include "core/QuestionGrade.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "widgets/PopupPanel.h"

class ButtonGradeData;
class DataManager;
class PanelChooseAvatar;
class PanelConfirmDelete;

namespace engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
} // namespace engine

class PanelEditPlayer : public PopupPanel {
public:
    // ---- configured ----
    engine::Ref<PanelChooseAvatar> panelChooseAvatar;
    engine::Ref<PanelConfirmDelete> panelConfirmDelete;
    engine::Color activeColor, inactiveColor, activeTextColor, inactiveTextColor;
    engine::Ref<engine::InputField> inputPlayerName;
    engine::Ref<engine::Image> imageAvatar;
    engine::SpritePtr emptyAvatar;
    // One per grade, indexed by the grade's number (0 to 7).
    std::vector<engine::Ref<engine::Button>> listGradeButtons;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textImage, textName, textGrade;
    engine::Ref<engine::GameObject> gradeButtons;
    engine::Ref<engine::Text> textGradeValue;
    // The line that reports a failed save.
    engine::Ref<engine::Text> textError;
    engine::Ref<engine::Button> buttonAddPlayer, buttonSavePlayer, buttonDeletePlayer, buttonClose;

    // The label colours of a valid and an invalid row.
    static constexpr engine::Color kValidColor{85, 85, 85, 255};
    static constexpr engine::Color kInvalidColor{255, 0, 0, 255};

    // ---- state ----
    PlayerPtr playerEditing;
    engine::SpritePtr selectedSprite;
    engine::Ref<engine::Button> buttonActiveGrade;
    QuestionGrade activeGrade = QuestionGrade::Kleuter;

    void Awake() override;
    // Binds the add, save, delete and close buttons.
    void Start() override;
    void OnDestroy() override;

    // Opens the form for the player, or empty for a new one (null).
    void Show(const PlayerPtr& player);
    void OnButtonGradeClick(const ButtonGradeData& data);
    void SetActiveColor(engine::Button& button, bool isActive);
    void OnButtonAvatarClick();
    void InsertPlayerAvatar(const engine::SpritePtr& sprite);
    void SavePlayer();
    void DeletePlayer();
    void OnButtonConfirmDeleteOK();
    void OnButtonConfirmDeleteCancel();
    void Close();
    void Hide();

private:
    DataManager* Manager();
    void SetSaveButtonsInteractable(bool on);
    void OnAddFailed(const PlayerPtr& player);

    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> subscriptions_;
};
