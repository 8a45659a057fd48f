/*
 * Fills and shows the closing screen of a run, then takes the player out of it by one of two
 * buttons. Awake subscribes the buttons and hides the screen; SetEndExerciseScreen writes the
 * texts, pictures and medals and only then shows it. SetShown is the single place that switches
 * visibility and input together. Two flags guard the buttons: one says the screen is up, the other
 * that a press has already been taken.
 */
#include "practice/PanelEndExercise.h"

#include <string>

#include "achievements/Achievement.h"
#include "board/panels/PanelPause.h"
#include "core/AchievementTable.h"
#include "core/Analytics.h"
#include "core/AnalyticsEvents.h"
#include "core/CourseNames.h"
#include "core/SceneNames.h"
#include "core/TransformExtensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/DataManager.h"
#include "state/LocalizeTextFormatted.h"

// Walks the rules in table order and returns the first games medal that is neither earned nor
// without a definition. With three such rules, the first earned and the second not defined, the
// third is returned. The table's order therefore decides which medal comes next.
AchievementDataPtr PanelEndExercise::MedalToAimFor(const Player& player,
                                                  const std::vector<AchievementDataPtr>& definitions) {
    const auto earned = [&](int id) {
        for (const AchievementDataPtr& a : player.achievements)
            if (a && a->id == id) return true;
        return false;
    };
    // Every run counts as a game played: the next of those medals is always within reach.
    for (const AchievementRule& rule : kAchievementTable) {
        if (rule.kind != AchievementKind::Games || earned(static_cast<int>(rule.code))) continue;
        for (const AchievementDataPtr& d : definitions)
            if (d && d->id == static_cast<int>(rule.code)) return d;
    }
    return nullptr;
}

// Looked up at first need and kept; while none is found, each call looks again. The result can be
// null, so callers check it.
DataManager* PanelEndExercise::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelEndExercise::Awake() {
    // The subscriptions capture this component, so they are held in a list that OnDestroy empties.
    if (buttonRestart) subscriptions_.push_back(buttonRestart->onClick.Subscribe([this] { OnButtonRestartClick(); }));
    if (buttonSwitchPlayer)
        subscriptions_.push_back(buttonSwitchPlayer->onClick.Subscribe([this] { OnButtonSwitchPlayerClick(); }));
    SetShown(false);
}

void PanelEndExercise::OnDestroy() { subscriptions_.clear(); }

void PanelEndExercise::SetShown(bool shown) {
    // Set first and at once, whatever the animators do: the click handlers test this flag
    // themselves, besides the buttons being switched off.
    shown_ = shown;
    // Hidden, nothing on it can be pressed (faded out, it lets taps through).
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(shown);
    for (engine::Button* b : {buttonRestart.get(), buttonSwitchPlayer.get()})
        if (b) b->SetInteractable(shown);
    if (animator) animator->SetBool("Show", shown);
    if (cardAnimator) cardAnimator->SetBool("Show", shown);
}

// Can be called again for a later run, as it replaces what the last one left. Without a
// DataManager the looked-up texts are empty and no medals are added, but the screen still appears.
void PanelEndExercise::SetEndExerciseScreen(const Player& player, const PlayerScore& score) {
    DataManager* data = Data();
    // The run is over: pausing it would mean nothing.
    if (auto* pause = FindObjectOfType<PanelPause>()) pause->SetOffered(false);
    const auto text = [&](const char* key) { return data ? data->translation.GetParameterValue(key) : std::string(); };
    if (textTitle)
        textTitle->SetText(LocalizeTextFormatted::Format(
            text("component_practice_endgame_title"),
            {std::to_string(score.questionsAnsweredCorrect), std::to_string(score.questionsAnswered)}));
    if (imagePlayerAvatar) imagePlayerAvatar->SetSprite(player.playerImage);
    if (textPlayerName)
        // "Well done" for a run without one right answer would ring false.
        textPlayerName->SetText(LocalizeTextFormatted::Format(
            text(score.questionsAnsweredCorrect > 0 ? "component_practice_endgame_avatar_title"
                                                    : "component_practice_endgame_avatar_title_none"),
            {player.name}));
    if (textPlayerScore) textPlayerScore->SetText(std::to_string(player.totalScore) + text("points_abbreviation"));

    if (panelAchievements) TransformExtensions::ClearChildren(panelAchievements->transform());
    // An unset list and an empty one both count as no medal. The wording follows the count: none,
    // exactly one, or more, so 3 new medals take the last key.
    const bool earned = score.achievementsNew && !score.achievementsNew->empty();
    if (textAchievements)
        textAchievements->SetText(text(!earned                             ? "component_practice_endgame_achievements_none"
                                       : score.achievementsNew->size() == 1 ? "component_practice_endgame_achievements"
                                                                            : "component_practice_endgame_achievements_more"));
    if (noAchievements) {
        // A medal to aim for is sought only when the run earned none.
        const AchievementDataPtr aim = earned || !data ? nullptr : MedalToAimFor(player, data->achievementDatas);
        if (aim && aim->spriteDisabled)
            if (auto* picture = noAchievements->GetComponent<engine::Image>()) picture->SetSprite(aim->spriteDisabled);
        // Also hides the picture again when there is nothing to aim for, such as when every games
        // medal is earned, or when the medal has no locked picture.
        noAchievements->SetActive(aim && aim->spriteDisabled);
    }
    if (earned && panelAchievements && achievementItem && data) {
        for (AchievementCode code : *score.achievementsNew) {
            AchievementDataPtr definition;
            // The loop does not stop at a match, so the last definition with this id is used.
            for (const auto& d : data->achievementDatas)
                if (d && d->id == static_cast<int>(code)) definition = d;
            if (!definition) {
                engine::Log::Error("CATCH : PanelEndExercise - SetEndExerciseScreen : no achievement " +
                                   std::to_string(static_cast<int>(code)));
                // An unknown code is logged and passed over; the medals after it are still added.
                continue;
            }
            engine::GameObject& object = Instantiate(achievementItem, panelAchievements.get());
            if (auto* item = object.GetComponent<Achievement>()) {
                item->SetData(definition, true);
                // A course medal names the course as this player knows it.
                if (item->achievementText) item->achievementText->SetText(AchievementTitle(code, player.playerGrade));
            }
        }
    }
    // Without this, a press on an earlier showing would keep both buttons dead on the next one.
    leaving_ = false;
    SetShown(true);
}

std::vector<Achievement*> PanelEndExercise::Items() const {
    std::vector<Achievement*> items;
    if (!panelAchievements) return items;
    // Children waiting to be destroyed can still hang under the panel, so they are left out and
    // only the current medals are returned.
    for (const auto& child : panelAchievements->children())
        if (!child->IsDestroyRequested())
            if (auto* item = child->GetComponent<Achievement>()) items.push_back(item);
    return items;
}

void PanelEndExercise::OnButtonRestartClick() {
    // One press leaves the screen; a second tap before the reload does nothing.
    if (!shown_ || leaving_) return;
    // Shared with the other button, so whichever is pressed first wins and the start is logged
    // once.
    leaving_ = true;
    if (Analytics::IsReady())
        Analytics::LogEvent(AnalyticsEvents::EVENT_SCENE_STARTED_EXERCISE, AnalyticsEvents::PARAMETER_PLATFORM,
                            engine::Application::OperatingSystem());
    SetShown(false);
    if (DataManager* data = Data()) data->ReloadScene();
}

// Follows the same guards as a restart, but logs no event and loads the menu scene instead.
void PanelEndExercise::OnButtonSwitchPlayerClick() {
    if (!shown_ || leaving_) return;
    leaving_ = true;
    SetShown(false);
    if (DataManager* data = Data()) data->LoadScene(SceneNames::MENU);
}
