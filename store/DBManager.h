#pragma once
// Owns the database file: copies it into persistent storage on first start,
// runs every query as a background job (one connection each) on the engine's
// thread pool, and raises the result's event on the main thread through the
// main-thread dispatcher, in the order the jobs finished. A component of the
// long-lived object that also carries the game-state manager.
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/AnswerData.h"
#include "core/Player.h"
#include "core/PlayerRegistry.h"
#include "core/Question.h"
#include "core/QuestionCourse.h"
#include "core/QuestionGrade.h"
#include "core/QuestionType.h"
#include "core/Settings.h"
#include "core/Statistics.h"
#include "core/StudentSetting.h"
#include "core/Version.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class SqliteConnection;

class DBManager : public engine::Component {
public:
    enum class SetupState { NotStarted, Running, Done, Failed };

    DBManager();
    ~DBManager() override;

    // Finds the game-state manager (unless set already), zeroes the counter
    // and makes sure the main-thread dispatcher exists.
    void Awake() override;
    // Starts the set-up unless it was started explicitly.
    void Start() override;

    std::string _dbFileName = "verapolo.sqlite";
    // "URI=file:" + the persistent copy's path; empty until set-up is done.
    std::string dbPath;
    // The lists the result steps write into (the game-state manager).
    PlayerRegistry* dataManager = nullptr;
    // Jobs started whose result has not been handed over yet; the set-up
    // counts as one while it runs.
    std::atomic<int> threadCounter{0};

    // Set-up outcome, for the start screen: when it failed, setupError says
    // why and OnSetupFailed was raised instead of OnSetupDone.
    SetupState setupState = SetupState::NotStarted;
    std::string setupError;

    engine::Event<> OnSetupDone;
    engine::Event<const std::string&> OnSetupFailed;
    // No record when nothing (readable) came back.
    engine::Event<const std::optional<Version>&> OnVersionCheck;
    engine::Event<int, const std::vector<std::string>&> OnClassesLoaded;
    engine::Event<int, const StudentSetting&> OnStudentSettingsLoaded;
    engine::Event<const std::vector<PlayerPtr>&> OnPlayersLoaded;
    engine::Event<int> OnPlayerAdded;
    // The store refused a new player's row (its "CATCH : " line is logged first).
    engine::Event<> OnPlayerAddFailed;
    engine::Event<> OnPlayerUpdated;
    engine::Event<> OnPlayerDeleted;
    engine::Event<int> OnPlayerStatisticsLoaded;
    engine::Event<int> OnPlayerSettingsLoaded;
    engine::Event<int> OnPlayerAchievementsLoaded;
    engine::Event<int> OnQuestionsFaultyLoaded;
    engine::Event<QuestionGrade, int> OnPlayerStatisticsAdded;
    engine::Event<QuestionGrade, int> OnPlayerSettingsAdded;
    engine::Event<> OnPlayerStatisticsUpdated;
    engine::Event<> OnPlayerSettingsUpdated;
    engine::Event<> OnPlayerStatisticsDeleted;
    engine::Event<> OnPlayerSettingsDeleted;
    engine::Event<> OnPlayerAchievementsDeleted;
    engine::Event<> OnAchievementsAllLoaded;
    engine::Event<> OnPlayerAchievementAdded;
    engine::Event<const QuestionPtr&> OnQuestionLoaded;
    engine::Event<const std::vector<AnswerData>&> OnAnswersLoaded;
    engine::Event<> OnQuestionLastUpdated;

    // Copies the shipped file from the streaming-assets directory into the
    // persistent data directory unless a copy exists there (never replaced),
    // then sets dbPath and raises OnSetupDone; on a failure logs the reason,
    // sets setupState Failed and raises OnSetupFailed. Runs on a worker.
    void Setup();
    void Setup(const std::filesystem::path& streamingAssets, const std::filesystem::path& persistentData);

    // Player and progress store.
    void GetAllAchievements();
    void GetPlayers();
    void GetPlayerStatistics(int playerId);
    void GetPlayerSettings(int playerId);
    void GetPlayerAchievements(int playerId);
    void GetAllQuestionsFaulty(const Player& player);
    void AddPlayer(const Player& player);
    void AddPlayerStatistics(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId,
                             int answeredQuestions, int answeredCorrectly);
    void AddPlayerSettings(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId, float percentage);
    void AddPlayerAchievement(int playerId, int achievementId);
    void AddPlayerFaultyQuestion(const Player& player, const Question& question);
    void UpdatePlayer(const Player& player);
    void UpdatePlayerSettings(const Settings& settings);
    void UpdatePlayerStatistics(const Statistics& statistics);
    void DeletePlayer(int playerId);
    void DeletePlayerStatistics(int playerId);
    void DeletePlayerSettings(int playerId);
    void DeletePlayerAchievements(int playerId);
    void DeletePlayerFaultyQuestion(const Player& player, const Question& question);

    // Question store.
    void GetQuestionOfTypeWithGradeAndCourseId(QuestionType questionType, QuestionGrade questionGrade,
                                               QuestionCourse questionCourse);
    void GetQuestion(int questionId);
    void GetAllAnswersForQuestionId(int questionId);
    void UpdateQuestionLastAsked(int questionId);

    // Web service: each a timed task on this object that posts one form and
    // raises its event on the main thread, at the earliest in the next frame.
    // When no answer came, none could be read or the service settings are
    // missing, the version check has no record and the other two answer code 0
    // with an empty list or an all-zero mix.
    void DBVersionCheck();
    void DBGetClasses(const std::string& schoolCode);
    void DBGetStudent(const std::string& schoolCode, const std::string& classRoomName, const std::string& classNumber,
                      const std::string& password);

private:
    engine::Task VersionCheckTask();
    engine::Task GetClassesTask(std::string schoolCode);
    engine::Task GetStudentTask(std::string schoolCode, std::string classRoomName, std::string classNumber,
                                std::string password);

    // Queues one job: query(connection) on a worker with its own connection,
    // then followUps(result) on the worker once the connection is closed, then
    // step(result) on the main thread. A failure anywhere on the worker posts
    // one "CATCH : " log line instead; the counter is lowered once either way.
    template <class Query, class FollowUps, class Step>
    void Job(Query query, FollowUps followUps, Step step);
    template <class Query, class Step>
    void Job(Query query, Step step);

    // Runs on the main thread inside a result step.
    PlayerRegistry* Registry();
    Player* FindLoadedPlayer(int playerId);
    void JobQueued();
    void JobLeft();

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::mutex inFlightLock_;
    std::condition_variable inFlightDone_;
    int inFlight_ = 0;  // queued or running worker bodies of this manager
};
