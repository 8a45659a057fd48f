/*
 * Keeps the state the scenes share, such as players, scores and game mode, and stands between them
 * and the store. Wire has to run before players are loaded, added, changed or deleted, as those
 * calls use dbManager directly. A load starts with ReloadPlayers; OnPlayersCoreLoaded takes the
 * list and notes the parts still awaited, the part handlers strike them off, and
 * CompleteLoadIfDone raises OnPlayersFullyLoadedDone when none is left. Separately, SceneLoaded
 * reacts to each loaded scene and begins or continues a game through InitGame.
 */
#include "state/DataManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "achievements/AchievementManager.h"
#include "audio/AudioManager.h"
#include "core/CourseNames.h"
#include "core/GameSettings.h"
#include "core/HolimoTrackableEventHandler.h"
#include "core/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "store/DBManager.h"

namespace {
// A platform that reports nothing is taken to be a current one.
constexpr int kDefaultSdkLevel = 34;
// Avatar numbers run from 1 to this value in each grade.
constexpr int kAvatarsPerGrade = 20;
} // namespace

DataManager::DataManager() = default;
DataManager::~DataManager() = default;

void DataManager::Wire(DBManager& store, AudioManager& audio, AchievementManager& achievements) {
    dbManager = &store;
    audioManager = &audio;
    achievementManager = &achievements;
    auto& s = storeSubscriptions_;
    // Drops the handlers of an earlier wiring; otherwise each store event would be handled twice.
    s.clear();
    s.push_back(store.OnAnswersLoaded.Subscribe([this](const auto& answers) { OnAnswersLoaded(answers); }));
    s.push_back(store.OnQuestionLoaded.Subscribe([this](const auto& q) { SetCurrentQuestion(q); }));
    s.push_back(store.OnPlayersLoaded.Subscribe([this](const auto& players) { OnPlayersCoreLoaded(players); }));
    s.push_back(store.OnPlayerPartLoaded.Subscribe([this](int id, int code) { OnPlayerPartLoaded(id, code); }));
    s.push_back(store.OnPlayerPartFailed.Subscribe([this](int id, int code) { OnPlayerPartFailed(id, code); }));
    s.push_back(store.OnPlayersLoadFailed.Subscribe([this] { OnPlayersLoadFailed(); }));
    // Both events share one handler, which tells them apart by the code they carry.
    for (auto* event : {&store.OnPlayerSettingsAdded, &store.OnPlayerStatisticsAdded})
        s.push_back(event->Subscribe([this](QuestionGrade grade, int code) { OnPlayerFullyAdded(grade, code); }));
    s.push_back(store.OnAchievementsAllLoaded.Subscribe([this] { OnAchievementsAllLoaded(); }));
    s.push_back(store.OnPlayerAddFailed.Subscribe([this] { OnPlayerAddFailed(); }));
}

std::string DataManager::DatabaseKeptAside() const { return dbManager ? dbManager->databaseKeptAside : std::string(); }

void DataManager::Awake() {
    sceneLoaded_ = engine::SceneManager::sceneLoaded().Subscribe([this](const std::string& scene) { SceneLoaded(scene); });

    translation = Translation::FromJson(engine::Resources::LoadText(translationAsset));
    // Needs the translation loaded on the line above.
    CourseNames::UseTranslation(translation);
    codePlayersFullyLoaded = 0;

    auto& preferences = engine::Preferences::Shared();
    if (!preferences.HasKey(kAutoReadTextKey))
        preferences.SetInt(kAutoReadTextKey, 1);
    else
        autoReadText = preferences.GetInt(kAutoReadTextKey) == 1;
}

// The handlers capture this, so they all have to go before the object does.
void DataManager::OnDestroy() {
    storeSubscriptions_.clear();
    sceneLoaded_.Reset();
    trackingFound_.Reset();
}

// ---- players ----

void DataManager::LoadData() {
    // Unlike a plain reload, this also fetches the achievement definitions.
    ReloadPlayers();
    dbManager->GetAllAchievements();
}

// Counts the request, so that the list it brings is recognised as one whose parts the store sends
// unasked.
void DataManager::ReloadPlayers() {
    ++listsBringingParts_;
    dbManager->GetPlayersWithParts();
}

// Begins a load with a new player list. Each player owes four parts, kept as pairs of player id
// and part number, so two players make eight entries to strike off.
void DataManager::OnPlayersCoreLoaded(const std::vector<PlayerPtr>& players) {
    playersAll = players;
    // A load that overlaps an earlier one replaces its set: the earlier one's
    // late parts fill the same players (the store finds them by id here).
    loadPartsMissing_.clear();
    for (const auto& player : playersAll)
        for (int part = 1; part <= 4; ++part) loadPartsMissing_.emplace(player->id, part);
    loadOpen_ = true;
    codePlayersFullyLoaded = 0;
    // A list requested through ReloadPlayers is followed by its parts. For any other list the
    // parts have to be requested below, or the load would never complete.
    const bool partsFollow = listsBringingParts_ > 0;
    if (partsFollow) --listsBringingParts_;
    // Without players no part will ever arrive to complete the load, so it is completed here.
    if (playersAll.empty()) {
        CompleteLoadIfDone();
        return;
    }
    for (const auto& player : playersAll) {
        player->playerImage = GetPlayerAvatar(player->avatarId, player->playerGrade);
        if (partsFollow) continue;
        dbManager->GetPlayerAchievements(player->id);
        dbManager->GetAllQuestionsFaulty(*player);
    }
    if (partsFollow) return;
    GetPlayerStatistics();
    GetPlayerSettings();
}

void DataManager::OnPlayerPartLoaded(int playerId, int code) {
    if (!loadOpen_) return;
    // A part reported twice, or for a player not awaited, erases nothing and so is not added.
    if (loadPartsMissing_.erase({playerId, code}) > 0) codePlayersFullyLoaded += code;
    CompleteLoadIfDone();
}

void DataManager::OnPlayersLoadFailed() {
    // The failed request brings no list. If its count stayed, a later list would be taken for one
    // with parts to follow and nobody would ask for them.
    if (listsBringingParts_ > 0) --listsBringingParts_;
    engine::Log::Error("DataManager - LoadData : the player list could not be read; the load completes with the " +
                       std::to_string(playersAll.size()) + " players loaded before");
    const std::vector<PlayerPtr> before = playersAll;
    // Runs the earlier players through a load again, so that those waiting still hear of its
    // completion.
    OnPlayersCoreLoaded(before);
}

// Gives up on the whole player, not just the one part: everything still awaited for that id is
// struck off and the player leaves the list, so the others can complete.
void DataManager::OnPlayerPartFailed(int playerId, int code) {
    if (!loadOpen_) return;
    bool missing = false;
    // The erase stands before the "or" on purpose; the other way round, the first hit would skip
    // the remaining parts.
    for (int part = 1; part <= 4; ++part) missing = loadPartsMissing_.erase({playerId, part}) > 0 || missing;
    // A second failure for the same player finds nothing left and ends here, so it is logged once.
    if (!missing) return;
    std::erase_if(playersAll, [playerId](const PlayerPtr& p) { return p && p->id == playerId; });
    engine::Log::Error("DataManager - LoadData : part " + std::to_string(code) + " of player " +
                       std::to_string(playerId) + " could not be read; the player is left out of this load");
    CompleteLoadIfDone();
}

// The report names no player, so it settles the first awaited part with that number, whoever it
// belongs to.
void DataManager::OnPlayersFullyLoaded(int code) {
    if (!loadOpen_) {
        // Parts reported without a load this hub started: the current list.
        for (const auto& player : playersAll)
            for (int part = 1; part <= 4; ++part) loadPartsMissing_.emplace(player->id, part);
        loadOpen_ = true;
    }
    for (auto it = loadPartsMissing_.begin(); it != loadPartsMissing_.end(); ++it) {
        if (it->second != code) continue;
        loadPartsMissing_.erase(it);
        codePlayersFullyLoaded += code;
        // One report settles one part, and the erased iterator must not be advanced.
        break;
    }
    CompleteLoadIfDone();
}

// Called after every change to the awaited parts; does nothing while one is left or when no load
// is open.
void DataManager::CompleteLoadIfDone() {
    if (!loadOpen_ || !loadPartsMissing_.empty()) return;
    // Closed before the event goes out, so a listener that leads back here does not raise it a
    // second time.
    loadOpen_ = false;
    codePlayersFullyLoaded = 0;
    OnPlayersFullyLoadedDone();
}

void DataManager::OnPlayerFullyAdded(QuestionGrade grade, int code) {
    // The codes are summed until every row is in: a grade with four courses needs 4 x 1 + 4 x 2 =
    // 12.
    codePlayerFullyAdded += code;
    // A statistics row (1) and a settings row (2) per course of the grade.
    if (codePlayerFullyAdded == 3 * CourseCountOf(grade)) {
        codePlayerFullyAdded = 0;
        // Marks the add as finished, so a later failure report finds nothing to act on.
        playerAdding_.reset();
        ReloadPlayers();
    }
}

void DataManager::OnPlayerAddFailed() {
    // One failed add can fail several of its row jobs: report it once.
    if (!playerAdding_) return;
    // Moving it out empties playerAdding_, so further failures of the same add stop at the check
    // above.
    const PlayerPtr failed = std::move(playerAdding_);
    codePlayerFullyAdded = 0;
    engine::Log::Error("DataManager - AddPlayer : the new player could not be stored");
    // The list was emptied when the add started: the reload fills it again.
    ReloadPlayers();
    OnAddPlayerFailed(failed);
}

void DataManager::OnAchievementsAllLoaded() {
    // The position ties everything together: definition 3 gets the title "medaille_3" and the
    // fourth picture of each list.
    for (std::size_t i = 0; i < achievementDatas.size(); ++i) {
        auto& data = achievementDatas[i];
        if (!data) continue;
        data->title = translation.GetParameterValue("medaille_" + std::to_string(i));
        // Fewer configured pictures than definitions leaves the rest without one.
        data->spriteDisabled = i < achievementDisabledSprites.size() ? achievementDisabledSprites[i] : nullptr;
        data->spriteEnabled = i < achievementEnabledSprites.size() ? achievementEnabledSprites[i] : nullptr;
    }
}

// Searches the current list only; null when nobody has the id.
PlayerPtr DataManager::GetPlayerByID(int id) const {
    for (const auto& p : playersAll)
        if (p && p->id == id) return p;
    return nullptr;
}

void DataManager::AddPlayer(const PlayerPtr& player) {
    // Remembered before the store is asked, so that a failure, however early, can be matched to
    // this player.
    playerAdding_ = player;
    OnAddPlayer();
    playersAll.push_back(player);
    dbManager->AddPlayer(*player);
}

// Tells the listeners first, then stores; UpdatePlayer stores without telling anyone.
void DataManager::EditPlayer(const PlayerPtr& player) {
    OnEditPlayer();
    dbManager->UpdatePlayer(*player);
}

void DataManager::UpdatePlayer(const PlayerPtr& player) { dbManager->UpdatePlayer(*player); }

void DataManager::DeletePlayer(const PlayerPtr& playerRef) {
    // A copy first: the caller may pass an element of playersAll, which the
    // erase below moves, and the next player would be deleted instead.
    const PlayerPtr player = playerRef;
    if (!player) return;
    std::erase(playersAll, player);
    // A load under way no longer waits for this player's parts.
    std::erase_if(loadPartsMissing_, [&](const auto& key) { return key.first == player->id; });
    dbManager->DeletePlayer(player->id);
    OnDeletePlayerDone();
    // If only this player's parts were still awaited, no other call would complete the load.
    CompleteLoadIfDone();
}

void DataManager::GetPlayerStatistics() {
    for (const auto& p : playersAll) dbManager->GetPlayerStatistics(p->id);
}

void DataManager::GetPlayerSettings() {
    for (const auto& p : playersAll) dbManager->GetPlayerSettings(p->id);
}

// Finds the picture by its name: avatar 7 of the grade with value 2 is "sprite_avatar_grade2_7". A
// missing one is logged and gives null.
engine::SpritePtr DataManager::GetPlayerAvatar(int avatarID, QuestionGrade grade) const {
    const std::string name =
        "sprite_avatar_grade" + std::to_string(static_cast<int>(grade)) + "_" + std::to_string(avatarID);
    for (const auto& sprite : playerAvatars)
        if (sprite && sprite->name == name) return sprite;
    engine::Log::Error("Cannot find avatar '" + name + "'");
    return nullptr;
}

// The result has a place for each number, null where the picture is missing, so avatar n is found
// at index n - 1.
std::vector<engine::SpritePtr> DataManager::GetPlayerAvatars(QuestionGrade grade) const {
    std::vector<engine::SpritePtr> avatars;
    avatars.reserve(kAvatarsPerGrade);
    for (int n = 1; n <= kAvatarsPerGrade; ++n) avatars.push_back(GetPlayerAvatar(n, grade));
    return avatars;
}

// ---- active, start and next player ----

void DataManager::SetActivePlayer(const Player& player) {
    // Sets and clears in one pass, so the player active before loses the flag. A player without a
    // score leaves nobody active.
    for (auto& s : playerScores) s->isActive = s->playerID == player.id;
}

PlayerScorePtr DataManager::GetActivePlayerScore() const {
    for (const auto& s : playerScores)
        if (s->isActive) return s;
    return nullptr;
}

// Goes from the active score to the selected player with its id; null when either is missing.
PlayerPtr DataManager::GetActivePlayer() const {
    const auto score = GetActivePlayerScore();
    if (!score) return nullptr;
    for (const auto& p : playersSelected)
        if (p->id == score->playerID) return p;
    return nullptr;
}

void DataManager::SetStartPlayer(const Player& player) {
    for (auto& s : playerScores) s->isStarting = s->playerID == player.id;
    // The flags change at once, but listeners are told at the end of the frame, after the rest of
    // its code has run.
    startPlayerSet_ = StartTask(RaiseStartPlayerSetAtEndOfFrame());
}

engine::Task DataManager::RaiseStartPlayerSetAtEndOfFrame() {
    co_await engine::EndOfFrame{};
    onStartPlayerSet();
}

PlayerPtr DataManager::GetStartPlayer() const {
    for (const auto& s : playerScores) {
        if (!s->isStarting) continue;
        for (const auto& p : playersSelected)
            if (p->id == s->playerID) return p;
        // The first score marked as starting decides; if its player is not selected, the search
        // ends without a result.
        return nullptr;
    }
    return nullptr;
}

// Follows the order of playersSelected and wraps around: of A, B and C, B follows A and A follows
// C. With nobody active the first one is returned, and null when none is selected.
PlayerPtr DataManager::GetNextPlayer() const {
    if (playersSelected.empty()) return nullptr;
    const auto active = GetActivePlayer();
    const auto it = std::find(playersSelected.begin(), playersSelected.end(), active);
    if (it == playersSelected.end() || std::next(it) == playersSelected.end()) return playersSelected.front();
    return *std::next(it);
}

// ---- stored layout ----

void DataManager::SetTileValues(std::shared_ptr<std::vector<QuestionCourse>> courses) {
    // The pointer is shared, not the list copied, so the caller and later readers see the same
    // courses.
    tileQuestionCourses = std::move(courses);
}
std::shared_ptr<std::vector<QuestionCourse>> DataManager::GetTileQuestionCourses() const { return tileQuestionCourses; }
void DataManager::SetBonusTileValues(std::shared_ptr<std::vector<int>> indexes) { bonusTileIndexes = std::move(indexes); }
std::shared_ptr<std::vector<int>> DataManager::GetBonusTileIndexes() const { return bonusTileIndexes; }
void DataManager::SetQuestionTypes(std::shared_ptr<QuestionTypeSchedule> schedule) {
    miniGameTurnsPerPlayer = std::move(schedule);
}

void DataManager::SetAutoReadText(bool on) {
    autoReadText = on;
    // Written as 1 or 0, since Awake takes only 1 as on.
    engine::Preferences::Shared().SetInt(kAutoReadTextKey, on ? 1 : 0);
}

// ---- learning platform ----

void DataManager::GetStudent(const std::string& schoolCode, const std::string& classRoomName,
                             const std::string& classNumber, const std::string& password) {
    // Without a store the request is dropped and no answer follows.
    if (dbManager) dbManager->DBGetStudent(schoolCode, classRoomName, classNumber, password);
}

void DataManager::GetClasses(const std::string& schoolCode) {
    if (dbManager) dbManager->DBGetClasses(schoolCode);
}

// ---- platform ----

int DataManager::GetSDKLevel() const { return GameSettings::GetInt("VERAPOLO_SDK_LEVEL", "sdkLevel", kDefaultSdkLevel); }

// True from level 19; level 18 is still refused.
bool DataManager::IsARSupported() const { return GetSDKLevel() > 18; }

// ---- scene flow ----

void DataManager::LoadScene(const std::string& sceneName) { engine::SceneManager::LoadScene(sceneName); }

void DataManager::LoadScene(const std::string& sceneName, float delay) {
    // A newer delayed request replaces the one still waiting, so the earlier scene is not loaded
    // after it.
    StopTask(delayedSceneLoad_);
    delayedSceneLoad_ = StartTask(LoadSceneDelayed(sceneName, delay));
}

// Takes the name by value: the task goes on after the caller has returned, when a reference could
// point to a string already gone.
engine::Task DataManager::LoadSceneDelayed(std::string sceneName, float delay) {
    co_await engine::WaitForSeconds{delay};
    LoadScene(sceneName);
}

// Chooses the scene from the game mode, and for PLAY also from isAR; any other mode loads nothing.
void DataManager::LoadGameScene(float delay) {
    if (gameMode == GameMode::EXERCISE)
        LoadScene(SceneNames::EXERCISE, delay);
    else if (gameMode == GameMode::PLAY)
        LoadScene(isAR ? SceneNames::GAMEAR : SceneNames::GAME, delay);
}

// isGameStarted stays set, so reloading a game scene during a game continues it instead of
// starting a new one.
void DataManager::ReloadScene() { LoadScene(engine::SceneManager::ActiveSceneName()); }

void DataManager::SceneLoaded(const std::string& sceneName) {
    if (sceneName == SceneNames::GAME || sceneName == SceneNames::EXERCISE) {
        // The loaded scene decides, whatever was chosen before, so isAR fits a scene opened
        // directly too.
        isAR = false;
        InitGame();
    } else if (sceneName == SceneNames::GAMEAR) {
        isAR = true;
        // Here the game waits for tracking: InitGame runs only once the handler reports it found.
        holimoTrackableEventHandler = engine::Object::FindObjectOfType<HolimoTrackableEventHandler>();
        if (holimoTrackableEventHandler)
            trackingFound_ = holimoTrackableEventHandler->onTrackingFound.Subscribe([this] { InitGameAR(); });
        else
            engine::Log::Error("DataManager - SceneLoaded : no HolimoTrackableEventHandler in GameAR");
    } else if (sceneName == SceneNames::MAINMENU || sceneName == SceneNames::MENU) {
        // Going back to a menu ends the game, so the next game scene starts afresh.
        isGameStarted = false;
    }
}

void DataManager::InitGameAR() {
    // Only the first find counts; finding it again would announce the running game as continued.
    trackingFound_.Reset();
    InitGame();
}

// The first call after a menu or EndGame starts a new game; later ones hand the kept scores to the
// listeners of onContinueGame.
void DataManager::InitGame() {
    if (isGameStarted) {
        onContinueGame(playerScores);
        return;
    }
    isGameStarted = true;
    // Scores and turn are reset before onNewGame, so its listeners begin with an empty list and
    // turn 1.
    playerScores.clear();
    currentTurn = 1;
    onNewGame();
}

// The scores stay readable until the next new game clears them.
void DataManager::EndGame() { isGameStarted = false; }

void DataManager::Pause(bool paused) {
    // Set before the event, so listeners that read isPaused find the new value.
    isPaused = paused;
    onPause(paused);
}
