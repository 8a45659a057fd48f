#pragma once

// Arguments of an AddPlayerAchievement job.
struct AddPlayerAchievementState {
    int playerId = 0;
    int achievementId = 0;
};
