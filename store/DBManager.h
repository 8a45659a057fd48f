#pragma once
// Owns the database file: copies it into persistent storage on first start,
// checks it at every start (a family's unusable file is kept aside and a
// fresh one made from the shipped bank), runs every query as a background job
// on the engine's thread pool, and raises the result's event on the main
// thread through the main-thread dispatcher, in the order the jobs finished.
// Each worker keeps one connection with its prepared statements and reuses
// it for the next job. A component of the long-lived object that also
// carries the game-state manager.
#include <atomic>
#include <cstdint>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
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
#include "engine/core/Ref.h"
#include "store/WorkerConnections.h"

class SqliteConnection;

class DBManager : public engine::Component {
public:
    enum class SetupState { NotStarted, Running, Done, Failed };

    DBManager();
    ~DBManager() override;

    // Makes sure the main-thread dispatcher exists.
    void Awake() override;
    // Starts the set-up unless it was started explicitly.
    void Start() override;

    // How long quitting lets outstanding jobs finish before it drops them.
    static constexpr int kShutdownGraceMs = 1000;

    std::string _dbFileName = "verapolo.sqlite";
    // "URI=file:" + the persistent copy's path; empty until set-up is done.
    std::string dbPath;
    // The lists the result steps write into (the game-state manager), handed
    // in by whoever builds the persistent object.
    engine::Ref<PlayerRegistry> playerRegistry;
    // Jobs outstanding: counted from the moment a job is posted (a queued job
    // is as unfinished as a running one) until its result step has run or was
    // dropped; the set-up counts as one while it runs. Written by any thread,
    // read by the main thread; > 0 means "jobs outstanding".
    std::atomic<int> threadCounter{0};

    // Set-up outcome, for the start screen: when it failed, setupError says
    // why and OnSetupFailed was raised instead of OnSetupDone.
    SetupState setupState = SetupState::NotStarted;
    std::string setupError;
    // Set when the family's database could not be used at set-up: where it
    // was kept (renamed, never deleted), so the start screen can say so. The
    // game then runs on a fresh copy of the shipped bank.
    std::string databaseKeptAside;

    engine::Event<> OnSetupDone;
    // Raised just before OnSetupDone with databaseKeptAside, when it was set.
    engine::Event<const std::string&> OnDatabaseReplaced;
    engine::Event<const std::string&> OnSetupFailed;
    // No record when nothing (readable) came back.
    engine::Event<const std::optional<Version>&> OnVersionCheck;
    engine::Event<int, const std::vector<std::string>&> OnClassesLoaded;
    engine::Event<int, const StudentSetting&> OnStudentSettingsLoaded;
    engine::Event<const std::vector<PlayerPtr>&> OnPlayersLoaded;
    // The player list could not be read (its "CATCH : " line is logged first).
    engine::Event<> OnPlayersLoadFailed;
    engine::Event<int> OnPlayerAdded;
    // The store refused a new player's row (its "CATCH : " line is logged first).
    engine::Event<> OnPlayerAddFailed;
    engine::Event<> OnPlayerUpdated;
    engine::Event<> OnPlayerDeleted;
    engine::Event<int> OnPlayerStatisticsLoaded;
    engine::Event<int> OnPlayerSettingsLoaded;
    engine::Event<int> OnPlayerAchievementsLoaded;
    engine::Event<int> OnQuestionsFaultyLoaded;
    // After each of the four events above: the player the part was for, and
    // the part's code (1 statistics, 2 settings, 3 achievements, 4 wrong answers).
    engine::Event<int, int> OnPlayerPartLoaded;
    // A part's query failed (its "CATCH : " line is logged first): the
    // player the part was for and the part's code, so a load does not wait for it.
    engine::Event<int, int> OnPlayerPartFailed;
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

    // Removes copies cut short by a killed earlier start, checks the family's
    // copy in the persistent data directory (keeping an unusable one aside),
    // copies the shipped file from the streaming-assets directory unless a
    // usable copy exists there, then sets dbPath and raises OnSetupDone; on a
    // failure logs the reason, sets setupState Failed and raises
    // OnSetupFailed. Runs on a worker.
    void Setup();
    void Setup(const std::filesystem::path& streamingAssets, const std::filesystem::path& persistentData);

    // Player and progress store.
    void GetAllAchievements();
    void GetPlayers();
    // The player list and every listed player's four parts in one job, read
    // on one connection: one result step raises OnPlayersLoaded, then for each
    // player still listed its four part events in code order (or, for a part
    // that could not be read, its "CATCH : " line and OnPlayerPartFailed). A
    // list that cannot be read raises OnPlayersLoadFailed, as GetPlayers does.
    void GetPlayersWithParts();
    void GetPlayerStatistics(int playerId);
    void GetPlayerSettings(int playerId);
    void GetPlayerAchievements(int playerId);
    void GetAllQuestionsFaulty(const Player& player);
    // One transaction with the player's statistics and settings rows; then
    // OnPlayerAdded, and OnPlayerStatisticsAdded / OnPlayerSettingsAdded per course.
    void AddPlayer(const Player& player);
    void AddPlayerStatistics(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId,
                             int answeredQuestions, int answeredCorrectly);
    void AddPlayerSettings(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId, float percentage);
    void AddPlayerAchievement(int playerId, int achievementId);
    void AddPlayerFaultyQuestion(const Player& player, const Question& question);
    void UpdatePlayer(const Player& player);
    void UpdatePlayerSettings(const Settings& settings);
    void UpdatePlayerStatistics(const Statistics& statistics);
    // One transaction with the player's statistics, settings and
    // achievements; then OnPlayerDeleted and the three deleted events.
    void DeletePlayer(int playerId);
    void DeletePlayerStatistics(int playerId);
    void DeletePlayerSettings(int playerId);
    void DeletePlayerAchievements(int playerId);
    void DeletePlayerFaultyQuestion(const Player& player, const Question& question);

    // Question store.
    // Draws a question of the type, grade and course from the least recently
    // asked; raises OnQuestionLoaded, stamps it (OnQuestionLastUpdated later)
    // and raises OnAnswersLoaded with its answers in the same frame.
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
    // The seed of one draw or answer fetch, from the game's random source.
    static std::uint32_t DrawSeed();
    engine::Task VersionCheckTask();
    engine::Task GetClassesTask(std::string schoolCode);
    engine::Task GetStudentTask(std::string schoolCode, std::string classRoomName, std::string classNumber,
                                std::string password);

    // Queues one job: query(connection) on a worker, on that worker's
    // connection, then step(result) on the main thread. A failure on the
    // worker posts one "CATCH : " log line instead, then runs failed (when
    // given) on the main thread, for a caller that waits for the result. The
    // counter is raised now and lowered by a ticket that travels with the job,
    // whatever happens to it (run, failed, dropped from a batch or at shutdown).
    template <class Query, class Step>
    void Job(Query query, Step step, bool writes = false, std::function<void()> failed = nullptr);
    // A job that writes. Writes run one at a time in posting order, so that a
    // later value never lands before an earlier one (SQLite lets one writer
    // in at a time anyway); reads run side by side.
    template <class Query, class Step>
    void WriteJob(Query query, Step step);
    void PostWrite(std::function<void()> body);

    // Lowers threadCounter when the last copy of it goes.
    class JobTicket;
    std::shared_ptr<JobTicket> Ticket();

    // Runs on the main thread inside a result step.
    Player* FindLoadedPlayer(int playerId);
    void LoadedPart(int playerId, int code, engine::Event<int>& event);
    // Raises OnPlayerPartFailed for a part whose query failed.
    std::function<void()> PartFailed(int playerId, int code);
    // One part of GetPlayersWithParts on the main thread: the player's part
    // set and its events raised, or the read's failure reported.
    template <class Field, class Value>
    void DeliverPart(int playerId, int code, const std::string& error, Field Player::*field, Value& value,
                     engine::Event<int>& event);
    // A part read for a listed player: set on the player and its events raised.
    template <class Field, class Value>
    void StorePart(int playerId, int code, Field Player::*field, Value& value, engine::Event<int>& event);
    void JobQueued();
    void JobLeft();

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::mutex inFlightLock_;
    std::condition_variable inFlightDone_;
    int inFlight_ = 0;  // queued or running worker bodies of this manager
    // Raised when the shutdown grace is over: queued jobs are dropped, waits
    // for a lock end.
    std::atomic<bool> stopping_{false};
    std::atomic<int> droppedJobs_{0};
    std::atomic<int> abandonedJobs_{0};
    WorkerConnections connections_{stopping_};
    std::mutex writeLock_;
    std::deque<std::function<void()>> writes_;
    bool writeDraining_ = false;  // a drain of writes_ is queued or running
};
