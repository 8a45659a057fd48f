/*
 * Drives the start screen from the wait for the database to the main menu. Awake subscribes to the
 * load event before Start launches the waiting task, so a load that ends early is still heard. The
 * task takes a finished preload or asks for a load, and the outcome is handled in
 * OnPlayersFullyLoadedDone: start-up problems are told first, then stored players go to the main
 * menu, otherwise the screen is revealed. loadHandled_ keeps the task from loading again, leaving_
 * prevents a second scene change and revealed_ a second fade.
 */
#include "shell/CanvasStart.h"

#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "core/Translation.h"
#include "shell/StartUpPreload.h"
#include "state/DataManager.h"
#include "store/DBManager.h"
#include "widgets/PanelHelp.h"
#include "widgets/PanelMessage.h"

// Looks the manager up on first use and again whenever the reference is empty, so callers must
// still expect null.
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
    // Both raw pointers are used again after the wait below, so the manager and its store have to
    // outlive this task.
    DataManager* data = Manager();
    DBManager* db = data ? data->dbManager.get() : nullptr;
    if (!db) {
        engine::Log::Error("CATCH : CanvasStart - Start : no game-state manager; the start screen is shown");
        Reveal();
        co_return;
    }
    // The database set-up counts as a running job until the file is ready.
    co_await engine::WaitUntil{[db] { return db->threadCounter.load() <= 0; }};
    // The launch's first load may have arrived while this screen waited, or before it existed.
    if (loadHandled_) co_return;
    // Taking the preload spares a second load: the players are already there, so the handler is
    // called directly instead of through the event.
    if (auto* preload = data->GetComponent<StartUpPreload>(); preload && preload->Take()) {
        OnPlayersFullyLoadedDone();
        co_return;
    }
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
    // A load that ends after the scene change was requested must not open messages or change the
    // scene again.
    if (leaving_ || !data) return;
    loadHandled_ = true;
    // A preload that finished while this screen listened is used up here, not kept for a later visit.
    if (auto* preload = data->GetComponent<StartUpPreload>()) preload->Take();
    if (TellStartProblems()) return;
    // When the menu cannot be opened this falls through to Reveal, so the family is not left
    // behind the cover.
    if (!data->playersAll.empty() && OpenMainMenu(true)) return;
    Reveal();
}

bool CanvasStart::TellStartProblems() {
    DataManager* data = Manager();
    // Without a message panel nothing is marked as told, so the problems stay pending.
    if (!data || !panelMessage) return false;
    const Translation& text = data->translation;
    // The told flag lives on the manager, not on this screen, so a later visit to the start screen
    // does not repeat the message.
    if (const std::string kept = data->DatabaseKeptAside(); !kept.empty() && !data->databaseReplacedTold) {
        data->databaseReplacedTold = true;
        engine::Log::Info("CanvasStart: the family is told that its unusable database was kept aside as " + kept);
        toTell_.emplace_back(text.GetParameterValue("scene_start_database_replaced_title"),
                             text.GetParameterValue("scene_start_database_replaced"));
    }
    if (const std::string problem = engine::Application::StartProblem(); !problem.empty()) {
        // Cleared as soon as it is queued, which makes this message appear once.
        engine::Application::SetStartProblem("");
        engine::Log::Info("CanvasStart: the family is told about a problem found at start-up");
        toTell_.emplace_back(text.GetParameterValue("scene_start_problem_title"), problem);
    }
    if (toTell_.empty()) return false;
    Reveal();
    TellNext();
    return true;
}

void CanvasStart::TellNext() {
    DataManager* data = Manager();
    if (!data || !panelMessage) return;
    if (toTell_.empty()) {
        // Stored players still go on to the main menu, after the family read it all.
        if (!data->playersAll.empty()) OpenMainMenu(true);
        return;
    }
    // The entry leaves the list before the panel shows, because the OK callback runs TellNext
    // again and must find the next one. With two problems, the first OK shows the second message
    // and the second OK finds the list empty.
    auto [title, message] = std::move(toTell_.front());
    toTell_.erase(toTell_.begin());
    panelMessage->Show(title, message, data->translation.GetParameterValue("button_ok"), [this] { TellNext(); });
}

void CanvasStart::OnButtonInfo() {
    if (panelHelp) panelHelp->Show();
}

bool CanvasStart::OnButtonStart() { return OpenMainMenu(false); }

bool CanvasStart::OpenMainMenu(bool freshLoad) {
    // Already on the way counts as success, so a repeated click neither loads twice nor reveals
    // the screen.
    if (leaving_) return true;
    if (!engine::SceneManager::HasScene(SceneNames::MAINMENU)) {
        engine::Log::Error("CanvasStart: there is no \"MainMenu\" scene in this build; the start screen stays");
        Reveal();
        return false;
    }
    DataManager* data = Manager();
    if (!data) return false;
    // Set only after the scene and the manager are known to exist; set earlier, a failed attempt
    // would block every later click.
    leaving_ = true;
    data->playersFreshForMainMenu = freshLoad;
    data->LoadScene(SceneNames::MAINMENU);
    return true;
}

void CanvasStart::Reveal() {
    if (revealed_) return;
    revealed_ = true;
    if (imageBlackAnimator) imageBlackAnimator->SetTrigger("Hide");
}
