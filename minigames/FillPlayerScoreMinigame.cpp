/*
 * On start, passes each non-null player score held by the DataManager to the score panel.
 */
#include "minigames/FillPlayerScoreMinigame.h"

#include "board/panels/PanelScore.h"
#include "state/DataManager.h"

void FillPlayerScoreMinigame::Start() {
    auto* data = FindObjectOfType<DataManager>(true);
    if (!data || !panelScore) return;
    for (const auto& score : data->playerScores)
        if (score) panelScore->AddPlayerScore(score);
}
