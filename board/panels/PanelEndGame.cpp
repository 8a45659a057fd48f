/*
 * Ranks the scores of a finished game, shows them as rows and lets the players switch between
 * ranking and board before they leave for the menu. SetEndGameScreen fills the list and takes the
 * camera lock, ShowBoard trades that lock against the view of the board, and SetShown makes each
 * change of visibility. Two flags carry the state: shown_ tells whether the ranking is up, and
 * holdsLock_ whether this panel still owes the camera an unlock.
 */
#include "board/panels/PanelEndGame.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/core/FreedMemory.h"
#include "engine/render/Renderer.h"
#include "board/TouchCamera.h"
#include "board/panels/PanelPause.h"
#include "board/panels/PanelEndGamePlayer.h"
#include "core/SceneNames.h"
#include "core/TransformExtensions.h"
#include "state/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

void PanelEndGame::Awake() {
    if (buttonContinue) subscriptions_.push_back(buttonContinue->onClick.Subscribe([this] { OnContinueClick(); }));
    if (buttonBoard) subscriptions_.push_back(buttonBoard->onClick.Subscribe([this] { ShowBoard(true); }));
    if (buttonRanking) subscriptions_.push_back(buttonRanking->onClick.Subscribe([this] { ShowBoard(false); }));
    // Stays away until the board is being looked at, as it would otherwise offer a ranking that
    // doesn't exist yet.
    if (buttonRanking) buttonRanking->gameObject().SetActive(false);
    SetShown(false);
}

void PanelEndGame::OnDestroy() {
    subscriptions_.clear();
    // Gives back only a lock taken here; an unconditional unlock could undo one held by somebody
    // else.
    if (holdsLock_)
        if (auto* camera = FindObjectOfType<TouchCamera>(true)) camera->LockCamera(false);
    holdsLock_ = false;
}

// Equal scores share a place and the next lower score skips ahead: 30, 20, 20, 10 gives 1, 2, 2,
// 4. Only neighbours are compared, so the input must be sorted.
std::vector<int> PanelEndGame::Places(const std::vector<int>& sortedScores) {
    std::vector<int> places(sortedScores.size());
    for (std::size_t i = 0; i < sortedScores.size(); ++i)
        places[i] = i > 0 && sortedScores[i] == sortedScores[i - 1] ? places[i - 1] : static_cast<int>(i) + 1;
    return places;
}

void PanelEndGame::SetEndGameScreen(const std::vector<PlayerPtr>& players,
                                    const std::vector<std::shared_ptr<PlayerScore>>& playerScores) {
    // A second call finds the flag set and doesn't lock again, so one unlock remains enough.
    if (!holdsLock_)
        if (auto* camera = FindObjectOfType<TouchCamera>(true)) {
            camera->LockCamera(true);
            holdsLock_ = true;
        }
    // Rows of an earlier ranking go first, or a repeated call would list players twice.
    if (transformPlayerList) TransformExtensions::ClearChildren(transformPlayerList->transform());
    if (auto* pause = FindObjectOfType<PanelPause>()) pause->SetOffered(false);

    // Highest first; equal scores keep the selection order.
    std::vector<std::shared_ptr<PlayerScore>> sorted;
    for (const auto& s : playerScores)
        if (s) sorted.push_back(s);
    // The comparison must stay strict: with >= equal scores would break the ordering rule
    // std::stable_sort relies on.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->score > b->score; });
    std::vector<int> scores;
    for (const auto& s : sorted) scores.push_back(s->score);
    const std::vector<int> places = Places(scores);

    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const auto player = std::find_if(players.begin(), players.end(),
                                         [&](const PlayerPtr& p) { return p && p->id == sorted[i]->playerID; });
        // A score without a player is logged and left out, but it has already taken its place, so
        // the places shown can have a gap.
        if (player == players.end()) {
            engine::Log::Error("CATCH : PanelEndGame - SetEndGameScreen : no player " +
                               std::to_string(sorted[i]->playerID));
            continue;
        }
        if (!prefabEndGamePlayer || !transformPlayerList) continue;
        engine::GameObject& row = Instantiate(prefabEndGamePlayer, transformPlayerList.get());
        if (auto* entry = row.GetComponent<PanelEndGamePlayer>()) entry->SetPlayer(**player, sorted[i]->score, places[i]);
    }
    SetShown(true);
    // Once the ranking has come in, the game's questions, popups and panels are all gone.
    StopTask(giveBack_);
    // The old task was stopped just before, so a repeated call leaves a single cleanup pending.
    giveBack_ = StartTask(LetTheGameGo());
}

engine::Task PanelEndGame::LetTheGameGo() {
    // Counts real time, so a paused or slowed game clock doesn't hold it up. The wait is longer
    // than the 1.0 used below, so pictures last drawn before the ranking opened qualify for
    // release.
    co_await engine::WaitForSecondsRealtime{1.5f};
    // The pictures of the last turns (question panel, wheel, popups) wait
    // for no later draw: what the settled end screen shows stays.
    if (auto* renderer = engine::Engine::GetRenderer()) renderer->ReleaseNotDrawnFor(1.0);
    engine::FreedMemory::GiveBackLogged("the end screen");
}

void PanelEndGame::OnContinueClick() {
    // Accepts the click while the ranking is up or while its button shows over the board; before
    // the game has ended neither holds and nothing happens.
    if (!shown_ && !(buttonRanking && buttonRanking->gameObject().activeSelf())) return;
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    // The menu of the board game; the main menu while that scene is not there.
    const char* scene = engine::SceneManager::HasScene(SceneNames::MENU) ? SceneNames::MENU : SceneNames::MAINMENU;
    if (dataManager_) dataManager_->LoadScene(scene);
}

void PanelEndGame::ShowBoard(bool board) {
    // The board can only be called up from a visible ranking, so an early call can't bring out the
    // ranking button.
    if (board && !shown_) return;
    SetShown(!board);
    if (buttonRanking) buttonRanking->gameObject().SetActive(board);
    // The board may be moved around while the ranking is away.
    if (auto* camera = FindObjectOfType<TouchCamera>(true)) {
        // Lock and flag change together, and only when they differ from what is wanted, so
        // repeated calls in one direction have no further effect.
        if (board && holdsLock_) {
            camera->LockCamera(false);
            holdsLock_ = false;
        } else if (!board && !holdsLock_) {
            camera->LockCamera(true);
            holdsLock_ = true;
        }
    }
}

// Changes the flag, the input and the animators but leaves the object active, so the rows survive
// a look at the board.
void PanelEndGame::SetShown(bool shown) {
    shown_ = shown;
    // Hidden, nothing on it can be pressed.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->SetInteractable(shown);
    if (animator) animator->SetBool("Show", shown);
    if (cardAnimator) cardAnimator->SetBool("Show", shown);
}

std::vector<PanelEndGamePlayer*> PanelEndGame::Rows() const {
    std::vector<PanelEndGamePlayer*> rows;
    if (!transformPlayerList) return rows;
    // Cleared rows may still be among the children while their destruction is pending; skipping
    // them keeps an old ranking out of the result.
    for (const auto& child : transformPlayerList->children())
        if (!child->IsDestroyRequested())
            if (auto* row = child->GetComponent<PanelEndGamePlayer>()) rows.push_back(row);
    return rows;
}
