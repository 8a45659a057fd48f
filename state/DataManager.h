#pragma once
// The one central state object of the game, on the persistent object: every
// stored player, the players, scores, layout and schedule of the game in
// progress (they survive the trips to the minigame scenes), the current
// question, the achievement display data, the translation record and the
// auto-read preference. Menus, the board, the practice mode and the minigames
// reach the store through it and listen to its events.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/AchievementData.h"
#include "core/AnswerData.h"
#include "core/GameMode.h"
#include "core/Player.h"
#include "core/PlayerRegistry.h"
#include "core/PlayerScore.h"
#include "core/Question.h"
#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"
#include "core/QuestionType.h"
#include "core/QuestionTypeTurn.h"
#include "core/Translation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class DBManager;
class AudioManager;
class AchievementManager;
class HolimoTrackableEventHandler;

namespace engine {
class GameObject;
}

using PlayerScorePtr = std::shared_ptr<PlayerScore>;

// The system language passed by onLanguageChanged; there is one language.
enum class SystemLanguage { Dutch };

class DataManager : public engine::Component, public PlayerRegistry {
public:
    DataManager();
    ~DataManager() override;

    // ---- configured ----
    std::vector<engine::SpritePtr> playerAvatars;
    // The answer colours: set from the art set's palette (palette.json, the
    // one place they are written) by whoever builds the persistent object.
    engine::Color defaultAnswerColor = engine::Color::White();
    engine::Color correctAnswerColor = engine::Color::White();
    engine::Color wrongAnswerColor = engine::Color::White();
    std::vector<engine::SpritePtr> achievementEnabledSprites;
    std::vector<engine::SpritePtr> achievementDisabledSprites;
    // The translation resource, below the assets root without extension.
    std::string translationAsset = "Text/translation_nl";
    // Used on the very first start, before the preference exists.
    bool autoReadText = true;

    // ---- services on the same object, wired by Wire ----
    engine::Ref<DBManager> dbManager;
    engine::Ref<AchievementManager> achievementManager;
    engine::Ref<AudioManager> audioManager;

    // ---- state ----
    GameMode gameMode = GameMode::NONE;
    // playersAll and achievementDatas come from PlayerRegistry.
    std::vector<PlayerPtr> playersSelected;
    std::vector<PlayerScorePtr> playerScores;
    int currentTurn = 1;
    // The codes of the parts loaded so far in the load under way (information
    // only: completion goes by the set of (player, part) still missing).
    int codePlayersFullyLoaded = 0;
    int codePlayerFullyAdded = 0;
    bool isPaused = false;
    bool isAnswersLoaded = false;
    Translation translation;

    // ---- events ----
    engine::Event<> onNewGame;
    engine::Event<const std::vector<PlayerScorePtr>&> onContinueGame;
    engine::Event<> OnPlayersFullyLoadedDone;
    engine::Event<> OnAddPlayer;
    // An add did not reach the store (its failure was logged): the add
    // counter is reset and every player is loaded again; the argument is the
    // player that was being added, as the form filled it.
    engine::Event<const PlayerPtr&> OnAddPlayerFailed;
    engine::Event<> OnEditPlayer;
    engine::Event<> OnDeletePlayerDone;
    engine::Event<bool> onPause;
    engine::Event<> onStartPlayerSet;
    engine::Event<SystemLanguage> onLanguageChanged;

    void Awake() override;
    void OnDestroy() override;
    std::weak_ptr<void> LifeToken() const override { return engine::Component::LifeToken(); }

    // Called once by whoever builds the persistent object: the services this
    // hub calls, and its subscriptions to the store's events.
    void Wire(DBManager& store, AudioManager& audio, AchievementManager& achievements);

    // Where the family's unusable database was kept at start-up, or empty
    // (the start screen tells the family with the text scene_start_database_replaced).
    std::string DatabaseKeptAside() const;
    // Set by the start screen once it told the family, so that it is told once per launch.
    bool databaseReplacedTold = false;

    // ---- players ----
    void LoadData();
    // Set by the start screen when it opens the main menu straight after a
    // complete load: the main menu shows those players instead of reading them
    // again, and clears it. Every other visit reloads.
    bool playersFreshForMainMenu = false;
    // The list arrived: the load now waits for each player's four parts,
    // which follow in the same step for a list this hub asked for (the store
    // reads them in the list's job), and are asked for here otherwise.
    void OnPlayersCoreLoaded(const std::vector<PlayerPtr>& players);
    // One part of the load under way arrived for a player with no player
    // named: it counts for the first player still missing that part.
    void OnPlayersFullyLoaded(int code);
    // One part (1 statistics, 2 settings, 3 achievements, 4 wrong answers) of
    // one player arrived. The load completes, once, when no loaded player
    // misses a part; a later load replaces the set, a deleted player leaves it.
    void OnPlayerPartLoaded(int playerId, int code);
    // A part of one player could not be read: that player is left out of
    // this load (a game on half its data would write wrong totals back) and
    // the load completes with the others.
    void OnPlayerPartFailed(int playerId, int code);
    // The player list could not be read: the load completes with the players
    // loaded before (none at start-up), so no screen waits for ever.
    void OnPlayersLoadFailed();
    void OnPlayerFullyAdded(QuestionGrade grade, int code);
    void OnPlayerAddFailed();
    void OnAchievementsAllLoaded();
    PlayerPtr GetPlayerByID(int id) const;
    void AddPlayer(const PlayerPtr& player);
    void EditPlayer(const PlayerPtr& player);
    void UpdatePlayer(const PlayerPtr& player);
    void DeletePlayer(const PlayerPtr& player);
    void GetPlayerStatistics();
    void GetPlayerSettings();
    engine::SpritePtr GetPlayerAvatar(int avatarID, QuestionGrade grade) const;
    std::vector<engine::SpritePtr> GetPlayerAvatars(QuestionGrade grade) const;

    // ---- active, start and next player ----
    void SetActivePlayer(const Player& player);
    PlayerPtr GetActivePlayer() const;
    PlayerScorePtr GetActivePlayerScore() const;
    void SetStartPlayer(const Player& player);
    PlayerPtr GetStartPlayer() const;
    PlayerPtr GetNextPlayer() const;

    // ---- stored layout of the game in progress (the same objects, not copies) ----
    void SetTileValues(std::shared_ptr<std::vector<QuestionCourse>> courses);
    std::shared_ptr<std::vector<QuestionCourse>> GetTileQuestionCourses() const;
    void SetBonusTileValues(std::shared_ptr<std::vector<int>> indexes);
    std::shared_ptr<std::vector<int>> GetBonusTileIndexes() const;
    using QuestionTypeSchedule = std::map<PlayerPtr, std::vector<QuestionTypeTurn>>;
    void SetQuestionTypes(std::shared_ptr<QuestionTypeSchedule> schedule);

    void SetAutoReadText(bool on);

    // ---- learning platform (answers arrive as the store's events) ----
    void GetStudent(const std::string& schoolCode, const std::string& classRoomName, const std::string& classNumber,
                    const std::string& password);
    void GetClasses(const std::string& schoolCode);

    // ---- platform ----
    bool IsARSupported() const;
    int GetSDKLevel() const;

    // ---- scene flow ----
    void LoadScene(const std::string& sceneName);
    void LoadScene(const std::string& sceneName, float delay);
    void LoadGameScene(float delay = 0);
    void ReloadScene();
    void SceneLoaded(const std::string& sceneName);
    void InitGame();
    void InitGameAR();
    void EndGame();
    void Pause(bool paused);
    bool IsGameStarted() const { return isGameStarted; }
    bool IsAR() const { return isAR; }

    // ---- question flow ----
    QuestionType GetNewQuestion(QuestionType questionType, QuestionCourse questionCourse, QuestionGrade playerGrade);
    QuestionType GetQuestionTypeForPlayerTurn() const;
    void SetCurrentQuestion(const QuestionPtr& question);
    QuestionPtr GetCurrentQuestion() const { return currentQuestion; }
    void OnAnswersLoaded(const std::vector<AnswerData>& answers);
    // The chosen answer button's data; returns whether it was right.
    bool AnswerQuestion(const QuestionPtr& question, const AnswerData& answer);
    // An answer whose correctness the caller decided (typed answers).
    void AnswerQuestion(const QuestionPtr& question, bool isCorrect);
    void SetQuestionFaultyAsked(const PlayerPtr& player, bool asked);
    bool GetQuestionFaultAsked(const PlayerPtr& player) const;
    void UpdateStatistics();
    void UpdateSettings(const Player& player);
    static std::vector<int> GetIndexesWithIgnore(int amountOfIndexes, std::vector<int>& possibleIndexes);

    // ---- read-aloud ----
    static std::string GetAudioFileName(std::string_view text);
    static engine::AudioClipPtr GetAudioClip(const std::string& clipName);
    float PlaySingleText(const std::string& text);
    void PlayFullQuestion(float delay, const QuestionPtr& question,
                          std::optional<std::vector<engine::Ref<engine::GameObject>>> answerHighlights = std::nullopt);
    void StopFullQuestion();

    static constexpr const char* kAutoReadTextKey = "AutoReadText";

private:
    engine::Task LoadSceneDelayed(std::string sceneName, float delay);
    engine::Task RaiseStartPlayerSetAtEndOfFrame();
    engine::Task PlayFullQuestionAsync(float delay, QuestionPtr question,
                                       std::optional<std::vector<engine::Ref<engine::GameObject>>> answerHighlights);
    PlayerScorePtr FindScore(int playerId) const;

    bool isAR = false;
    bool isGameStarted = false;
    QuestionPtr currentQuestion;
    // The player of the add in progress, until its rows are stored or it failed.
    PlayerPtr playerAdding_;
    std::shared_ptr<std::vector<QuestionCourse>> tileQuestionCourses;
    std::shared_ptr<std::vector<int>> bonusTileIndexes;
    std::shared_ptr<QuestionTypeSchedule> miniGameTurnsPerPlayer;
    std::map<PlayerPtr, bool> questionFaultyAsked;
    engine::Ref<HolimoTrackableEventHandler> holimoTrackableEventHandler;

    void CompleteLoadIfDone();

    // The (player, part) pairs the load under way still waits for.
    std::set<std::pair<int, int>> loadPartsMissing_;
    bool loadOpen_ = false;
    // Lists asked for with their parts and not arrived yet: such a list's
    // parts follow in its own result step, so none is asked for separately.
    int listsBringingParts_ = 0;
    void ReloadPlayers();
    engine::TaskHandle delayedSceneLoad_;
    engine::TaskHandle fullQuestion_;
    engine::TaskHandle startPlayerSet_;
    std::vector<engine::Subscription> storeSubscriptions_;
    engine::Subscription sceneLoaded_;
    engine::Subscription trackingFound_;
};
