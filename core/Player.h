#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/AchievementData.h"
#include "core/DateTime.h"
#include "core/Question.h"
#include "core/QuestionGrade.h"
#include "core/Settings.h"
#include "core/Statistics.h"

namespace engine {
class Sprite;
}

// A player profile. Shared by reference: the menus, the game and the
// achievement rules change the same object the store loaded, and write it back
// explicitly.
class Player {
public:
    int id = -1;  // -1 until stored
    QuestionGrade playerGrade = QuestionGrade::Kleuter;
    std::string name;
    DateTime dateLastPlayed;
    int avatarId = 0;
    int totalScore = 0;
    int numberOfGamesPlayed = 0;
    int differentDaysPlayed = 0;
    int numberOfTimesWon = 0;
    std::vector<AchievementDataPtr> achievements;
    std::optional<std::vector<Settings>> settings;  // absent until loaded
    std::vector<Statistics> statistics;
    std::optional<std::vector<QuestionPtr>> questionsFaulty;  // absent until loaded
    std::shared_ptr<engine::Sprite> playerImage;

    Player() = default;
    Player(int id, QuestionGrade grade, std::string name, DateTime lastPlayed, int avatarId, int totalScore,
           int gamesPlayed, int differentDaysPlayed, int timesWon);

    std::shared_ptr<engine::Sprite> GetSprite() const { return playerImage; }
    // Also takes the avatar number from the picture's name.
    void SetSprite(std::shared_ptr<engine::Sprite> picture);

    // Vijfde, Zesde and Ouder also have French.
    bool HasFrench() const;
    // The course mix in whole percent, in course order; a default mix (and one
    // log line) while the settings are not loaded.
    std::vector<int> GetPercentagesOfSettings() const;
    // Writes a mix given in whole percent into settings; nothing is stored.
    void SetPercentages(const std::vector<int>& percentages);
};

using PlayerPtr = std::shared_ptr<Player>;
