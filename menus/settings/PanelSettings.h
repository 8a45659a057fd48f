#pragma once
// The parents' settings of the "Menu" scene: the app-wide switches for
// music, sound effects and automatic read-aloud, and a card for the player
// clicked in the list with the course-mix editor, a reset button and, for
// the first to sixth grade, the button that opens the learning-platform
// link. Without a web-service address (setting webServiceUrl) that button
// is shown unavailable with a hint, instead of a form that can only fail.
//
// The switches show what a parent expects: on while the music plays, the
// effects sound and questions are read aloud.
//
// Main thread only.
#include <vector>

#include "core/Player.h"
#include "core/QuestionGrade.h"
#include "core/StudentSetting.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class CourseMixStore;
class DataManager;
class MultiSlider;
class PanelLinkQuillo;
class PanelPlayerList;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
} // namespace engine

class PanelSettings : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Toggle> toggleSound, toggleEffects, toggleReadText;
    // The player's card, and the hint shown while no player is picked.
    engine::Ref<engine::GameObject> popupSettings, panelPickPlayer;
    engine::Ref<engine::GameObject> panelSlider;
    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::Text> textPlayerName, textMixInfo;
    engine::Ref<engine::Button> buttonReset, buttonLinkQuillo;
    // Shown instead of a usable link button when no address is configured.
    engine::Ref<engine::GameObject> panelLinkUnavailable;
    engine::Ref<PanelLinkQuillo> panelLinkQuillo;
    engine::Ref<MultiSlider> multiSlider;
    engine::Ref<PanelPlayerList> panelPlayerList;
    engine::Ref<CourseMixStore> mixStore;

    // ---- state ----
    PlayerPtr playerSelected;

    void Awake() override;
    // Sets the switches from the sound and read-aloud state first, then
    // listens to them and to the player list (and the platform's answers).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    // The card for the player; none hides it (the list was rebuilt).
    void ShowSettingsPopup(const PlayerPtr& player);
    void ShowButtonLinkQuillo();
    void ShowPanelSlider();
    void OnButtonResetClick();
    // A platform answer for the player it was asked for: on 200 that
    // player's mix becomes the pupil's, scaled to the player's own courses.
    void OnSettingsLoadedFromQuillo(const PlayerPtr& askedFor, int code, const StudentSetting& values);
    // Each with the meaning of the stored state: muted, muted, read-aloud off.
    void OnToggleMusic(bool muted);
    void OnToggleEffects(bool muted);
    void OnToggleReadText(bool off);
    const PlayerPtr& GetSelectedPlayer() const { return playerSelected; }

    // The link is offered to the first to sixth grade.
    static bool HasLinkButton(QuestionGrade grade);
    // Whether a web-service address is configured.
    static bool IsLinkAvailable();
    // The default mix into the player's settings: Math 0.34, the others 0.33,
    // or 0.25 each for players with French. Nothing is stored.
    static void ResetMix(Player& player);

private:
    DataManager* Manager();
    void Mark(const PlayerPtr& player, bool selected);
    void StoreMix(const PlayerPtr& player);

    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> whileActive_;
    std::vector<engine::Subscription> buttons_;
    engine::Subscription linkClick_;
};
