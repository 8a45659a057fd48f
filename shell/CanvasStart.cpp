#include "shell/CanvasStart.h"

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "state/DataManager.h"
#include "store/DBManager.h"
#include "widgets/PanelHelp.h"

DataManager* CanvasStart::Manager() {
    if (!dataManager_) dataManager_ = engine::Object::FindObjectOfType<DataManager>();
    return dataManager_.get();
}

void CanvasStart::Awake() {
    if (DataManager* data = Manager())
        loaded_ = data->OnPlayersFullyLoadedDone.Subscribe([this] { OnPlayersFullyLoadedDone(); });
}

void CanvasStart::Start() {
    if (panelHelp) panelHelp->Hide();
    if (buttonInfo) info_ = buttonInfo->onClick.Subscribe([this] { OnButtonInfo(); });
    if (buttonStart) start_ = buttonStart->onClick.Subscribe([this] { OnButtonStart(); });
    StartTask(LoadWhenIdle());
}

void CanvasStart::OnDestroy() {
    loaded_.Reset();
    info_.Reset();
    start_.Reset();
}

engine::Task CanvasStart::LoadWhenIdle() {
    DataManager* data = Manager();
    DBManager* db = data ? data->dbManager.get() : nullptr;
    if (!db) {
        engine::Log::Error("CATCH : CanvasStart - Start : no game-state manager; the start screen is shown");
        Reveal();
        co_return;
    }
    // The database set-up counts as a running job until the file is ready.
    co_await engine::WaitUntil{[db] { return db->threadCounter.load() <= 0; }};
    if (db->setupState == DBManager::SetupState::Failed) {
        // No player can load from a database that is not there; the screen must not wait for ever.
        engine::Log::Error("CanvasStart: the database could not be prepared (" + db->setupError +
                           "); the start screen is shown without players");
        Reveal();
        co_return;
    }
    data->LoadData();
}

void CanvasStart::OnPlayersFullyLoadedDone() {
    DataManager* data = Manager();
    if (leaving_ || !data) return;
    if (!data->playersAll.empty() && OnButtonStart()) return;
    Reveal();
}

void CanvasStart::OnButtonInfo() {
    if (panelHelp) panelHelp->Show();
}

bool CanvasStart::OnButtonStart() {
    if (leaving_) return true;
    if (!engine::SceneManager::HasScene(SceneNames::MAINMENU)) {
        engine::Log::Error("CanvasStart: there is no \"MainMenu\" scene in this build; the start screen stays");
        Reveal();
        return false;
    }
    DataManager* data = Manager();
    if (!data) return false;
    leaving_ = true;
    data->LoadScene(SceneNames::MAINMENU);
    return true;
}

void CanvasStart::Reveal() {
    if (revealed_) return;
    revealed_ = true;
    if (imageBlackAnimator) imageBlackAnimator->SetTrigger("Hide");
}
