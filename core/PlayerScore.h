#pragma once
#include <optional>
#include <vector>

#include "core/AchievementCode.h"
#include "core/Player.h"
#include "engine/core/Event.h"

// One player's state in the game or practice run in progress.
class PlayerScore {
public:
    int playerID = 0;
    int currentTileIndex = 0;
    int score = 0;
    int questionsAnswered = 0;
    int questionsAnsweredCorrect = 0;
    int currentSteps = 0;
    int currentBonus = 0;
    bool isActive = false;
    bool isStarting = false;
    std::optional<std::vector<AchievementCode>> achievementsNew;  // set at the end of a game
    engine::Event<int, int> onUpdateScore;                        // (points added, new score)
    std::vector<QuestionPtr> questionsFaultyNew;

    explicit PlayerScore(const Player& player) : playerID(player.id) {}

    // Adds the points and tells the listeners, also when nothing was added.
    int UpdateScore(int scoreToAdd);
};
