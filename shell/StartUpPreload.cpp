#include "shell/StartUpPreload.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Resources.h"
#include "menus/MainMenuScene.h"
#include "state/DataManager.h"
#include "store/DBManager.h"

void StartUpPreload::Begin(engine::GameObject& managers, bool warmPictures) {
    if (managers.GetComponent<StartUpPreload>()) return;
    auto& preload = managers.AddComponent<StartUpPreload>();
    preload.warmPictures_ = warmPictures;
    preload.Arm();
}

void StartUpPreload::Warm(const std::vector<engine::SpritePtr>& sprites) {
    // One job a picture: the database's jobs are not held up behind a batch.
    for (const auto& sprite : sprites)
        if (sprite && !sprite->HasPixels()) engine::ThreadPool::Shared().Post([sprite] { sprite->Decode(); });
}

void StartUpPreload::Arm() {
    auto* db = GetComponent<DBManager>();
    auto* data = GetComponent<DataManager>();
    // A set-up under way is this launch's first (begun before the window opened); one done is not.
    const auto setup = db ? db->setupState : DBManager::SetupState::Done;
    if (!data || (setup != DBManager::SetupState::NotStarted && setup != DBManager::SetupState::Running)) return;
    state_ = State::WaitingForSetup;
    setupDone_ = db->OnSetupDone.Subscribe([this] { StartLoad(); });
    setupFailed_ = db->OnSetupFailed.Subscribe([this](const std::string&) {
        // Nothing to load from; the start screen says what it says without players.
        state_ = State::Idle;
        setupDone_.Reset();
        setupFailed_.Reset();
    });
    if (setup == DBManager::SetupState::NotStarted) db->Setup();
    if (warmPictures_) WarmMenuPictures();
}

void StartUpPreload::WarmMenuPictures() {
    static bool warmed = false;  // main thread only
    if (std::exchange(warmed, true)) return;
    std::vector<engine::SpritePtr> pictures;
    for (const auto& name : MainMenuPictureNames()) pictures.push_back(engine::Resources::LoadSprite(name));
    Warm(pictures);
}

void StartUpPreload::StartLoad() {
    setupDone_.Reset();
    setupFailed_.Reset();
    auto* data = GetComponent<DataManager>();
    if (!data || state_ != State::WaitingForSetup) return;
    state_ = State::Loading;
    loaded_ = data->OnPlayersFullyLoadedDone.Subscribe([this] {
        if (state_ == State::Loading) state_ = State::Done;
        loaded_.Reset();
    });
    if (warmPictures_)
        // After the hub's own listener, which gives each player its avatar.
        playersRead_ = GetComponent<DBManager>()->OnPlayersLoaded.Subscribe([this](const std::vector<PlayerPtr>& players) {
            std::vector<engine::SpritePtr> avatars;
            for (const auto& player : players)
                if (player && player->playerImage) avatars.push_back(player->playerImage);
            Warm(avatars);
            playersRead_.Reset();
        });
    engine::Log::Info("StartUpPreload : loading the players while start-up goes on");
    data->LoadData();
}

bool StartUpPreload::Take() {
    const bool done = state_ == State::Done;
    // Used up either way: a load still under way is the taker's now (it hears
    // the completion itself), never one to hand to a later visit.
    if (state_ != State::Idle) state_ = State::Taken;
    return done;
}

void StartUpPreload::OnDestroy() {
    setupDone_.Reset();
    setupFailed_.Reset();
    loaded_.Reset();
    playersRead_.Reset();
}
