/*
 * Fills the score card from one player record whenever the player list reports a click. The click
 * event leads to ShowScorePopup, which moves the selection mark, throws away the old medal
 * entries, stores the player in playerSelected and then runs the four update methods. Those read
 * playerSelected without a null check, so it must stay set. A refill of the list arrives as a null
 * player and brings back the hint.
 */
#include "menus/scoreboard/PanelScores.h"

#include <algorithm>

#include "achievements/Achievement.h"
#include "core/AchievementCode.h"
#include "core/CourseNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menus/PanelPlayerList.h"
#include "menus/PlayerListObject.h"
#include "state/DataManager.h"

namespace {
// French's medals, shown only to players who have French.
bool IsFrenchAchievement(int id) { return id == 6 || id == 10 || id == 14; }

std::string Ratio(int correct, int answered) { return std::to_string(correct) + "/" + std::to_string(answered); }
} // namespace

// Looks for the DataManager on first need and keeps it. While none is found each call searches
// again and returns null, which the callers have to handle.
DataManager* PanelScores::Manager() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelScores::OnEnable() {
    // Dropping the old subscriptions first keeps a click from being handled twice. If the list is
    // not set yet, nothing is subscribed until the panel is enabled again.
    whileActive_.clear();
    if (!panelPlayerList) return;
    whileActive_.push_back(
        panelPlayerList->OnPlayerClicked.Subscribe([this](const PlayerPtr& p) { ShowScorePopup(p); }));
    whileActive_.push_back(panelPlayerList->OnPlayersFilled.Subscribe([this] { ShowScorePopup(nullptr); }));
}

void PanelScores::OnDisable() { whileActive_.clear(); }

void PanelScores::Show() { gameObject().SetActive(true); }

void PanelScores::Hide() { gameObject().SetActive(false); }

float PanelScores::BarWidth(QuestionCourse course, int correct, int answered) {
    // Avoids a division by zero for a course without answers. Otherwise 3 of 4 gives 250 × 3 / 4 =
    // 187.5 for Math and 220 × 3 / 4 = 165 for another course.
    if (answered == 0) return 0;
    const float length = course == QuestionCourse::Math ? kMathBarLength : kBarLength;
    return length * static_cast<float>(correct) / static_cast<float>(answered);
}

float PanelScores::TotalBarWidth(int correct, int answered) {
    return answered == 0 ? 0 : kBarLength * static_cast<float>(correct) / static_cast<float>(answered);
}

void PanelScores::SetWidth(engine::RectTransform* bar, float width) {
    // The height is written back unchanged, because the builder uses it for the bar's inset in its
    // track.
    if (bar) bar->SetSizeDelta({width, bar->sizeDelta().y});
}

void PanelScores::ShowScorePopup(const PlayerPtr& player) {
    // playerSelected keeps the last player here, so the next click can still take the mark off
    // that entry if the list has one.
    if (!player) {
        if (popupScores) popupScores->SetActive(false);
        if (panelPickPlayer) panelPickPlayer->SetActive(true);
        return;
    }
    // The old entry has to be unmarked before playerSelected changes, since it is looked up by
    // that player. The blank record with id 0 stands for no earlier choice and is skipped.
    if (playerSelected && playerSelected->id != 0 && panelPlayerList)
        if (auto* entry = panelPlayerList->GetPlayerListObject(*playerSelected)) entry->SetSelected(false);
    playerSelected = player;
    if (panelPlayerList)
        if (auto* entry = panelPlayerList->GetPlayerListObject(*playerSelected)) entry->SetSelected(true);
    for (auto& entry : achievementListObjects)
        if (entry) {
            // Out of the layout now; freed at the end of the frame.
            entry->gameObject().SetActive(false);
            Destroy(&entry->gameObject());
        }
    // The entries are about to be freed, so the next call must not find them here;
    // UpdateAchievements fills the list anew.
    achievementListObjects.clear();
    if (panelPickPlayer) panelPickPlayer->SetActive(false);
    if (popupScores) popupScores->SetActive(true);
    UpdateLabels();
    UpdateAchievements();
    UpdateGraph();
    SetAvatar();
}

void PanelScores::UpdateLabels() {
    DataManager* data = Manager();
    const Player& p = *playerSelected;
    if (textPlayerName) textPlayerName->SetText(p.name);
    if (textScore)
        textScore->SetText(std::to_string(p.totalScore) + (data ? data->translation.points_abbreviation : ""));
    // The order must match the values 0 to 3 of QuestionCourse, because the index is cast to the
    // course below.
    const engine::Ref<engine::Text>* labels[] = {&textScoreMathLabel, &textScoreLanguageLabel, &textScoreActuaLabel,
                                                 &textScoreFrenchLabel};
    for (int course = 0; course < 4; ++course)
        if (auto& label = *labels[course])
            label->SetText(data ? CourseName(data->translation, static_cast<QuestionCourse>(course), p.playerGrade)
                                : CourseName(static_cast<QuestionCourse>(course), p.playerGrade));
    if (panelFrench) panelFrench->SetActive(p.HasFrench());
}

void PanelScores::UpdateGraph() {
    const Player& p = *playerSelected;
    struct Row {
        QuestionCourse course;
        engine::Text* text;
        engine::RectTransform* bar;
    };
    const Row rows[] = {{QuestionCourse::Math, textScoreMath.get(), barScoreMath.get()},
                        {QuestionCourse::Language, textScoreLanguage.get(), barScoreLanguage.get()},
                        {QuestionCourse::WO, textScoreActua.get(), barScoreActua.get()},
                        {QuestionCourse::French, textScoreFrench.get(), barScoreFrench.get()}};
    int totalCorrect = 0, totalAnswered = 0;
    for (const auto& row : rows) {
        // Reset before the search, so a course without statistics shows 0/0 and an empty bar
        // instead of the previous player's result.
        if (row.text) row.text->SetText("0/0");
        SetWidth(row.bar, 0);
        // Takes the first record of the course; a second one for the same course would count
        // neither here nor in the totals.
        const auto found = std::find_if(p.statistics.begin(), p.statistics.end(),
                                        [&](const Statistics& s) { return s.questionCourse == row.course; });
        if (found == p.statistics.end()) continue;
        const int correct = found->numberOfCorrectlyAnsweredQuestions, answered = found->numberOfAnsweredQuestions;
        totalCorrect += correct;
        totalAnswered += answered;
        if (row.text) row.text->SetText(Ratio(correct, answered));
        SetWidth(row.bar, BarWidth(row.course, correct, answered));
    }
    if (textScoreTotal) textScoreTotal->SetText(Ratio(totalCorrect, totalAnswered));
    // Counts are added up, not ratios averaged: 3 of 4 and 1 of 2 give 4/6 and a bar of 220 × 4 /
    // 6, about 146.7.
    SetWidth(barScoreTotal.get(), TotalBarWidth(totalCorrect, totalAnswered));
}

// Only appends entries. ShowScorePopup removes the old ones beforehand, so a direct second call
// would list the medals twice.
void PanelScores::UpdateAchievements() {
    DataManager* data = Manager();
    if (!data || !achievementList || !prefabAchievemnentListObject) return;
    const Player& p = *playerSelected;
    const auto earned = [&](const AchievementDataPtr& definition) {
        // Matched by id, so the player's record and the definition may be different objects.
        return std::any_of(p.achievements.begin(), p.achievements.end(),
                           [&](const AchievementDataPtr& a) { return a && a->id == definition->id; });
    };
    // Two lists keep the order of the definitions within each group: of 1, 2, 3, 4 with 2 and 4
    // earned, the card shows 2, 4, 1, 3.
    std::vector<AchievementDataPtr> first, second;
    for (const auto& definition : data->achievementDatas)
        if (definition) (earned(definition) ? first : second).push_back(definition);
    const auto add = [&](const AchievementDataPtr& definition, bool isEarned) {
        // Applies to both groups, so an earned French medal is left out too.
        if (!p.HasFrench() && IsFrenchAchievement(definition->id)) return;
        auto& object = Instantiate(prefabAchievemnentListObject, &achievementList->gameObject());
        object.SetName("Achievement " + std::to_string(definition->id));
        auto* entry = object.GetComponent<Achievement>();
        if (!entry) return;
        entry->SetData(definition, isEarned);
        // A course medal names the course as this player knows it.
        if (entry->achievementText)
            entry->achievementText->SetText(
                AchievementTitle(data->translation, static_cast<AchievementCode>(definition->id), p.playerGrade));
        achievementListObjects.emplace_back(entry);
    };
    for (const auto& definition : first) add(definition, true);
    for (const auto& definition : second) add(definition, false);
    // Every card starts at its first medal.
    if (achievementScroll) achievementScroll->StopMovement();
    // Only y goes back to 0. The movement is stopped first, so a scroll still running from the
    // last player does not carry the list away again.
    achievementList->SetAnchoredPosition({achievementList->anchoredPosition().x, 0});
}

void PanelScores::SetAvatar() {
    if (playerAvatar) playerAvatar->SetSprite(playerSelected->playerImage);
}
