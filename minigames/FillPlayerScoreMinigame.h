#pragma once
// Shows the scores of the game in progress in a minigame scene: one card per
// player on the score strip, in the game's order.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PanelScore;

class FillPlayerScoreMinigame : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<PanelScore> panelScore;

    void Start() override;
};
