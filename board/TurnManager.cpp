/*
 * Runs a board game from set-up to final scores. Events drive it: DataManager starts a new or
 * stored game, a stopped wheel gives the active pawn its steps, and an answered question ends the
 * turn and brings up the next player's wheel. When the round count passes maxTurns, EndTurn hands
 * over to EndGame, which books the results and sets ended_, so that later turn ends are ignored.
 * Players, scores and the stored layout are kept in DataManager, while tiles, pawns and selectors
 * are handled here. Set-up has to lay courses before bonuses and create a score record before its
 * pawn.
 */
#include "board/TurnManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "achievements/AchievementManager.h"
#include "audio/AudioManager.h"
#include "engine/core/FreedMemory.h"
#include "board/PanelRad.h"
#include "board/Pawn.h"
#include "board/PionHighlight.h"
#include "board/Tile.h"
#include "board/TileSelector.h"
#include "board/TouchCamera.h"
#include "core/DateTime.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "state/DataManager.h"
#include "state/GameBooking.h"

#include "board/panels/PanelEndGame.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelScore.h"

namespace {
PlayerScorePtr ScoreOf(const DataManager& data, int playerId) {
    for (const auto& s : data.playerScores)
        if (s && s->playerID == playerId) return s;
    return nullptr;
}

std::vector<int> AllIndexes(std::size_t count) {
    std::vector<int> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = static_cast<int>(i);
    return out;
}
} // namespace

// ---- references ----

DataManager* TurnManager::Data() {
    if (!dataManager) dataManager = FindObjectOfType<DataManager>(true);
    return dataManager.get();
}

TouchCamera* TurnManager::Camera() {
    if (!touchCamera) touchCamera = FindObjectOfType<TouchCamera>(true);
    return touchCamera.get();
}

PionHighlight* TurnManager::Highlight() {
    if (!pionHighlight) pionHighlight = FindObjectOfType<PionHighlight>(true);
    return pionHighlight.get();
}

void TurnManager::Awake() {
    if (DataManager* data = Data()) {
        subscriptions_.push_back(data->onNewGame.Subscribe([this] { OnNewGame(); }));
        subscriptions_.push_back(data->onContinueGame.Subscribe(
            [this](const std::vector<PlayerScorePtr>& scores) { OnContinueGame(scores); }));
    }
    if (panelRad) subscriptions_.push_back(panelRad->onRadStopped.Subscribe([this](int result) { OnRadStopped(result); }));
    if (panelQuestion) subscriptions_.push_back(panelQuestion->onAnswered.Subscribe([this] { EndTurn(); }));
}

// Subscriptions let go by themselves, also when the game-state object went first.
void TurnManager::OnDestroy() { subscriptions_.clear(); }

// ---- set-up ----

void TurnManager::OnNewGame() {
    if (DataManager* data = Data()) Init(data->playersSelected);
}

void TurnManager::OnContinueGame(const std::vector<PlayerScorePtr>& /*activePlayerScores*/) {
    if (DataManager* data = Data()) InitContinue(data->playersSelected);
}

void TurnManager::LeaveToMenu(const std::string& reason) {
    engine::Log::Error(reason + "; back to the menu");
    // Scenes are tried in this order and the first one that exists is loaded; if none does, the
    // error log is all that happens.
    for (const char* scene : {SceneNames::MENU, SceneNames::MAINMENU, SceneNames::VERSIONCHECK})
        if (engine::SceneManager::HasScene(scene)) {
            engine::SceneManager::LoadScene(scene);
            return;
        }
}

void TurnManager::Init(const std::vector<PlayerPtr>& playersSelected) {
    DataManager* data = Data();
    if (!data) return;
    if (playersSelected.empty()) {
        LeaveToMenu("TurnManager - Init : no players selected");
        return;
    }
    // Every pawn starts on a tile of its own, so there must be at least as many tiles as players.
    // That also keeps the list of free tiles below from running empty.
    if (tiles.size() < playersSelected.size()) {
        LeaveToMenu("TurnManager - Init : the board has " + std::to_string(tiles.size()) + " tiles for " +
                    std::to_string(playersSelected.size()) + " players");
        return;
    }
    // Init on a tile puts the course picture back and empties the label, so bonuses have to come
    // after the courses.
    GererateTiles();
    GererateBonusTiles();
    GenerateQuestionTypes(playersSelected);
    for (const PlayerPtr& player : playersSelected) {
        auto record = std::make_shared<PlayerScore>(*player);
        // Collected again for each player, because AddPawn has since marked a tile as occupied.
        std::vector<int> free;
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (!tiles[i]->isOccupied) free.push_back(static_cast<int>(i));
        record->currentTileIndex = free[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
        // AddPawn finds the start tile through the player's record, so the record must be in the
        // list first.
        data->playerScores.push_back(record);
        AddPawn(*player);
        if (panelScore) panelScore->AddPlayerScore(record);
        data->SetQuestionFaultyAsked(player, false);
    }
    const PlayerPtr& start = playersSelected[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pawns.size())))];
    SetActivePlayer(*start);
    // EndTurn counts a new round each time play returns to this player.
    SetStartPlayer(*start);
    if (showWheelAtStart && panelRad) panelRad->Show(*start);
}

void TurnManager::InitContinue(const std::vector<PlayerPtr>& playersSelected) {
    DataManager* data = Data();
    if (!data) return;
    const auto courses = data->GetTileQuestionCourses();
    const auto bonuses = data->GetBonusTileIndexes();
    // A stored layout is usable only if it has one course per tile; with 30 courses for a board of
    // 32 tiles nothing is placed.
    if (!courses || courses->size() != tiles.size() || playersSelected.empty()) {
        LeaveToMenu("TurnManager - InitContinue : the stored game does not fit this board");
        return;
    }
    SetAllTiles(*courses);
    // The stored indexes say where the bonuses lie, not what they are worth; SetBonusTiles draws
    // the values again.
    if (bonuses) SetBonusTiles(*bonuses);
    for (const PlayerPtr& player : playersSelected) AddPawn(*player);
    if (panelScore)
        for (const PlayerScorePtr& record : data->playerScores) panelScore->AddPlayerScore(record);
    // Play resumes with the next player: EndTurn makes that player active and shows the wheel, or
    // ends the game if its rounds are used up.
    EndTurn();
}

float TurnManager::GetCoursePercentage(const std::vector<Settings>& settings, QuestionCourse course) {
    // Shares of all players are added, so the result is a weight and may pass 100: two players
    // with 60 and 70 for Math give 130.
    float sum = 0.0f;
    for (const Settings& s : settings)
        if (s.questionCourse == course) sum += s.percentage;
    return sum;
}

// Each share is rounded by itself, so the counts need not add up to the board. Four shares of 25
// on 10 tiles give 2.5 each, rounded to 2, which makes 8; on 30 tiles they give 7.5, rounded to 8,
// which makes 32.
int TurnManager::TileAmount(float value, float total, int tileCount) {
    if (total == 0.0f) return 0;
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(value / total * static_cast<float>(tileCount)));
}

int TurnManager::GetTileAmount(float value, float total) const {
    return TileAmount(value, total, static_cast<int>(tiles.size()));
}

void TurnManager::InsertRandomCourse(int amount, std::vector<QuestionCourse>& tileQuestionCourses, QuestionCourse course) {
    for (int i = 0; i < amount; ++i) {
        const int at = engine::Random::Range(0, static_cast<int>(tileQuestionCourses.size()));
        tileQuestionCourses.insert(tileQuestionCourses.begin() + at, course);
    }
}

std::vector<QuestionCourse> TurnManager::GenerateLayout(const std::vector<PlayerPtr>& players, int tileCount) {
    float pMath = 0, pWO = 0, pLanguage = 0, pFrench = 0;
    try {
        std::vector<Settings> all;
        for (const PlayerPtr& player : players) {
            // Throwing sends a missing settings list into the same fallback shares as any other
            // failure here.
            if (!player || !player->settings) throw std::runtime_error("a player has no settings list");
            all.insert(all.end(), player->settings->begin(), player->settings->end());
        }
        pMath = GetCoursePercentage(all, QuestionCourse::Math);
        pWO = GetCoursePercentage(all, QuestionCourse::WO);
        pLanguage = GetCoursePercentage(all, QuestionCourse::Language);
        pFrench = GetCoursePercentage(all, QuestionCourse::French);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("CATCH : TurnManager - GererateTiles : ") + e.what());
        const bool french = std::any_of(players.begin(), players.end(), [](const PlayerPtr& p) {
            return p && (p->playerGrade == QuestionGrade::Vijfde || p->playerGrade == QuestionGrade::Zesde ||
                         p->playerGrade == QuestionGrade::Ouder);
        });
        if (french) pMath = pWO = pLanguage = pFrench = 25;
        else pMath = 34, pWO = 33, pLanguage = 33, pFrench = 0;
    }
    // With a total of 0 all four counts are 0, and the list is filled entirely by the last loop.
    const float total = ((pMath + pWO) + pLanguage) + pFrench;
    int math = TileAmount(pMath, total, tileCount);
    int wo = TileAmount(pWO, total, tileCount);
    int language = TileAmount(pLanguage, total, tileCount);
    int french = TileAmount(pFrench, total, tileCount);

    std::vector<QuestionCourse> list;
    // 0 stands for Math, 1 for WO and 2 for a language slot, so the start of the rotation varies.
    int cycle = engine::Random::Range(0, 3);
    for (int round = 0; round < tileCount; ++round) {
        // The rotation needs one tile left of each kind; once one runs out the counts stop
        // changing and the remaining rounds pass idle. Starting at Math with 2 Math, 2 WO and 2
        // Language gives Math, WO, Language, Math, and leaves 1 WO and 1 Language for the inserts
        // below.
        if (!(math >= 1 && wo >= 1 && (language + french) >= 1)) continue;
        if (cycle == 0) {
            list.push_back(QuestionCourse::Math);
            --math;
            cycle = 1;
        } else if (cycle == 1) {
            list.push_back(QuestionCourse::WO);
            --wo;
            cycle = 2;
        } else {
            // French and Language share one slot; while French has tiles left, a draw below 0.5
            // picks it.
            if (french >= 1 && engine::Random::Value() < 0.5f) {
                list.push_back(QuestionCourse::French);
                --french;
            } else {
                list.push_back(QuestionCourse::Language);
                --language;
            }
            cycle = 0;
        }
    }
    // What the rotation left over is scattered through the list; a count of 0 or less inserts
    // nothing.
    InsertRandomCourse(math, list, QuestionCourse::Math);
    InsertRandomCourse(wo, list, QuestionCourse::WO);
    InsertRandomCourse(language, list, QuestionCourse::Language);
    InsertRandomCourse(french, list, QuestionCourse::French);

    // Makes up for the rounding: 32 entries for 30 tiles lose the last two, 8 entries for 10 tiles
    // gain two that carry the rotation on.
    if (static_cast<int>(list.size()) > tileCount) list.resize(static_cast<std::size_t>(std::max(0, tileCount)));
    while (static_cast<int>(list.size()) < tileCount) {
        static constexpr QuestionCourse kCycle[3]{QuestionCourse::Math, QuestionCourse::WO, QuestionCourse::Language};
        list.push_back(kCycle[cycle]);
        cycle = (cycle + 1) % 3;
    }
    return list;
}

void TurnManager::GererateTiles() {
    DataManager* data = Data();
    const std::vector<PlayerPtr> none;
    auto list = std::make_shared<std::vector<QuestionCourse>>(
        GenerateLayout(data ? data->playersSelected : none, static_cast<int>(tiles.size())));
    SetAllTiles(*list);
    // The same list that was laid out is stored, so InitContinue can rebuild the board from it.
    if (data) data->SetTileValues(list);
}

void TurnManager::SetAllTiles(const std::vector<QuestionCourse>& tileQuestionCourses) {
    const std::size_t n = std::min(tiles.size(), tileQuestionCourses.size());
    for (std::size_t i = 0; i < n; ++i) tiles[i]->Init(tileQuestionCourses[i]);
}

void TurnManager::GererateBonusTiles() {
    std::vector<int> candidates = AllIndexes(tiles.size());
    auto drawn = std::make_shared<std::vector<int>>(DataManager::GetIndexesWithIgnore(bonusTileAmount, candidates));
    SetBonusTiles(*drawn);
    if (DataManager* data = Data()) data->SetBonusTileValues(drawn);
}

void TurnManager::SetBonusTiles(const std::vector<int>& tileIndexes) {
    // Values are used up from a copy before it is refilled, so with 4, 5 and 6 each appears once
    // in the first three bonus tiles. bonusTileValues must not be empty, as an index is drawn from
    // it.
    std::vector<int> values = bonusTileValues;
    for (int index : tileIndexes) {
        if (values.empty()) values = bonusTileValues;
        Tile* tile = GetTile(index);
        if (!tile) continue;
        const auto k = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())));
        tile->AddBonus(values[k]);
        values.erase(values.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

void TurnManager::NewBonusTile(Tile& previousBonusTile) {
    previousBonusTile.RemoveBonus();
    DataManager* data = Data();
    if (!data) return;
    const auto stored = data->GetBonusTileIndexes();
    std::vector<int> old = stored ? *stored : std::vector<int>{};
    std::vector<int> candidates;
    // The stored list is not yet updated, so its tiles, normally including the one just cleared,
    // are left out of the draw.
    for (int i : AllIndexes(tiles.size()))
        if (std::find(old.begin(), old.end(), i) == old.end()) candidates.push_back(i);
    const std::vector<int> drawn = DataManager::GetIndexesWithIgnore(1, candidates);
    SetBonusTiles(drawn);
    const int landed = GetTileIndex(&previousBonusTile);
    // With bonuses on 3, 8 and 12, landing on 8 and drawing 5 stores 5, 3 and 12; the count stays
    // the same.
    auto next = std::make_shared<std::vector<int>>(drawn);
    for (int i : old)
        if (i != landed) next->push_back(i);
    data->SetBonusTileValues(next);
}

void TurnManager::GenerateQuestionTypes(const std::vector<PlayerPtr>& playersSelected) {
    auto schedule = std::make_shared<DataManager::QuestionTypeSchedule>();
    static constexpr QuestionType kOrder[3]{QuestionType::CANNONGAME, QuestionType::SQUIDGAME, QuestionType::FISHGAME};
    for (const PlayerPtr& player : playersSelected) {
        std::vector<int> rounds;
        for (int r = 1; r <= maxTurns; ++r) rounds.push_back(r);
        const std::vector<int> drawn = DataManager::GetIndexesWithIgnore(3, rounds);
        if (drawn.size() < 3) engine::Log::Error("There should be 3 minigames per player");
        std::vector<QuestionTypeTurn> turns;
        // Pairs by position: rounds 4, 1 and 7 would put the cannon game in round 4, the squid
        // game in round 1 and the fish game in round 7. With fewer than three rounds drawn, the
        // later games are left out.
        for (std::size_t i = 0; i < drawn.size() && i < 3; ++i) turns.push_back({kOrder[i], drawn[i]});
        (*schedule)[player] = std::move(turns);
    }
    if (DataManager* data = Data()) data->SetQuestionTypes(schedule);
}

// ---- pawns and players ----

void TurnManager::AddPawn(const Player& player) {
    DataManager* data = Data();
    const PlayerScorePtr record = data ? ScoreOf(*data, player.id) : nullptr;
    Tile* tile = record ? GetTile(record->currentTileIndex) : nullptr;
    if (!tile || !prefabPawn) {
        engine::Log::Error("TurnManager - AddPawn : no tile or pawn template for " + player.name);
        return;
    }
    tile->isOccupied = true;
    engine::GameObject& object = Instantiate(prefabPawn, playerContainer.get());
    if (playerContainer) object.transform().SetRotation(playerContainer->transform().rotation());
    object.transform().SetPosition(tile->transform().position());
    auto* pawn = object.GetComponent<Pawn>();
    if (!pawn) pawn = object.GetComponentInChildren<Pawn>(true);
    if (!pawn) return;
    pawn->turnManager = this;
    pawn->SetPlayer(player);
    pawns.push_back(pawn);
}

Pawn* TurnManager::FindPawn(int playerId) const {
    for (Pawn* pawn : pawns)
        if (pawn && pawn->playerID == playerId) return pawn;
    return nullptr;
}

void TurnManager::SetActivePlayer(const Player& player) {
    if (DataManager* data = Data()) data->SetActivePlayer(player);
    if (Pawn* pawn = FindPawn(player.id)) {
        pawn->SetActive();
        HighlightPawn(*pawn);
    }
}

void TurnManager::SetStartPlayer(const Player& player) {
    if (DataManager* data = Data()) data->SetStartPlayer(player);
}

void TurnManager::HighlightPawn(Pawn& pawn) {
    // With a board camera the flight replaces the marker; the marker is used only when there is no
    // camera.
    if (TouchCamera* camera = Camera()) {
        if (playerContainer) camera->MoveToPlayer(pawn.gameObject(), *playerContainer);
        return;
    }
    if (PionHighlight* marker = Highlight()) marker->Show(pawn.transform().position());
}

void TurnManager::RemoveHighlightPawn() {
    if (PionHighlight* marker = Highlight()) marker->Hide();
}

// ---- the turn cycle ----

void TurnManager::OnRadStopped(int result) {
    DataManager* data = Data();
    const PlayerPtr active = data ? data->GetActivePlayer() : nullptr;
    Pawn* pawn = active ? FindPawn(active->id) : nullptr;
    if (!pawn) return;
    pawn->GetSteps(result);
    if (pawn->canGetSteps && tileSelectors.empty()) {
        // A board on which no tile can be reached must not stop the game.
        const PlayerScorePtr record = ScoreOf(*data, active->id);
        engine::Log::Error("TurnManager - OnRadStopped : no tile can be reached with " + std::to_string(result) +
                           " steps from tile " + std::to_string(record ? record->currentTileIndex : -1) +
                           "; the turn passes");
        // A pass still waiting is dropped, so two of them cannot end a turn each.
        StopTask(passTurn_);
        passTurn_ = StartTask(PassTurnNextFrame());
    }
}

// The wheel hides right after reporting; the next turn's wheel must come after that.
engine::Task TurnManager::PassTurnNextFrame() {
    co_await engine::NextFrame{};
    EndTurn();
}

void TurnManager::EndTurn() {
    // An answer arriving after the end must not bring up another wheel.
    if (ended_) return;
    DataManager* data = Data();
    if (!data) return;
    const PlayerPtr next = data->GetNextPlayer();
    if (!next) return;
    SetActivePlayer(*next);
    const PlayerPtr start = data->GetStartPlayer();
    // A round is complete when play returns to the starter: if B starts and play goes B, C, A, B,
    // the count rises by one at the second B.
    if (start && start->id == next->id) ++data->currentTurn;
    // The last round is played in full: with maxTurns at 10, the game ends when the count reaches
    // 11.
    if (data->currentTurn > maxTurns) EndGame();
    else if (panelRad) panelRad->Show(*next);
    // The wheel is up and the last turn's question, popups and pictures are gone: a quiet moment.
    StopTask(giveBack_);
    giveBack_ = StartTask(engine::FreedMemory::GiveBackAfter(1.0f, "a new turn"));
}

void TurnManager::EndGame() {
    if (ended_) return;
    // Set before the booking, so a second call cannot book the game twice.
    ended_ = true;
    DataManager* data = Data();
    if (!data) return;
    // Empty until the first record is seen, so a top score of 0 or below still counts.
    std::optional<int> highest;
    for (const auto& s : data->playerScores)
        if (s && (!highest || s->score > *highest)) highest = s->score;
    // Taken once, so all players are booked with the same time.
    const DateTime now = DateTime::Now();
    for (const PlayerPtr& player : data->playersSelected) {
        const PlayerScorePtr record = ScoreOf(*data, player->id);
        if (!record) continue;
        GameBooking::BookFinishedGame(*player, *record, now);
        // Equal top scores all win: 12, 12 and 9 give a win to the first two.
        if (highest && record->score == *highest) ++player->numberOfTimesWon;
        // Comes after the win count has been raised, so the update includes it.
        data->UpdatePlayer(player);
        if (data->achievementManager) data->achievementManager->CheckAchievementsForPlayer(*player, *record);
    }
    data->UpdateStatistics();
    if (data->audioManager) data->audioManager->PlayEffectSound(victoryClip, 0.5f);
    if (panelEndGame) panelEndGame->SetEndGameScreen(data->playersSelected, data->playerScores);
    onGameEnded();
    data->EndGame();
}

// ---- tiles and selectors ----

Tile* TurnManager::GetTile(int index) const {
    // GetTileIndex gives -1 for an unknown tile, which comes out here as null.
    if (index < 0 || static_cast<std::size_t>(index) >= tiles.size()) return nullptr;
    return tiles[static_cast<std::size_t>(index)];
}

int TurnManager::GetTileIndex(const Tile* tile) const {
    const auto it = std::find(tiles.begin(), tiles.end(), tile);
    return it == tiles.end() ? -1 : static_cast<int>(it - tiles.begin());
}

void TurnManager::CreatePopup(Tile& tile) {
    if (!tileSelector) return;
    engine::GameObject& object = Instantiate(tileSelector, panelTileSelection.get());
    if (auto* selector = object.GetComponent<TileSelector>()) selector->Init(tile, *this);
    // Kept so that ClearPopups can destroy it and OnRadStopped can tell whether any tile was
    // offered.
    tileSelectors.emplace_back(&object);
}

void TurnManager::ClearPopups() {
    for (auto& selector : tileSelectors)
        if (selector) Destroy(selector.get());
    tileSelectors.clear();
}

void TurnManager::MoveCamera(QuestionType questionType) {
    TouchCamera* camera = Camera();
    if (!camera) return;
    engine::GameObject* target = nullptr;
    if (questionType == QuestionType::CANNONGAME) target = cannonTarget.get();
    else if (questionType == QuestionType::FISHGAME) target = fishTarget.get();
    else if (questionType == QuestionType::SQUIDGAME) target = squidTarget.get();
    if (target) camera->MoveToTransform(*target);
}
