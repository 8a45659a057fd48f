#include "store/DBManager.h"

#include <exception>
#include <utility>

#include "core/ListExtensions.h"
#include "core/MainThreadDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Application.h"
#include "store/DatabaseInstaller.h"
#include "store/PlayerQueries.h"
#include "store/QuestionQueries.h"
#include "store/SqliteConnection.h"

namespace {
// Lowers the counter when the result step ends, even if a listener throws:
// a counter left high would keep the start screen waiting for ever.
struct CounterRelease {
    std::atomic<int>& counter;
    ~CounterRelease() { counter.fetch_sub(1); }
};

struct NoFollowUps {
    template <class R>
    void operator()(const R&) const {}
};
} // namespace

DBManager::DBManager() = default;

void DBManager::Awake() {
    if (!dataManager) dataManager = FindObjectOfType<PlayerRegistry>(true);
    threadCounter.store(0);
    MainThreadDispatcher::initDispatcher();
}

void DBManager::Start() {
    if (setupState == SetupState::NotStarted) Setup();
}

DBManager::~DBManager() {
    // Worker bodies still queued or running are waited for, since they use
    // this manager (follow-up jobs are queued before their parent leaves).
    // Result steps already posted then see the manager gone and do nothing.
    {
        std::unique_lock lock(inFlightLock_);
        inFlightDone_.wait(lock, [this] { return inFlight_ == 0; });
    }
    alive_.reset();
}

void DBManager::JobQueued() {
    std::lock_guard lock(inFlightLock_);
    ++inFlight_;
}

void DBManager::JobLeft() {
    std::lock_guard lock(inFlightLock_);
    --inFlight_;
    inFlightDone_.notify_all();
}

template <class Query, class FollowUps, class Step>
void DBManager::Job(Query query, FollowUps followUps, Step step) {
    const std::string connectionString = dbPath;
    std::weak_ptr<int> alive = alive_;
    JobQueued();
    engine::ThreadPool::Shared().Post([this, connectionString, alive, query = std::move(query),
                                       followUps = std::move(followUps), step = std::move(step)]() mutable {
        threadCounter.fetch_add(1);
        try {
            auto result = [&] {
                SqliteConnection connection(connectionString);
                return query(connection);
            }();
            followUps(result);
            MainThreadDispatcher::executeInUpdate([this, alive, result = std::move(result), step]() mutable {
                if (alive.expired()) return;
                CounterRelease release{threadCounter};
                step(result);
            });
        } catch (const std::exception& e) {
            std::string message = e.what();
            MainThreadDispatcher::executeInUpdate([this, alive, message] {
                if (alive.expired()) return;
                CounterRelease release{threadCounter};
                engine::Log::Error("CATCH : " + message);
            });
        }
        JobLeft();
    });
}

template <class Query, class Step>
void DBManager::Job(Query query, Step step) {
    Job(std::move(query), NoFollowUps{}, std::move(step));
}

PlayerRegistry* DBManager::Registry() {
    // The game-state manager may join the object after this component woke.
    if (!dataManager) dataManager = FindObjectOfType<PlayerRegistry>(true);
    return dataManager;
}

Player* DBManager::FindLoadedPlayer(int playerId) {
    PlayerRegistry* registry = Registry();
    if (!registry) return nullptr;
    for (const auto& p : registry->playersAll)
        if (p && p->id == playerId) return p.get();
    return nullptr;
}

// ---- set-up ----

void DBManager::Setup() { Setup(engine::Application::StreamingAssetsPath(), engine::Application::PersistentDataPath()); }

void DBManager::Setup(const std::filesystem::path& streamingAssets, const std::filesystem::path& persistentData) {
    const std::string source = (streamingAssets / _dbFileName).string();
    const std::filesystem::path destination = persistentData / _dbFileName;
    std::weak_ptr<int> alive = alive_;
    setupState = SetupState::Running;
    JobQueued();
    threadCounter.fetch_add(1);  // counted from now, so nobody starts a job before the file is ready
    engine::ThreadPool::Shared().Post([this, source, destination, alive] {
        std::string error;
        bool copied = false;
        std::string journalMode;
        try {
            const auto installed = DatabaseInstaller::Install(source, destination);
            copied = installed.copied;
            if (!installed.ok)
                error = installed.error;
            else
                journalMode = DatabaseInstaller::PrepareForJobs(destination);
        } catch (const std::exception& e) {
            error = "cannot open " + destination.string() + ": " + e.what();
        }
        MainThreadDispatcher::executeInUpdate([this, alive, error, copied, journalMode, destination] {
            if (alive.expired()) return;
            CounterRelease release{threadCounter};
            if (!error.empty()) {
                setupState = SetupState::Failed;
                setupError = error;
                engine::Log::Error("CATCH : DBManager - Setup : the database could not be prepared: " + error);
                OnSetupFailed(setupError);
                return;
            }
            if (copied) engine::Log::Info("DBManager - Setup : copied the shipped database to " + destination.string());
            engine::Log::Info("DBManager - Setup : database " + destination.string() + " (journal " + journalMode + ")");
            dbPath = "URI=file:" + destination.string();
            setupState = SetupState::Done;
            OnSetupDone();
        });
        JobLeft();
    });
}

// ---- player and progress store ----

void DBManager::GetAllAchievements() {
    Job([](SqliteConnection& c) { return PlayerQueries::GetAllAchievements(c); },
        [this](std::vector<AchievementDataPtr>& list) {
            if (PlayerRegistry* registry = Registry()) registry->achievementDatas = std::move(list);
            OnAchievementsAllLoaded();
        });
}

void DBManager::GetPlayers() {
    Job([](SqliteConnection& c) { return PlayerQueries::GetPlayers(c); },
        [this](std::vector<PlayerPtr>& players) { OnPlayersLoaded(players); });
}

void DBManager::GetPlayerStatistics(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetPlayerStatistics(c, playerId); },
        [this, playerId](std::vector<Statistics>& list) {
            if (Player* p = FindLoadedPlayer(playerId)) {
                p->statistics = std::move(list);
                OnPlayerStatisticsLoaded(1);
            }
        });
}

void DBManager::GetPlayerSettings(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetPlayerSettings(c, playerId); },
        [this, playerId](std::vector<Settings>& list) {
            if (Player* p = FindLoadedPlayer(playerId)) {
                p->settings = std::move(list);
                OnPlayerSettingsLoaded(2);
            }
        });
}

void DBManager::GetPlayerAchievements(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetPlayerAchievements(c, playerId); },
        [this, playerId](std::vector<AchievementDataPtr>& list) {
            if (Player* p = FindLoadedPlayer(playerId)) {
                p->achievements = std::move(list);
                OnPlayerAchievementsLoaded(3);
            }
        });
}

void DBManager::GetAllQuestionsFaulty(const Player& player) {
    const int playerId = player.id;
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetAllQuestionsFaulty(c, playerId); },
        [this, playerId](std::vector<QuestionPtr>& list) {
            if (Player* p = FindLoadedPlayer(playerId)) {
                p->questionsFaulty = std::move(list);
                OnQuestionsFaultyLoaded(4);
            }
        });
}

namespace {
// The outcome of a player insert: the new id, or why the store refused it.
struct AddedPlayer {
    int id = -1;
    std::string error;
};
} // namespace

void DBManager::AddPlayer(const Player& player) {
    const AddNewPlayerState state{player.name, player.playerGrade, player.avatarId};
    // A refused insert (a full disk) comes back as its error, so that the add
    // is reported as failed instead of never finishing.
    Job(
        [state](SqliteConnection& c) {
            AddedPlayer added;
            try {
                added.id = PlayerQueries::AddPlayer(c, state, DateTime::Now());
            } catch (const std::exception& e) {
                added.error = e.what();
            }
            return added;
        },
        [this, grade = state.grade](const AddedPlayer& added) {
            if (!added.error.empty()) return;
            const bool french = grade >= QuestionGrade::Vijfde;
            const int courses = french ? 4 : 3;
            for (int course = 0; course < courses; ++course) {
                // The mix a new player starts with adds up to 100: 25 each, or 34/33/33.
                const float percentage = french ? 0.25f : (course == 0 ? 0.34f : 0.33f);
                AddPlayerStatistics(grade, static_cast<QuestionCourse>(course), added.id, 0, 0);
                AddPlayerSettings(grade, static_cast<QuestionCourse>(course), added.id, percentage);
            }
        },
        [this](const AddedPlayer& added) {
            if (added.error.empty()) {
                OnPlayerAdded(added.id);
                return;
            }
            engine::Log::Error("CATCH : " + added.error);
            OnPlayerAddFailed();
        });
}

void DBManager::AddPlayerStatistics(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId,
                                    int answeredQuestions, int answeredCorrectly) {
    const AddStatisticsState state{questionGrade, questionCourse, playerId, answeredQuestions, answeredCorrectly};
    Job(
        [state](SqliteConnection& c) {
            PlayerQueries::AddPlayerStatistics(c, state);
            return state.questionGrade;
        },
        [this](QuestionGrade grade) { OnPlayerStatisticsAdded(grade, 1); });
}

void DBManager::AddPlayerSettings(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId,
                                  float percentage) {
    const AddQuestionSettingsState state{questionGrade, questionCourse, playerId, percentage};
    Job(
        [state](SqliteConnection& c) {
            PlayerQueries::AddPlayerSettings(c, state);
            return state.questionGrade;
        },
        [this](QuestionGrade grade) { OnPlayerSettingsAdded(grade, 2); });
}

void DBManager::AddPlayerAchievement(int playerId, int achievementId) {
    const AddPlayerAchievementState state{playerId, achievementId};
    Job(
        [state](SqliteConnection& c) {
            PlayerQueries::AddPlayerAchievement(c, state);
            return 0;
        },
        [this](int) { OnPlayerAchievementAdded(); });
}

void DBManager::AddPlayerFaultyQuestion(const Player& player, const Question& question) {
    const PlayerFaultyQuestion pair{player.id, question.id};
    Job(
        [pair](SqliteConnection& c) {
            PlayerQueries::AddPlayerFaultyQuestion(c, pair);
            return 0;
        },
        [](int) {});
}

void DBManager::UpdatePlayer(const Player& player) {
    // Only the stored fields, copied now: later changes on the main thread do
    // not mix into the write.
    const Player row(player.id, player.playerGrade, player.name, player.dateLastPlayed, player.avatarId,
                     player.totalScore, player.numberOfGamesPlayed, player.differentDaysPlayed,
                     player.numberOfTimesWon);
    Job([row](SqliteConnection& c) { return PlayerQueries::UpdatePlayer(c, row); },
        [this](int) { OnPlayerUpdated(); });
}

void DBManager::UpdatePlayerSettings(const Settings& settings) {
    Job([settings](SqliteConnection& c) { return PlayerQueries::UpdatePlayerSettings(c, settings); },
        [this](int) { OnPlayerSettingsUpdated(); });
}

void DBManager::UpdatePlayerStatistics(const Statistics& statistics) {
    Job([statistics](SqliteConnection& c) { return PlayerQueries::UpdatePlayerStatistics(c, statistics); },
        [this](int) { OnPlayerStatisticsUpdated(); });
}

void DBManager::DeletePlayer(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayer(c, playerId); },
        [this, playerId](int) {
            DeletePlayerStatistics(playerId);
            DeletePlayerSettings(playerId);
            DeletePlayerAchievements(playerId);
        },
        [this](int) { OnPlayerDeleted(); });
}

void DBManager::DeletePlayerStatistics(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayerStatistics(c, playerId); },
        [this](int) { OnPlayerStatisticsDeleted(); });
}

void DBManager::DeletePlayerSettings(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayerSettings(c, playerId); },
        [this](int) { OnPlayerSettingsDeleted(); });
}

void DBManager::DeletePlayerAchievements(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayerAchievements(c, playerId); },
        [this](int) { OnPlayerAchievementsDeleted(); });
}

void DBManager::DeletePlayerFaultyQuestion(const Player& player, const Question& question) {
    const PlayerFaultyQuestion pair{player.id, question.id};
    Job([pair](SqliteConnection& c) { return PlayerQueries::DeletePlayerFaultyQuestion(c, pair); }, [](int) {});
}

// ---- question store ----

void DBManager::GetQuestionOfTypeWithGradeAndCourseId(QuestionType questionType, QuestionGrade questionGrade,
                                                      QuestionCourse questionCourse) {
    const GetQuestionOfTypeWithGradeAndCourseIdState state{questionType, questionGrade, questionCourse};
    Job(
        [state](SqliteConnection& c) {
            auto pool = QuestionQueries::GetDrawPool(c, state);
            ListExtensions::Shuffle(pool);
            return pool;
        },
        [this](std::vector<QuestionPtr>& pool) {
            if (pool.empty()) return;
            const QuestionPtr question = pool.front();
            OnQuestionLoaded(question);
            UpdateQuestionLastAsked(question->id);
            GetAllAnswersForQuestionId(question->id);
        });
}

void DBManager::GetQuestion(int questionId) {
    Job([questionId](SqliteConnection& c) { return QuestionQueries::GetQuestion(c, questionId); },
        [this](QuestionPtr& question) {
            OnQuestionLoaded(question);
            GetAllAnswersForQuestionId(question->id);
        });
}

void DBManager::GetAllAnswersForQuestionId(int questionId) {
    Job([questionId](SqliteConnection& c) { return QuestionQueries::GetAllAnswersForQuestionId(c, questionId); },
        [this](std::vector<AnswerData>& answers) { OnAnswersLoaded(answers); });
}

void DBManager::UpdateQuestionLastAsked(int questionId) {
    Job([questionId](SqliteConnection& c) { return QuestionQueries::UpdateQuestionLastAsked(c, questionId, DateTime::Now()); },
        [this](int) { OnQuestionLastUpdated(); });
}
