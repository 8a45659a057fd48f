#include "achievements/AchievementManager.h"

#include <algorithm>

#include "core/Player.h"
#include "core/PlayerScore.h"
#include "store/DBManager.h"

namespace {
// Only the highest tier reached counts: {threshold, code}, highest first.
struct Tier {
    int atLeast;
    AchievementCode code;
};

void AddHighest(std::vector<AchievementCode>& out, int value, std::initializer_list<Tier> tiers) {
    for (const Tier& t : tiers) {
        if (value >= t.atLeast) {
            out.push_back(t.code);
            return;
        }
    }
}

void AddCourse(std::vector<AchievementCode>& out, QuestionCourse course, int correct) {
    using C = AchievementCode;
    switch (course) {
    case QuestionCourse::Math:
        AddHighest(out, correct, {{30, C::Math30Questions}, {20, C::Math20Questions}, {10, C::Math10Questions}});
        break;
    case QuestionCourse::Language:
        AddHighest(out, correct,
                   {{30, C::Language30Questions}, {20, C::Language20Questions}, {10, C::Language10Questions}});
        break;
    case QuestionCourse::WO:
        AddHighest(out, correct,
                   {{30, C::Science30Questions}, {20, C::Science20Questions}, {10, C::Science10Questions}});
        break;
    case QuestionCourse::French:
        AddHighest(out, correct, {{30, C::French30Questions}, {20, C::French20Questions}, {10, C::French10Questions}});
        break;
    }
}
} // namespace

std::vector<AchievementCode> AchievementManager::Qualifying(const Player& player, int score) {
    using C = AchievementCode;
    std::vector<AchievementCode> earned;
    AddHighest(earned, player.numberOfTimesWon, {{10, C::Won10Times}, {5, C::Won5Times}, {3, C::Won3Times}});
    for (const auto& stat : player.statistics)
        AddCourse(earned, stat.questionCourse, stat.numberOfCorrectlyAnsweredQuestions);
    AddHighest(earned, player.numberOfGamesPlayed,
               {{20, C::Played20Games}, {15, C::Played15Games}, {10, C::Played10Games}, {5, C::Played5Games}});
    if (score >= 50) earned.push_back(C::Points50InGame);
    if (score >= 40) earned.push_back(C::Points40InGame);
    AddHighest(earned, player.differentDaysPlayed, {{15, C::Played15Days}, {10, C::Played10Days}, {5, C::Played5Days}});
    return earned;
}

void AchievementManager::CheckAchievementsForPlayer(Player& player, PlayerScore& playerScore) {
    achievementsEarnedPrevious = player.achievements;
    achievementsEarned = Qualifying(player, playerScore.score);
    achievementsEarnedNew.clear();

    for (const AchievementCode code : achievementsEarned) {
        const int id = static_cast<int>(code);
        const bool held = std::any_of(achievementsEarnedPrevious.begin(), achievementsEarnedPrevious.end(),
                                      [id](const AchievementDataPtr& a) { return a && a->id == id; });
        if (!held) achievementsEarnedNew.push_back(code);
    }

    for (const AchievementCode code : achievementsEarnedNew) {
        if (!achievementDefinitions) break;
        const int id = static_cast<int>(code);
        for (const auto& definition : *achievementDefinitions) {
            if (definition && definition->id == id) {
                player.achievements.push_back(definition);
                break;
            }
        }
    }

    playerScore.achievementsNew = achievementsEarnedNew;

    if (dbManager)
        for (const AchievementCode code : achievementsEarnedNew)
            dbManager->AddPlayerAchievement(player.id, static_cast<int>(code));
}
