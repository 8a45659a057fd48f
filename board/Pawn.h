#pragma once
// One player's piece on the board. It turns the wheel's result into the offer
// of reachable tiles, and once the player has chosen one it asks for the turn's
// question, hops tile by tile to the destination (jumping over occupied tiles),
// settles the bonus and hands over to the question or minigame panel.
#include <vector>

#include "board/MyPath.h"
#include "core/Player.h"
#include "core/QuestionType.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class QuadRenderer;
} // namespace engine

class CanvasGame;
class DataManager;
class PathFinder;
class Tile;
class TurnManager;

class Pawn : public engine::Component {
public:
    // ---- scene data ----
    std::vector<engine::Ref<engine::QuadRenderer>> playerImages;  // each shows the player's picture
    engine::AudioClipPtr bonusTileClip;
    engine::Ref<engine::Animator> animator;  // bool "Move", trigger "Highlight"

    // ---- state ----
    int playerID = 0;
    bool canGetSteps = true;

    // Found on first use and cached.
    engine::Ref<PathFinder> pathFinder;
    engine::Ref<DataManager> dataManager;
    engine::Ref<TurnManager> turnManager;
    engine::Ref<CanvasGame> canvasGame;

    // Raised in the frame the last hop touches down on the destination.
    engine::Event<Pawn&> onLanded;
    // Raised when the pawn stands on its destination, after the bonus was settled.
    engine::Event<Pawn&> onArrived;

    static constexpr float kHopSeconds = 0.5f;
    static constexpr float kHopPause = 0.1f;
    static constexpr float kHopHeight = 0.45f;  // world units of the hop's arc

    void SetPlayer(const Player& player);
    // Plays "Highlight": the player's turn begins.
    void SetActive();
    // Takes the wheel result and offers every tile that many steps ahead.
    void GetSteps(int steps);
    // Starts the move to a chosen end tile.
    void Move(Tile& tile);
    engine::Task MoveAsync(MyPath path, float delay, QuestionType questionType);
    bool IsMoving() const { return moving_; }

private:
    DataManager* Data();
    TurnManager* Turns();
    PathFinder* Finder();

    engine::Task HighlightHops();

    engine::TaskHandle move_;
    engine::TaskHandle highlight_;
    bool moving_ = false;
};
