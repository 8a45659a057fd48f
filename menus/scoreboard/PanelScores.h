#pragma once
// The scoreboard of the "Menu" scene: for the player clicked in the list a
// card with the avatar, the name, the total score, right over answered per
// course with a bar each, the same for all courses together, and every
// achievement, the earned ones first. French (its row and its medals) only
// for players who have French; the totals count a French row all the same.
// It only reads the player as the game state loaded it.
//
// Main thread only.
#include <vector>

#include "core/Player.h"
#include "core/QuestionCourse.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class Achievement;
class DataManager;
class PanelPlayerList;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

class PanelScores : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::Text> textPlayerName, textScore;
    engine::Ref<engine::Text> textScoreMath, textScoreLanguage, textScoreActua, textScoreFrench, textScoreTotal;
    engine::Ref<engine::Text> textScoreMathLabel, textScoreLanguageLabel, textScoreActuaLabel, textScoreFrenchLabel;
    engine::Ref<engine::GameObject> panelFrench;
    // Only their width is set; the Math bar counts in 250 units, the others in 220.
    engine::Ref<engine::RectTransform> barScoreMath, barScoreLanguage, barScoreActua, barScoreFrench, barScoreTotal;
    engine::Ref<engine::RectTransform> achievementList;
    // Scrolls the achievements back to the top for every player (optional).
    engine::Ref<engine::ScrollRect> achievementScroll;
    // One achievement entry, an object carrying an Achievement.
    engine::Template prefabAchievemnentListObject;
    // The score card, and the hint shown while no player is picked.
    engine::Ref<engine::GameObject> popupScores, panelPickPlayer;
    engine::Ref<PanelPlayerList> panelPlayerList;

    // ---- state ----
    // The player whose card is shown; a blank record (id 0) before the first click.
    PlayerPtr playerSelected = std::make_shared<Player>(Player{});
    std::vector<engine::Ref<Achievement>> achievementListObjects;

    // Listens to the player list while active.
    void OnEnable() override;
    void OnDisable() override;

    void Show();
    void Hide();
    // The card for the player; none hides it (the list was rebuilt).
    void ShowScorePopup(const PlayerPtr& player);
    void UpdateLabels();
    void UpdateAchievements();
    void UpdateGraph();
    void SetAvatar();

    // A bar's width for `correct` of `answered`: 0 when nothing was answered.
    static float BarWidth(QuestionCourse course, int correct, int answered);
    static float TotalBarWidth(int correct, int answered);
    static constexpr float kMathBarLength = 250;
    static constexpr float kBarLength = 220;

private:
    DataManager* Manager();
    static void SetWidth(engine::RectTransform* bar, float width);

    engine::Ref<DataManager> dataManager_;
    std::vector<engine::Subscription> whileActive_;
};
