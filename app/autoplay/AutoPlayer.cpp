/*
 * Takes the game from start-up through adding players, playing and reporting to the quit, with a
 * phase machine driven from Update. Each update either plays the front entry of a queue of timed
 * input steps or, when that queue is empty, calls Decide, which looks at the scene and queues the
 * next tap or drag. The phase methods therefore return at once and are asked again until what they
 * wait for is there. Beside this, Update compares a fingerprint of the visible game with the last
 * one, and Stuck ends the run when it stays the same too long.
 */
#include "app/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <utility>

#include <nlohmann/json.hpp>

#include "board/PanelRad.h"
#include "board/Pawn.h"
#include "board/TurnManager.h"
#include "core/GameMode.h"
#include "core/SceneNames.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menus/PanelHeader.h"
#include "shell/CanvasStart.h"
#include "state/DataManager.h"
#include "store/DBManager.h"
#include "board/panels/PanelEndGame.h"
#include "board/panels/PanelQuestion.h"
#include "board/panels/PanelTutorial.h"

int AutoPlayer::exitCode = 0;
std::string AutoPlayer::pendingShot_;

// Handing the path out also clears it, so one request gives one picture. Until it is taken Shot
// keeps answering true and the bot holds still.
std::string AutoPlayer::TakePendingShot() { return std::exchange(pendingShot_, {}); }

// Meant to be polled: the first call for a moment stores the time and later calls compare with it.
// Asked for 3 seconds from 10.0 on, it turns true at 13.0. If the bot stops asking and comes back
// at 18.5, the stored time is more than 3 + 5 seconds old and the wait begins anew.
bool AutoPlayer::Settled(const std::string& moment, float seconds) {
    const float now = engine::Time::realtimeSinceStartup();
    auto [it, fresh] = settled_.try_emplace(moment, now);
    if (fresh || now - it->second > seconds + 5.0f) it->second = now;  // a new occurrence
    if (now - it->second < seconds) return false;
    // Forgetting the moment makes the next call wait the full time again, which spaces out
    // repeated taps on a button that did not react.
    settled_.erase(it);
    return true;
}

// Returns true while the caller should do nothing. With settle 0.6 and a first call at 20.0 it
// holds until 20.6, then sets the path and holds on until that has been taken; after that the
// answer for this moment is false. The first test covers a request for another moment too, so one
// never overwrites the other.
bool AutoPlayer::Shot(const std::string& moment, float settle) {
    if (!pendingShot_.empty()) return true;
    if (options.shotsDir.empty() || shotsTaken_[moment]) return false;
    const auto seen = shotsSeen_.try_emplace(moment, engine::Time::realtimeSinceStartup()).first->second;
    if (engine::Time::realtimeSinceStartup() - seen < settle) return true;
    shotsTaken_[moment] = true;
    pendingShot_ = options.shotsDir + "/" + moment + ".png";
    return true;
}

namespace {
float Now() { return engine::Time::realtimeSinceStartup(); }

// `at` in screen pixels; input events carry window pixels (a letterboxed screen sits inside the window).
engine::InputEvent Pointer(engine::InputEvent::Type type, glm::vec2 at) {
    const glm::vec2 window = engine::Screen::ToWindow(at);
    engine::InputEvent e;
    e.type = type;
    e.x = window.x;
    e.y = window.y;
    e.key = 0;
    return e;
}

glm::vec2 CentreOf(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        const auto r = rect->ScreenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    return {0, 0};
}
} // namespace

AutoPlayer& AutoPlayer::Create(const AutoPlayOptions& options) {
    engine::GameObject& object = engine::GameObject::Create("AutoPlayer");
    engine::Object::DontDestroyOnLoad(object);
    auto& bot = object.AddComponent<AutoPlayer>();
    bot.options = options;
    return bot;
}

// Looked up on first use and kept; while none is found the search is repeated on each call and the
// result is null.
DataManager* AutoPlayer::Data() {
    if (!data_) data_ = FindObjectOfType<DataManager>(true);
    return data_.get();
}

void AutoPlayer::Start() {
    // A given seed repeats the same series of draws, and the xor maps different seeds to different
    // start values.
    if (options.seed) rng_.seed(*options.seed ^ 0x9e3779b97f4a7c15ULL);
    else rng_.seed(std::random_device{}());
    lastProgress_ = Now();
    StartTask(WatchFrames());
    // Nothing is made or started for a game on the printed board without a camera.
    if (IsAR()) CameraReady();
}

// Only notes what the bot waits for, for the trace and for the report of Stuck; it does not
// restart the 120 second clock. The environment variable is read once, and a line is traced only
// when the text changes, so a call on every frame does not flood stderr.
void AutoPlayer::Progress(const std::string& waitingFor) {
    static const bool trace = std::getenv("VERAPOLO_BOT_TRACE") != nullptr;
    if (trace && waitingFor != waiting_)
        std::cerr << "bot " << engine::Time::frameCount() << " " << Now() << ": " << waitingFor << "\n";
    waiting_ = waitingFor;
}

void AutoPlayer::Stuck() {
    nlohmann::ordered_json line;
    line["stuck"] = true;
    line["scene"] = engine::SceneManager::ActiveSceneName();
    line["waiting"] = waiting_;
    std::cout << line.dump() << std::endl;
    engine::Log::Error("AutoPlayer : no progress for 120 s in " + engine::SceneManager::ActiveSceneName() +
                       ", waiting for " + waiting_);
    exitCode = 3;
    // Update returns at once in this phase, so the report is printed a single time even if frames
    // still run before the engine stops.
    phase_ = Phase::Done;
    engine::Engine::Quit();
}

// ---- input ----

void AutoPlayer::Click(glm::vec2 at, int waitBefore) {
    // A step with waitFrames n goes out on the (n + 1)th update, so a click with a wait of 6 takes
    // 7 + 2 + 3 + 4 = 16 updates. The empty last step holds Decide back, giving the game time to
    // react before the bot looks again.
    steps_.push_back({waitBefore, {Pointer(engine::InputEvent::Type::PointerMove, at)}});
    steps_.push_back({1, {Pointer(engine::InputEvent::Type::PointerDown, at)}});
    steps_.push_back({2, {Pointer(engine::InputEvent::Type::PointerUp, at)}});
    steps_.push_back({3, {}});
}

// The centre is read when the click is queued; an object that moves during the wait is tapped
// where it was.
void AutoPlayer::Click(engine::GameObject& object, int waitBefore) { Click(CentreOf(object), waitBefore); }

// The last move has t = 1 and so ends exactly at the point of release. From x 0 to 120 in 12 steps
// the pointer moves by 10 every second update, and the whole drag takes 9 + 2 + 24 + 2 + 5 = 42
// updates.
void AutoPlayer::Drag(glm::vec2 from, glm::vec2 to, int stepsCount) {
    steps_.push_back({8, {Pointer(engine::InputEvent::Type::PointerMove, from)}});
    steps_.push_back({1, {Pointer(engine::InputEvent::Type::PointerDown, from)}});
    for (int i = 1; i <= stepsCount; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(stepsCount);
        steps_.push_back({1, {Pointer(engine::InputEvent::Type::PointerMove, from + (to - from) * t)}});
    }
    steps_.push_back({1, {Pointer(engine::InputEvent::Type::PointerUp, to)}});
    steps_.push_back({4, {}});
}

// The release follows two updates after the press, so several calls in a row make separate
// presses, not one held key.
void AutoPlayer::Key(int keyCode, int waitBefore) {
    engine::InputEvent down;
    down.type = engine::InputEvent::Type::KeyDown;
    down.key = keyCode;
    engine::InputEvent up = down;
    up.type = engine::InputEvent::Type::KeyUp;
    steps_.push_back({waitBefore, {down}});
    steps_.push_back({1, {up}});
}

void AutoPlayer::Type(const std::string& text) {
    engine::InputEvent e;
    e.type = engine::InputEvent::Type::Text;
    e.text = text;
    steps_.push_back({3, {e}});
}

engine::GameObject* AutoPlayer::FindActive(const std::string& path) const {
    engine::GameObject* object = engine::GameObject::FindByPath(path);
    return object && object->activeInHierarchy() ? object : nullptr;
}

// An object without a Selectable counts as clickable when it is active. Null is accepted and gives
// false, so the result of a lookup can be passed in directly.
bool AutoPlayer::Clickable(engine::GameObject* object) const {
    if (!object || !object->activeInHierarchy()) return false;
    if (auto* selectable = object->GetComponent<engine::Selectable>(); selectable && !selectable->IsInteractable())
        return false;
    return true;
}

// ---- the game ----

void AutoPlayer::Update() {
    if (phase_ == Phase::Done) return;
    // The bot looks at the game every frame, also while the screen stands still.
    engine::Engine::RequestFrame();
    // While steps are left Decide is not called, so a new decision is made on the state after the
    // whole gesture, not in the middle of one.
    if (!steps_.empty()) {
        Step& step = steps_.front();
        if (step.waitFrames > 0) {
            --step.waitFrames;
        } else {
            for (const auto& e : step.events) engine::Input::Push(e);
            steps_.pop_front();
        }
    } else {
        Decide();
    }
    if (phase_ == Phase::Playing) CountTurns();
    // Progress is what the game shows changing, not the bot's own taps.
    if (const std::string now = Fingerprint(); now != fingerprint_) {
        fingerprint_ = now;
        lastProgress_ = Now();
    }
    // Decide may have ended the run in this same frame; the phase test then keeps Stuck from
    // replacing its exit code.
    if (phase_ != Phase::Done && Now() - lastProgress_ > kStuckSeconds) Stuck();
}

// Every turn starts with the wheel coming in for the active player.
void AutoPlayer::CountTurns() {
    // Counts the change from hidden to shown, not the frames: a wheel on screen for 200 frames
    // adds one turn. StartGame resets wheelShown_ so that a new game's first wheel counts too.
    auto* rad = FindObjectOfType<PanelRad>();
    const bool shown = rad && rad->isShown;
    if (shown && !wheelShown_)
        if (DataManager* data = Data())
            if (const PlayerPtr active = data->GetActivePlayer()) ++tallies_[active->id].turns;
    wheelShown_ = shown;
}

// Two equal strings mean that nothing moved. Only values that change with play belong here; a
// clock or frame count would differ on each update and Stuck could not fire any more. A wheel that
// starts to turn goes from wheel to spin, a pawn that stops from m to s.
std::string AutoPlayer::Fingerprint() {
    DataManager* data = Data();
    std::string f = std::to_string(static_cast<int>(phase_)) + "|" + engine::SceneManager::ActiveSceneName() + "|" +
                    std::to_string(pendingReloads_);
    if (data) {
        f += "|" + std::to_string(data->playersAll.size()) + "|" + std::to_string(data->currentTurn);
        if (const PlayerPtr active = data->GetActivePlayer()) f += "|" + std::to_string(active->id);
        for (const auto& s : data->playerScores)
            if (s) f += "|" + std::to_string(s->score) + "/" + std::to_string(s->currentTileIndex) + "/" +
                        std::to_string(s->questionsAnswered);
        if (data->dbManager) f += "|" + std::to_string(static_cast<int>(data->dbManager->setupState));
    }
    if (turns_) {
        f += "|" + std::to_string(turns_->tileSelectors.size());
        for (Pawn* p : turns_->pawns) f += p && p->IsMoving() ? "m" : "s";
    }
    if (auto* rad = FindObjectOfType<PanelRad>()) f += rad->isShown ? (rad->rotateRad ? "|spin" : "|wheel") : "|-";
    if (auto* q = FindObjectOfType<PanelQuestion>()) f += q->IsShown() ? (q->IsAnswered() ? "|answered" : "|asked") : "|-";
    if (FindObjectOfType<PanelTutorial>()) f += "|tutorial";
    f += MinigameFingerprint();
    if (IsAR()) f += "|ar" + std::to_string(ar_.found) + "/" + std::to_string(ar_.lost);
    return f;
}

void AutoPlayer::Decide() {
    DataManager* data = Data();
    // Every finished load of the players, whoever asked for it.
    if (data && !loads_) {
        loads_ = data->OnPlayersFullyLoadedDone.Subscribe([this] {
            ++loadsDone_;
            // Loads that the bot did not ask for end here too, so the count must not drop below
            // zero.
            if (pendingReloads_ > 0) --pendingReloads_;
        });
        sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe([this](const std::string& scene) {
            // Remembers how many loads were done on arrival: with 1 done, ToMenu waits for the
            // second.
            if (scene == SceneNames::MAINMENU) menuArrival_ = loadsDone_;
        });
    }
    auto* db = data ? data->dbManager.get() : nullptr;
    switch (phase_) {
        case Phase::StartUp: {
            Progress("the database to be set up");
            if (!data || !db || db->setupState != DBManager::SetupState::Done) return;
            if (engine::SceneManager::ActiveSceneName() == SceneNames::BIGBANG || engine::SceneManager::IsLoadPending())
                return;
            if (engine::SceneManager::HasScene(SceneNames::MAINMENU)) {
                phase_ = Phase::ToMenu;
                return;
            }
            // A build without menus: the bot loads the players itself once start-up has settled.
            if (!StartUpSettled()) return;
            Progress("the players to be loaded");
            // Set before the call, so a load that finishes inside it is still counted off; set
            // after it, the bot would wait for a load already over.
            pendingReloads_ = 1;
            data->LoadData();
            phase_ = Phase::LoadingPlayers;
            return;
        }
        case Phase::ToMenu: {
            const std::string& scene = engine::SceneManager::ActiveSceneName();
            if (scene == SceneNames::MAINMENU && !engine::SceneManager::IsLoadPending()) {
                // The main menu loads the players on every visit; their list is whole once that load is done.
                Progress("the main menu to load the players");
                if (loadsDone_ > menuArrival_ && db->threadCounter.load() <= 0) phase_ = Phase::AddingPlayers;
                return;
            }
            Progress("the main menu after start-up (now in " + scene + ")");
            // A new family's start screen waits for its start button, as a child would tap it.
            if (scene == SceneNames::LOGIN)
                if (auto* start = FindObjectOfType<CanvasStart>(); start && start->IsRevealed() && start->buttonStart &&
                                                                   Clickable(&start->buttonStart->gameObject()) &&
                                                                   Settled("start button", 1.0f))
                    Click(start->buttonStart->gameObject(), 5);
            return;
        }
        case Phase::LoadingPlayers:
        case Phase::AddingPlayers: {
            // At most one player is added per pass. With one of two names missing, the first pass
            // adds it and returns, the finished reload brings pendingReloads_ back to 0, and the
            // next pass finds both and goes on to Starting.
            if (pendingReloads_ > 0) return;
            for (const auto& wanted : options.players) {
                const bool known = std::any_of(data->playersAll.begin(), data->playersAll.end(), [&](const PlayerPtr& p) {
                    return p && p->name == wanted.name && p->playerGrade == wanted.grade;
                });
                if (known) continue;
                auto player = std::make_shared<Player>();
                player->name = wanted.name;
                player->playerGrade = wanted.grade;
                player->avatarId = std::uniform_int_distribution<int>(1, 20)(rng_);
                player->playerImage = data->GetPlayerAvatar(player->avatarId, wanted.grade);
                engine::Log::Info("AutoPlayer : adding player " + wanted.name);
                Progress("player " + wanted.name + " to be added");
                pendingReloads_ = 1;
                data->AddPlayer(player);
                phase_ = Phase::AddingPlayers;
                return;
            }
            phase_ = Phase::Starting;
            return;
        }
        case Phase::Starting: StartGame(); return;
        case Phase::Playing:
            // A minigame plays the same in a board game and in a practice run.
            if (InMinigameScene()) {
                backFromMinigame_ = true;
                PlayMinigame();
                return;
            }
            if (Practice()) PlayPractice();
            else PlayTurn();
            return;
        case Phase::Reporting:
            if (Now() - endedAt_ < 2.0f) return;
            // Each run's end screen has its own shot: later runs show the medals they earned.
            if (Shot(Practice() ? "end-" + std::to_string(game_) : std::string("end"), 0.0f)) return;
            if (Practice()) ReportPractice();
            else Report();
            return;
        case Phase::BackToMenu: BackToMenu(); return;
        case Phase::Done: return;
    }
}

// With a clickable back button the wait is done twice: 8 seconds on the board game's menu, then 8
// on the main menu, where no header is looked up and the run ends. Without such a button it ends
// in the menu it is in.
void AutoPlayer::BackToMenu() {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (engine::SceneManager::IsLoadPending()) return;
    if (scene == SceneNames::MENU || scene == SceneNames::MAINMENU) {
        Progress("the " + scene + " to stand still after the last game");
        if (!Settled(scene + " after the last game", kMenuStillSeconds) || !steps_.empty()) return;
        // From the board game's menu on to the main menu, through its header's back button as a child goes.
        auto* header = scene == SceneNames::MENU ? FindObjectOfType<PanelHeader>() : nullptr;
        engine::GameObject* back = header && header->buttonBack ? &header->buttonBack->gameObject() : nullptr;
        if (back && Clickable(back)) {
            Click(*back, 5);
            return;
        }
        engine::Log::Info("AutoPlayer : back in " + scene + " after the last game");
        exitCode = 0;
        phase_ = Phase::Done;
        engine::Engine::Quit();
        return;
    }
    // A moment on the end screen first, as a child reads it; then its continue, again if it went unheard.
    Progress("the end screen's continue to the menu");
    if (Now() - endedAt_ < 2.0f || !steps_.empty()) return;
    auto* end = FindObjectOfType<PanelEndGame>();
    engine::GameObject* button = end && end->buttonContinue ? &end->buttonContinue->gameObject() : nullptr;
    // Settled both delays the first click and paces the next: if the end screen is still there,
    // another follows after a further 3 seconds.
    if (button && Clickable(button) && Settled("continue to the menu", 3.0f)) Click(*button, 5);
}

// Start-up is over once the main menu is up, or once a scene other than the
// start-up's own has stood still for three seconds (a build whose start-up ends elsewhere).
bool AutoPlayer::StartUpSettled() {
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (engine::SceneManager::IsLoadPending() || scene.empty() || scene == SceneNames::BIGBANG) return false;
    if (scene == SceneNames::MAINMENU) return true;
    // The version gate and the start screen go on to the main menu by themselves.
    const bool onTheWay = scene == SceneNames::VERSIONCHECK || scene == SceneNames::LOGIN;
    if (onTheWay && engine::SceneManager::HasScene(SceneNames::MAINMENU)) {
        Progress("the main menu after start-up (now in " + scene + ")");
        return false;
    }
    Progress("the start-up to settle (now in " + scene + ")");
    // The scene name is part of the key, so a change of scene starts the three seconds afresh.
    return Settled("start-up in " + scene, 3.0f);
}

void AutoPlayer::StartGame() {
    DataManager* data = Data();
    if (!data) return;
    data->playersSelected.clear();
    // The outer loop runs over the options, which gives the selection their order. The break takes
    // the first match only, so a player stored twice does not spoil the size comparison below.
    for (const auto& wanted : options.players)
        for (const auto& p : data->playersAll)
            if (p && p->name == wanted.name && p->playerGrade == wanted.grade) {
                data->playersSelected.push_back(p);
                break;
            }
    // If one is missing the phase stays Starting, and the next call clears the list and searches
    // again.
    if (data->playersSelected.size() != options.players.size()) {
        Progress("the players to be found after loading");
        return;
    }
    if (Practice()) {
        StartPractice();
        return;
    }
    ++game_;
    tallies_.clear();
    wheelShown_ = false;
    gameEnded_ = false;
    // Makes PlayTurn look for the turn manager of the new board and listen to that one.
    turns_ = nullptr;
    ar_ = {};
    latency_.Clear();
    landedYet_ = false;
    backFromMinigame_ = false;
    data->gameMode = GameMode::PLAY;
    gameStartFrame_ = engine::Time::frameCount();
    gameStartTime_ = Now();
    gameStartWall_ = std::chrono::steady_clock::now();
    data->LoadScene(GameSceneName());
    phase_ = Phase::Playing;
    Progress("the board scene to load");
}

bool AutoPlayer::StartAgainIfLeft(const std::string& what) {
    DataManager* data = Data();
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if ((scene != SceneNames::MAINMENU && scene != SceneNames::MENU) || engine::SceneManager::IsLoadPending() ||
        !data || data->IsGameStarted() || restarts_ >= 1)
        return false;
    // A start-up that went on to the menus after the game began: start it again, once.
    engine::Log::Info("AutoPlayer : the " + what + " was left for " + scene + "; starting it again");
    ++restarts_;
    // StartGame counts up again, so the number stays the same: game 2 goes to 1 and back to 2.
    --game_;
    phase_ = Phase::Starting;
    return true;
}

bool AutoPlayer::PlayTurn() {
    // Once the board is up, the first thing found is acted on, in a fixed order: the end of the
    // game, a panel, tiles on offer, the wheel.
    DataManager* data = Data();
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    if (StartAgainIfLeft("game")) return false;
    if (scene != GameSceneName() || engine::SceneManager::IsLoadPending()) {
        Progress("the board scene (now in " + scene + ")");
        return false;
    }
    if (IsAR() && !BoardInView()) return false;
    if (!turns_) {
        turns_ = FindObjectOfType<TurnManager>();
        if (!turns_) {
            Progress("the turn manager of the board");
            return false;
        }
        subscriptions_.push_back(turns_->onGameEnded.Subscribe([this] {
            gameEnded_ = true;
            endedAt_ = Now();
        }));
        WatchLandings();
        // Back from a minigame in the last round, the board ends the game while
        // it loads, before the bot could listen: the game state says so.
        if (!gameEnded_ && data && !data->IsGameStarted()) {
            gameEnded_ = true;
            endedAt_ = Now();
        }
    }
    if (gameEnded_) {
        phase_ = Phase::Reporting;
        Progress("the end screen");
        return true;
    }
    if (PlayPanels()) return true;
    if (!turns_->tileSelectors.empty()) {
        std::vector<engine::GameObject*> offered;
        for (auto& s : turns_->tileSelectors)
            if (s && s->activeInHierarchy()) offered.push_back(s.get());
        // The test also guards the draw above the tap: with an empty list size() - 1 would wrap
        // round to a huge index.
        if (!offered.empty()) {
            engine::GameObject* choice = offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(rng_)];
            if (Shot("tiles", 0.6f)) return false;
            Progress("the pawn to move after choosing " + choice->name());
            Click(*choice, 15);
            return true;
        }
    }
    // A wheel that is already turning, or may not be turned yet, is left alone, so one turn gets
    // one drag.
    if (auto* rad = FindObjectOfType<PanelRad>(); rad && rad->isShown && rad->canTurn && !rad->rotateRad && !data->isPaused) {
        engine::GameObject* wheel = rad->gameObject().Find("WheelArea/Wheel");
        if (wheel && wheel->activeInHierarchy()) {
            if (Shot("wheel", 1.2f)) return false;
            const glm::vec2 centre = CentreOf(*wheel);
            const float reach = std::uniform_real_distribution<float>(90.0f, 160.0f)(rng_);
            Progress("the wheel to stop");
            // With the centre at (500, 400) and a reach of 100 the drag runs from (600, 420) to
            // (400, 420) in six moves.
            Drag(centre + glm::vec2(reach, 20), centre - glm::vec2(reach, -20), 6);
            return true;
        }
    }
    Progress("the wheel, a tile selector or a question on the board");
    return false;
}

