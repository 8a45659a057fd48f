#pragma once
// The referee of one board game, living as long as the board scene. A new game
// lays out the tiles' courses, places the bonus tiles, plans every player's
// three minigame turns, puts one pawn per player on a random free tile and
// draws the start player; then it runs the turn cycle (wheel, move, question
// or minigame, score, next player) and after ten rounds books the results into
// the profiles and shows the ranking. Everything that must survive a trip to a
// minigame scene is kept in DataManager; a fresh TurnManager rebuilds the board
// from it (continuing the game).
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "core/Player.h"
#include "core/PlayerScore.h"
#include "core/QuestionCourse.h"
#include "core/QuestionType.h"
#include "core/Settings.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class DataManager;
class PanelEndGame;
class PanelQuestion;
class PanelRad;
class PanelScore;
class Pawn;
class PionHighlight;
class Tile;
class TouchCamera;

class TurnManager : public engine::Component {
public:
    // ---- fixed values ----
    const int maxTurns = 10;
    const int bonusTileAmount = 3;
    const std::vector<int> bonusTileValues{4, 5, 6};

    // ---- scene data ----
    std::vector<Tile*> tiles;  // a tile's position here is its tile index
    engine::Ref<PanelEndGame> panelEndGame;
    engine::Ref<PanelRad> panelRad;
    engine::Ref<PanelQuestion> panelQuestion;
    engine::Ref<PanelScore> panelScore;
    engine::Template prefabPawn;   // one pawn (carries a Pawn)
    engine::Template tileSelector;  // one tile selector (carries a TileSelector)
    engine::Ref<engine::GameObject> playerContainer;
    engine::Ref<engine::GameObject> panelTileSelection;
    engine::Ref<engine::GameObject> cannonTarget, squidTarget, fishTarget;
    engine::AudioClipPtr victoryClip;
    // A board scene without a tutorial shows the wheel for the start player itself.
    bool showWheelAtStart = false;

    // ---- run-time ----
    std::vector<engine::Ref<engine::GameObject>> tileSelectors;
    std::vector<Pawn*> pawns;  // in the order of DataManager.playersSelected
    engine::Ref<DataManager> dataManager;
    engine::Ref<TouchCamera> touchCamera;
    engine::Ref<PionHighlight> pionHighlight;

    // Raised after the results were booked, before the end screen shows.
    engine::Event<> onGameEnded;

    void Awake() override;
    void OnDestroy() override;

    void OnNewGame();
    void OnContinueGame(const std::vector<std::shared_ptr<PlayerScore>>& activePlayerScores);
    void Init(const std::vector<PlayerPtr>& playersSelected);
    void InitContinue(const std::vector<PlayerPtr>& playersSelected);
    void GererateTiles();
    void GererateBonusTiles();
    void GenerateQuestionTypes(const std::vector<PlayerPtr>& playersSelected);
    static float GetCoursePercentage(const std::vector<Settings>& settings, QuestionCourse course);
    // p / total x tiles, rounded half to even; 0 when total is 0.
    int GetTileAmount(float value, float total) const;
    static void InsertRandomCourse(int amount, std::vector<QuestionCourse>& tileQuestionCourses, QuestionCourse course);
    void SetAllTiles(const std::vector<QuestionCourse>& tileQuestionCourses);
    void SetBonusTiles(const std::vector<int>& tileIndexes);
    void NewBonusTile(Tile& previousBonusTile);
    void AddPawn(const Player& player);
    void SetActivePlayer(const Player& player);
    void SetStartPlayer(const Player& player);
    void OnRadStopped(int result);
    void EndTurn();
    void EndGame();
    Tile* GetTile(int index) const;
    int GetTileIndex(const Tile* tile) const;
    void CreatePopup(Tile& tile);
    void ClearPopups();
    void HighlightPawn(Pawn& pawn);
    void RemoveHighlightPawn();
    void MoveCamera(QuestionType questionType);

    // The pawn of a player, or null.
    Pawn* FindPawn(int playerId) const;
    // The course layout for a number of tiles from the players' course mixes.
    static std::vector<QuestionCourse> GenerateLayout(const std::vector<PlayerPtr>& players, int tileCount);
    // p / total x tiles, rounded half to even; 0 when total is 0.
    static int TileAmount(float value, float total, int tileCount);
    // Gives up on the game: one log line ("Class - Operation : what") and back to the menu.
    static void LeaveToMenu(const std::string& reason);

private:
    DataManager* Data();
    TouchCamera* Camera();
    PionHighlight* Highlight();

    engine::Task PassTurnNextFrame();

    std::vector<engine::Subscription> subscriptions_;
    engine::TaskHandle passTurn_;
    engine::TaskHandle giveBack_;
    bool ended_ = false;
};
