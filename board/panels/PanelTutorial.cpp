/*
 * Runs the tutorial from the new-game event to the first wheel. OnNewGame opens the panel and
 * starts listening for the start player; once that is set, OnStartPlayerSet lists the players in
 * turn order with a staggered whoosh for each. The continue button closes the panel and hands the
 * start player to the wheel. Show and Hide keep the shown flag, the camera lock and the object's
 * active state in step.
 */
#include "board/panels/PanelTutorial.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "board/PanelRad.h"
#include "board/TouchCamera.h"
#include "board/panels/ImagePlayerOrder.h"
#include "core/TransformExtensions.h"
#include "state/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

DataManager* PanelTutorial::Data() {
    if (!dataManager_) dataManager_ = FindObjectOfType<DataManager>(true);
    return dataManager_.get();
}

void PanelTutorial::LockCamera(bool lock) {
    // Acts only on a change, so repeated Show or Hide calls pass the camera one lock and one
    // release. The Hide in Awake therefore doesn't touch the camera.
    if (lock == holdsLock_) return;
    holdsLock_ = lock;
    if (auto* camera = FindObjectOfType<TouchCamera>(true)) camera->LockCamera(lock);
}

void PanelTutorial::Awake() {
    if (DataManager* data = Data()) newGame_ = data->onNewGame.Subscribe([this] { OnNewGame(); });
    if (continueButton) click_ = continueButton->onClick.Subscribe([this] { OnContinueClick(); });
    Hide();
}

void PanelTutorial::OnDestroy() {
    // The subscriptions end with the game-state object too; a reset is harmless either way.
    newGame_.Reset();
    startPlayerSet_.Reset();
    click_.Reset();
    LockCamera(false);
}

void PanelTutorial::OnNewGame() {
    Show();
    if (DataManager* data = Data())
        startPlayerSet_ = data->onStartPlayerSet.Subscribe([this] { OnStartPlayerSet(); });
}

std::vector<PlayerPtr> PanelTutorial::TurnOrder(const std::vector<PlayerPtr>& selected, const PlayerPtr& start) {
    // Compares pointers, not player data. With A, B, C, D selected and C starting, the order is C,
    // D, then A, B. A start player who isn't in the list leaves the order as selected.
    const auto at = std::find(selected.begin(), selected.end(), start);
    if (at == selected.end()) return selected;
    std::vector<PlayerPtr> order(at, selected.end());
    order.insert(order.end(), selected.begin(), at);
    return order;
}

void PanelTutorial::OnStartPlayerSet() {
    DataManager* data = Data();
    if (!data || !panelPlayerOrder) return;
    // Clears the entries of an earlier draw first, or the new order would be added behind them.
    TransformExtensions::ClearChildren(panelPlayerOrder->transform());
    const auto order = TurnOrder(data->playersSelected, data->GetStartPlayer());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (!order[k] || !imagePlayerOrder) continue;
        engine::GameObject& entry = Instantiate(imagePlayerOrder, panelPlayerOrder.get());
        if (auto* item = entry.GetComponent<ImagePlayerOrder>())
            item->Init(order[k]->playerImage, order[k]->name, static_cast<int>(k) + 1);
        // Each entry's sound starts 0.2 s after the one before: the first at 0 s, the fourth at
        // 0.6 s.
        StartTask(PlaySoundDelayed(static_cast<float>(k) * kWhooshStep));
    }
    if (panelPlayerOrderAnimator) panelPlayerOrderAnimator->SetTrigger("Show");
}

engine::Task PanelTutorial::PlaySoundDelayed(float delay) {
    co_await engine::WaitForSeconds{delay};
    DataManager* data = Data();
    if (data && data->audioManager) data->audioManager->PlayEffectSoundOneShot(data->audioManager->whoosh(), 0.5f);
}

void PanelTutorial::OnContinueClick() {
    // A second press after closing does nothing, so the gong and the wheel aren't started twice.
    if (!shown_) return;
    Hide();
    DataManager* data = Data();
    if (data && data->audioManager) data->audioManager->PlayEffectSoundOneShot(gong, 0.3f);
    if (data && panelRad)
        if (const PlayerPtr start = data->GetStartPlayer()) panelRad->Show(*start);
}

void PanelTutorial::Show() {
    shown_ = true;
    LockCamera(true);
    gameObject().SetActive(true);
}

void PanelTutorial::Hide() {
    shown_ = false;
    LockCamera(false);
    gameObject().SetActive(false);
}
