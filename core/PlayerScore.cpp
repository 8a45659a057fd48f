/*
 * Stores the new score before raising the event, so listeners read the updated total.
 */
#include "core/PlayerScore.h"

int PlayerScore::UpdateScore(int scoreToAdd) {
    score += scoreToAdd;
    onUpdateScore(scoreToAdd, score);
    return score;
}
