/*
 * Turns a player's counters and a game's score into achievement codes and records the ones not
 * held before. Rules come from a fixed table: each kind is filtered by its threshold and sorted,
 * and Qualifying joins the results in award order. CheckAchievementsForPlayer then compares that
 * list with the player's achievements and passes the difference on to the player, the score record
 * and the store. The three lists it keeps describe the latest check only and are replaced by the
 * next one.
 */
#include "achievements/AchievementManager.h"

#include <algorithm>

#include "core/AchievementTable.h"
#include "core/Player.h"
#include "core/PlayerScore.h"
#include "store/DBManager.h"

namespace {
// The codes of one kind (and course) whose threshold the value reaches,
// highest threshold first.
std::vector<AchievementCode> Reached(AchievementKind kind, int value, QuestionCourse course = QuestionCourse::Math) {
    // The course argument matters for the Course kind alone; other kinds ignore it, so its default
    // is harmless there.
    std::vector<const AchievementRule*> rules;
    for (const auto& rule : kAchievementTable)
        if (rule.kind == kind && (kind != AchievementKind::Course || rule.course == course) && value >= rule.threshold)
            rules.push_back(&rule);
    // The stable sort keeps rules with equal thresholds in table order, so the front element that
    // AddHighest takes is always the same.
    std::stable_sort(rules.begin(), rules.end(),
                     [](const AchievementRule* a, const AchievementRule* b) { return a->threshold > b->threshold; });
    std::vector<AchievementCode> codes;
    for (const auto* rule : rules) codes.push_back(rule->code);
    return codes;
}

// Only the highest tier reached counts.
void AddHighest(std::vector<AchievementCode>& out, const std::vector<AchievementCode>& reached) {
    if (!reached.empty()) out.push_back(reached.front());
}
} // namespace

std::vector<AchievementCode> AchievementManager::Qualifying(const Player& player, int score) {
    using K = AchievementKind;
    std::vector<AchievementCode> earned;
    AddHighest(earned, Reached(K::Wins, player.numberOfTimesWon));
    for (const auto& stat : player.statistics)
        AddHighest(earned, Reached(K::Course, stat.numberOfCorrectlyAnsweredQuestions, stat.questionCourse));
    AddHighest(earned, Reached(K::Games, player.numberOfGamesPlayed));
    // Points: every step reached counts, the highest first.
    for (const AchievementCode code : Reached(K::Points, score)) earned.push_back(code);
    AddHighest(earned, Reached(K::Days, player.differentDaysPlayed));
    return earned;
}

void AchievementManager::CheckAchievementsForPlayer(Player& player, PlayerScore& playerScore) {
    // This must be a copy: player.achievements grows further down, and the comparison needs the
    // list as it was before.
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
        // Without definitions, or without a matching one, the player's list stays as it is, while
        // the code still goes to the score record and the store.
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
