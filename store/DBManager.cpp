/*
 * Runs database work off the main thread and hands results back on it as events. A job goes
 * through Job: the query runs on a pool worker with that thread's own connection, and its result
 * travels through MainThreadDispatcher to a step that stores it or raises events. Reads may
 * overlap, while writes pass one queue in call order. Setup comes first, since it sets the dbPath
 * that each job copies when called. Three things track a job: threadCounter until its step has
 * ended, inFlight_ until its worker body has ended, and alive_ for whether the manager still
 * exists.
 */
#include "store/DBManager.h"

#include <array>
#include <chrono>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

#include "core/MainThreadDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ThreadPool.h"
#include "engine/io/Application.h"
#include "store/DatabaseInstaller.h"
#include "store/PlayerQueries.h"
#include "store/QuestionQueries.h"
#include "store/SqliteConnection.h"

// Holds one outstanding job in threadCounter: raised when the job is posted,
// lowered when the last copy of the ticket goes, wherever that is (the result
// step ran, threw, was dropped from its batch, or the job was dropped at
// shutdown). On a worker the manager is alive (its destructor waits for the
// worker bodies); on the main thread alive_ tells.
class DBManager::JobTicket {
public:
    explicit JobTicket(DBManager& owner) : owner_(owner), alive_(owner.alive_) { owner.threadCounter.fetch_add(1); }
    ~JobTicket() {
        // After the manager is gone owner_ refers to a dead object, so the count is left alone.
        if (!alive_.expired()) owner_.threadCounter.fetch_sub(1);
    }
    // A copied ticket would lower the counter twice for one raise, so the holders of a job share
    // one ticket through a shared pointer.
    JobTicket(const JobTicket&) = delete;
    JobTicket& operator=(const JobTicket&) = delete;

private:
    DBManager& owner_;
    std::weak_ptr<int> alive_;
};

std::shared_ptr<DBManager::JobTicket> DBManager::Ticket() { return std::make_shared<JobTicket>(*this); }

DBManager::DBManager() = default;

void DBManager::Awake() { MainThreadDispatcher::initDispatcher(); }

void DBManager::Start() {
    if (setupState == SetupState::NotStarted) Setup();
}

DBManager::~DBManager() {
    // Quitting waits a moment at most: what is queued still runs within the
    // grace (a game's last writes take milliseconds), then queued jobs are
    // dropped, a running statement is interrupted and a wait for a lock that
    // another program holds ends; what they wrote is rolled back by their
    // transaction. Worker bodies are still waited for, since they use this
    // manager; result steps already posted then see the manager gone.
    {
        std::unique_lock lock(inFlightLock_);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kShutdownGraceMs);
        // False means the grace ran out with jobs still in flight; the wait after the interrupt
        // has no time limit.
        if (!inFlightDone_.wait_until(lock, deadline, [this] { return inFlight_ == 0; })) {
            // Set before the interrupt, so queued job bodies drop themselves instead of starting a
            // new statement, and a job that fails from here on counts as given up.
            stopping_.store(true);
            connections_.InterruptAll();
            inFlightDone_.wait(lock, [this] { return inFlight_ == 0; });
        }
    }
    stopping_.store(true);
    // No worker body is left at this point, so no connection is closed under a running query.
    connections_.CloseAll();
    if (droppedJobs_ > 0 || abandonedJobs_ > 0)
        engine::Log::Info("DBManager - Shutdown : " + std::to_string(droppedJobs_.load()) +
                          " queued database jobs dropped, " + std::to_string(abandonedJobs_.load()) +
                          " running ones given up");
    // Result steps run on the main thread as well, so none can be halfway when this expires; later
    // ones see it and return.
    alive_.reset();
}

// Called before a body is posted, not from within it, so the destructor cannot see zero while a
// body still waits for a thread.
void DBManager::JobQueued() {
    std::lock_guard lock(inFlightLock_);
    ++inFlight_;
}

void DBManager::JobLeft() {
    std::lock_guard lock(inFlightLock_);
    --inFlight_;
    // Notified under the lock: otherwise the destructor could finish its wait and destroy the
    // condition variable while this call still uses it.
    inFlightDone_.notify_all();
}

// Keeps writes in call order with at most one drain task at work. Of three quick calls the first
// starts the drain; while that is still running the other two only append, and it runs all three
// in turn.
void DBManager::PostWrite(std::function<void()> body) {
    {
        std::lock_guard lock(writeLock_);
        writes_.push_back(std::move(body));
        // The running drain will pick this body up: it lowers the flag in the same locked step in
        // which it finds the queue empty, so no body is left behind.
        if (writeDraining_) return;
        writeDraining_ = true;
    }
    JobQueued();  // the drain itself: the destructor waits for it as well
    engine::ThreadPool::Shared().Post([this] {
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard lock(writeLock_);
                if (writes_.empty()) {
                    writeDraining_ = false;
                    break;
                }
                // Only the queue is touched under the lock; the body runs after it, so PostWrite
                // does not wait for a statement to finish.
                next = std::move(writes_.front());
                writes_.pop_front();
            }
            try {
                next();
            } catch (...) {
                // A body reports its own failures; the writes after it still run.
            }
        }
        // Last use of the manager: once the count reaches zero the destructor may go on.
        JobLeft();
    });
}

// Runs query on a worker and step on the main thread with the query's result, passed as an lvalue
// so that step can move it out. If query throws, its error is logged and failed, when given, is
// called, both on the main thread; step is then not run. With writes set, the body joins the write
// queue.
template <class Query, class Step>
void DBManager::Job(Query query, Step step, bool writes, std::function<void()> failed) {
    if (stopping_.load()) return;
    // Copied here because dbPath is set on the main thread; the worker reads only its copy.
    const std::string connectionString = dbPath;
    std::weak_ptr<int> alive = alive_;
    auto ticket = Ticket();
    JobQueued();
    auto body = [this, connectionString, alive, ticket = std::move(ticket), query = std::move(query),
                 step = std::move(step), failed = std::move(failed)]() mutable {
        // The ticket leaves this body before JobLeft: past it the manager may go.
        if (stopping_.load()) {
            ++droppedJobs_;
            ticket.reset();
            JobLeft();
            return;
        }
        try {
            auto result = query(connections_.ForThisThread(connectionString));
            MainThreadDispatcher::executeInUpdate(
                [alive, ticket = std::move(ticket), result = std::move(result), step]() mutable {
                    const auto held = std::move(ticket);  // released as this run ends, also by a throw
                    // The step may capture the manager as a bare pointer, so it may run only while
                    // alive holds.
                    if (alive.expired()) return;
                    step(result);
                });
        } catch (const std::exception& e) {
            // The next job starts on a fresh connection, whatever this one was left in.
            connections_.DropForThisThread();
            // During shutdown the interrupt itself makes statements fail, so this is counted for
            // the destructor's log line rather than reported as an error.
            if (stopping_.load()) {
                ++abandonedJobs_;
            } else {
                // The exception ends with this handler, before the main thread gets to log it, so
                // only its text travels.
                std::string message = e.what();
                MainThreadDispatcher::executeInUpdate([alive, ticket, message, failed]() mutable {
                    const auto held = std::move(ticket);
                    if (alive.expired()) return;
                    engine::Log::Error("CATCH : " + message);
                    if (failed) failed();
                });
            }
        }
        // After a success the ticket has moved on and this does nothing; after a failure it gives
        // up the worker's own copy while the manager surely exists.
        ticket.reset();
        JobLeft();
    };
    if (writes)
        PostWrite(std::move(body));
    else
        engine::ThreadPool::Shared().Post(std::move(body));
}

template <class Query, class Step>
void DBManager::WriteJob(Query query, Step step) {
    Job(std::move(query), std::move(step), true);
}

// Gives null when there is no registry or no listed player has the id; callers must expect this
// after a deletion.
Player* DBManager::FindLoadedPlayer(int playerId) {
    PlayerRegistry* registry = playerRegistry.get();
    if (!registry) return nullptr;
    for (const auto& p : registry->playersAll)
        if (p && p->id == playerId) return p.get();
    return nullptr;
}

// The part codes are 1 for statistics, 2 for settings, 3 for achievements and 4 for wrongly
// answered questions. The part's own event comes first, then the one that carries the player id
// too.
void DBManager::LoadedPart(int playerId, int code, engine::Event<int>& event) {
    event(code);
    OnPlayerPartLoaded(playerId, code);
}

// ---- set-up ----

void DBManager::Setup() { Setup(engine::Application::StreamingAssetsPath(), engine::Application::PersistentDataPath()); }

// The worker checks, replaces or installs the database file and prepares it; the step on the main
// thread then publishes the outcome. Members that the main thread reads, such as setupState and
// dbPath, are set only there, never by the worker.
void DBManager::Setup(const std::filesystem::path& streamingAssets, const std::filesystem::path& persistentData) {
    const std::string source = (streamingAssets / _dbFileName).string();
    const std::filesystem::path destination = persistentData / _dbFileName;
    std::weak_ptr<int> alive = alive_;
    setupState = SetupState::Running;
    // Counted from now, so nobody starts a job before the file is ready.
    auto ticket = Ticket();
    JobQueued();
    engine::ThreadPool::Shared().Post([this, source, destination, alive, ticket = std::move(ticket)]() mutable {
        std::string error, unusable, kept, journalMode;
        bool copied = false;
        int abandonedParts = 0;
        try {
            abandonedParts = DatabaseInstaller::RemoveAbandonedParts(destination);
            std::error_code ec;
            if (std::filesystem::exists(destination, ec)) {
                {
                    // A connection of its own: the workers' set-up of theirs reads the file already.
                    SqliteConnection check(destination.string(), &stopping_);
                    // The check connection closes with this block, before KeepAside touches the
                    // file.
                    unusable = DatabaseInstaller::Problem(destination, check);
                }
                if (!unusable.empty()) {
                    kept = DatabaseInstaller::KeepAside(destination).string();
                    connections_.Renew();  // no worker goes on with the file kept aside
                }
            }
            const auto installed = DatabaseInstaller::Install(source, destination);
            copied = installed.copied;
            if (!installed.ok) {
                error = installed.error;
            } else {
                SqliteConnection& c = connections_.ForThisThread(destination.string());
                if (copied) {
                    // A file that was already there passed the same check above, so only a fresh
                    // copy is tested here.
                    if (const std::string problem = DatabaseInstaller::Problem(destination, c); !problem.empty())
                        error = "the shipped database cannot be used: " + problem;
                }
                if (error.empty()) journalMode = DatabaseInstaller::PrepareForJobs(c);
            }
        } catch (const std::exception& e) {
            connections_.DropForThisThread();
            error = "cannot open " + destination.string() + ": " + e.what();
        }
        // Posted on success and failure alike, with everything the worker found as copies. The
        // ticket keeps threadCounter raised until the events below have been raised.
        MainThreadDispatcher::executeInUpdate([this, alive, ticket = std::move(ticket), error, copied, journalMode,
                                               destination, unusable, kept, abandonedParts]() mutable {
            const auto held = std::move(ticket);
            if (alive.expired()) return;
            if (abandonedParts > 0)
                engine::Log::Info("DBManager - Setup : removed " + std::to_string(abandonedParts) +
                                  " copies left unfinished by an earlier start");
            if (!unusable.empty())
                engine::Log::Error("CATCH : DBManager - Setup : the database " + destination.string() +
                                   " cannot be used (" + unusable + "); kept it as " + kept +
                                   " and made a fresh one from the shipped bank");
            if (!error.empty()) {
                // dbPath is not set on this path, and the state and error text are in place before
                // listeners hear of it.
                setupState = SetupState::Failed;
                setupError = error;
                engine::Log::Error("CATCH : DBManager - Setup : the database could not be prepared: " + error);
                OnSetupFailed(setupError);
                return;
            }
            if (copied && unusable.empty())
                engine::Log::Info("DBManager - Setup : copied the shipped database to " + destination.string());
            engine::Log::Info("DBManager - Setup : database " + destination.string() + " (journal " + journalMode + ")");
            // Set before the events, since a listener may start a job at once and Job copies
            // dbPath when called.
            dbPath = "URI=file:" + destination.string();
            setupState = SetupState::Done;
            // Raised before OnSetupDone, so a replacement is known by the time loading starts.
            if (!kept.empty()) {
                databaseKeptAside = kept;
                OnDatabaseReplaced(databaseKeptAside);
            }
            OnSetupDone();
        });
        ticket.reset();
        JobLeft();
    });
}

// ---- player and progress store ----

void DBManager::GetAllAchievements() {
    Job([](SqliteConnection& c) { return PlayerQueries::GetAllAchievements(c); },
        [this](std::vector<AchievementDataPtr>& list) {
            // Without a registry the list is not stored, but the event still comes.
            if (PlayerRegistry* registry = playerRegistry.get()) registry->achievementDatas = std::move(list);
            OnAchievementsAllLoaded();
        });
}

void DBManager::GetPlayers() {
    Job([](SqliteConnection& c) { return PlayerQueries::GetPlayers(c); },
        [this](std::vector<PlayerPtr>& players) { OnPlayersLoaded(players); }, false,
        [this] { OnPlayersLoadFailed(); });
}

namespace {
// What GetPlayersWithParts read for one listed player; a part that could not
// be read has its error instead (its value stays empty).
struct PlayerPartsRead {
    int playerId = 0;
    std::vector<Statistics> statistics;
    std::vector<Settings> settings;
    std::vector<AchievementDataPtr> achievements;
    std::vector<QuestionPtr> questionsFaulty;
    std::array<std::string, 4> errors; // by part code - 1
};
struct PlayersRead {
    std::vector<PlayerPtr> players;
    std::vector<PlayerPartsRead> parts;
};

// Reads one part into value, or keeps why it could not be read.
template <class Value, class Read>
bool ReadPart(Value& value, std::string& error, Read read) {
    try {
        value = read();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}
} // namespace

// Main-thread half of a part read by GetPlayersWithParts: a kept error takes the same course as a
// failed single read, logged first and then raised with the part code.
template <class Field, class Value>
void DBManager::DeliverPart(int playerId, int code, const std::string& error, Field Player::*field, Value& value,
                            engine::Event<int>& event) {
    if (!error.empty()) {
        engine::Log::Error("CATCH : " + error);
        OnPlayerPartFailed(playerId, code);
        return;
    }
    StorePart(playerId, code, field, value, event);
}

template <class Field, class Value>
void DBManager::StorePart(int playerId, int code, Field Player::*field, Value& value, engine::Event<int>& event) {
    // A player a listener left out (a part of it failed, it was deleted) gets nothing more.
    if (Player* p = FindLoadedPlayer(playerId)) {
        // Stored before the events, so listeners find the part in the player. For questionsFaulty,
        // an optional, even an empty list marks the part as present.
        p->*field = std::move(value);
        LoadedPart(playerId, code, event);
    }
}

// Reads the list and four parts for each player in one job: three players make 13 reads, but one
// trip through a worker and one main-thread step. A part that fails spoils only itself; if the
// list fails, nothing is delivered and OnPlayersLoadFailed is raised.
void DBManager::GetPlayersWithParts() {
    Job(
        [this](SqliteConnection& c) {
            PlayersRead read;
            read.players = PlayerQueries::GetPlayers(c);
            bool failed = false;
            for (const auto& player : read.players) {
                PlayerPartsRead& parts = read.parts.emplace_back();
                const int id = parts.playerId = player->id;
                auto& e = parts.errors;
                // The compound assignment evaluates its right side each time, so a failed part
                // does not stop the reading of the next ones; a short-circuit test would.
                failed |= !ReadPart(parts.statistics, e[0], [&] { return PlayerQueries::GetPlayerStatistics(c, id); });
                failed |= !ReadPart(parts.settings, e[1], [&] { return PlayerQueries::GetPlayerSettings(c, id); });
                failed |=
                    !ReadPart(parts.achievements, e[2], [&] { return PlayerQueries::GetPlayerAchievements(c, id); });
                failed |=
                    !ReadPart(parts.questionsFaulty, e[3], [&] { return PlayerQueries::GetAllQuestionsFaulty(c, id); });
            }
            // As after any failed job: the next one starts on a fresh connection, whatever this one was left in.
            if (failed) connections_.DropForThisThread();
            return read;
        },
        [this](PlayersRead& read) {
            // The parts are matched to players through the registry, so the list has to reach
            // listeners first.
            OnPlayersLoaded(read.players);
            for (auto& parts : read.parts) {
                const int id = parts.playerId;
                DeliverPart(id, 1, parts.errors[0], &Player::statistics, parts.statistics, OnPlayerStatisticsLoaded);
                DeliverPart(id, 2, parts.errors[1], &Player::settings, parts.settings, OnPlayerSettingsLoaded);
                DeliverPart(id, 3, parts.errors[2], &Player::achievements, parts.achievements,
                            OnPlayerAchievementsLoaded);
                DeliverPart(id, 4, parts.errors[3], &Player::questionsFaulty, parts.questionsFaulty,
                            OnQuestionsFaultyLoaded);
            }
        },
        false, [this] { OnPlayersLoadFailed(); });
}

// Job logs the error and checks that the manager is alive before it calls this.
std::function<void()> DBManager::PartFailed(int playerId, int code) {
    return [this, playerId, code] { OnPlayerPartFailed(playerId, code); };
}

void DBManager::GetPlayerStatistics(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetPlayerStatistics(c, playerId); },
        [this, playerId](std::vector<Statistics>& list) {
            StorePart(playerId, 1, &Player::statistics, list, OnPlayerStatisticsLoaded);
        },
        false, PartFailed(playerId, 1));
}

void DBManager::GetPlayerSettings(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetPlayerSettings(c, playerId); },
        [this, playerId](std::vector<Settings>& list) {
            StorePart(playerId, 2, &Player::settings, list, OnPlayerSettingsLoaded);
        },
        false, PartFailed(playerId, 2));
}

void DBManager::GetPlayerAchievements(int playerId) {
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetPlayerAchievements(c, playerId); },
        [this, playerId](std::vector<AchievementDataPtr>& list) {
            StorePart(playerId, 3, &Player::achievements, list, OnPlayerAchievementsLoaded);
        },
        false, PartFailed(playerId, 3));
}

void DBManager::GetAllQuestionsFaulty(const Player& player) {
    // Only the id crosses to the worker; the player reference may not outlive this call.
    const int playerId = player.id;
    Job([playerId](SqliteConnection& c) { return PlayerQueries::GetAllQuestionsFaulty(c, playerId); },
        [this, playerId](std::vector<QuestionPtr>& list) {
            StorePart(playerId, 4, &Player::questionsFaulty, list, OnQuestionsFaultyLoaded);
        },
        false, PartFailed(playerId, 4));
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
    // A refused add (a full disk) comes back as its error, so that it is
    // reported as failed instead of never finishing; its transaction left nothing.
    WriteJob(
        [state](SqliteConnection& c) {
            AddedPlayer added;
            try {
                added.id = PlayerQueries::AddPlayerWithRows(c, state, DateTime::Now());
            } catch (const std::exception& e) {
                added.error = e.what();
            }
            return added;
        },
        [this, grade = state.grade](const AddedPlayer& added) {
            if (!added.error.empty()) {
                engine::Log::Error("CATCH : " + added.error);
                OnPlayerAddFailed();
                return;
            }
            OnPlayerAdded(added.id);
            // One job did the whole insert, yet the events come once for each course: a grade with
            // two courses gives statistics, settings, statistics, settings. The numbers are the
            // part codes.
            for (int course = 0; course < CourseCountOf(grade); ++course) {
                OnPlayerStatisticsAdded(grade, 1);
                OnPlayerSettingsAdded(grade, 2);
            }
        });
}

void DBManager::AddPlayerStatistics(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId,
                                    int answeredQuestions, int answeredCorrectly) {
    const AddStatisticsState state{questionGrade, questionCourse, playerId, answeredQuestions, answeredCorrectly};
    WriteJob(
        [state](SqliteConnection& c) {
            PlayerQueries::AddPlayerStatistics(c, state);
            return state.questionGrade;
        },
        [this](QuestionGrade grade) { OnPlayerStatisticsAdded(grade, 1); });
}

void DBManager::AddPlayerSettings(QuestionGrade questionGrade, QuestionCourse questionCourse, int playerId,
                                  float percentage) {
    const AddQuestionSettingsState state{questionGrade, questionCourse, playerId, percentage};
    WriteJob(
        [state](SqliteConnection& c) {
            PlayerQueries::AddPlayerSettings(c, state);
            return state.questionGrade;
        },
        [this](QuestionGrade grade) { OnPlayerSettingsAdded(grade, 2); });
}

void DBManager::AddPlayerAchievement(int playerId, int achievementId) {
    const AddPlayerAchievementState state{playerId, achievementId};
    WriteJob(
        [state](SqliteConnection& c) {
            PlayerQueries::AddPlayerAchievement(c, state);
            // Job stores and passes on a result, so a query without one returns a dummy value.
            return 0;
        },
        [this](int) { OnPlayerAchievementAdded(); });
}

// Raises no event when done; the job still counts in threadCounter until its empty step has run.
void DBManager::AddPlayerFaultyQuestion(const Player& player, const Question& question) {
    const PlayerFaultyQuestion pair{player.id, question.id};
    WriteJob(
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
    WriteJob([row](SqliteConnection& c) { return PlayerQueries::UpdatePlayer(c, row); },
        [this](int) { OnPlayerUpdated(); });
}

void DBManager::UpdatePlayerSettings(const Settings& settings) {
    WriteJob([settings](SqliteConnection& c) { return PlayerQueries::UpdatePlayerSettings(c, settings); },
        [this](int) { OnPlayerSettingsUpdated(); });
}

void DBManager::UpdatePlayerStatistics(const Statistics& statistics) {
    WriteJob([statistics](SqliteConnection& c) { return PlayerQueries::UpdatePlayerStatistics(c, statistics); },
        [this](int) { OnPlayerStatisticsUpdated(); });
}

void DBManager::DeletePlayer(int playerId) {
    WriteJob([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayerWithRows(c, playerId); },
        [this](int) {
            // One job deletes the player together with its rows, and the events come as if each
            // kind had been deleted on its own, the player's first.
            OnPlayerDeleted();
            OnPlayerStatisticsDeleted();
            OnPlayerSettingsDeleted();
            OnPlayerAchievementsDeleted();
        });
}

void DBManager::DeletePlayerStatistics(int playerId) {
    WriteJob([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayerStatistics(c, playerId); },
        [this](int) { OnPlayerStatisticsDeleted(); });
}

void DBManager::DeletePlayerSettings(int playerId) {
    WriteJob([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayerSettings(c, playerId); },
        [this](int) { OnPlayerSettingsDeleted(); });
}

void DBManager::DeletePlayerAchievements(int playerId) {
    WriteJob([playerId](SqliteConnection& c) { return PlayerQueries::DeletePlayerAchievements(c, playerId); },
        [this](int) { OnPlayerAchievementsDeleted(); });
}

void DBManager::DeletePlayerFaultyQuestion(const Player& player, const Question& question) {
    const PlayerFaultyQuestion pair{player.id, question.id};
    WriteJob([pair](SqliteConnection& c) { return PlayerQueries::DeletePlayerFaultyQuestion(c, pair); }, [](int) {});
}

// ---- question store ----

std::uint32_t DBManager::DrawSeed() {
    // Taken on the main thread, in call order, from the game's random source.
    return static_cast<std::uint32_t>(engine::Random::Range(0, std::numeric_limits<int>::max()));
}

void DBManager::GetQuestionOfTypeWithGradeAndCourseId(QuestionType questionType, QuestionGrade questionGrade,
                                                      QuestionCourse questionCourse) {
    const GetQuestionOfTypeWithGradeAndCourseIdState state{questionType, questionGrade, questionCourse, DrawSeed()};
    // The drawn question's answers are read by the same job, from the same
    // snapshot: a second round trip through a worker and a frame would only
    // delay them. They are still raised after the question.
    Job([state](SqliteConnection& c) { return QuestionQueries::DrawQuestion(c, state); },
        [this](QuestionQueries::Draw& draw) {
            // When nothing matches, none of the events below is raised.
            if (!draw.question) return;
            OnQuestionLoaded(draw.question);
            // Only queues a write; OnQuestionLastUpdated can come no earlier than after this step,
            // so listeners get question, answers and then the update.
            UpdateQuestionLastAsked(draw.question->id);
            OnAnswersLoaded(draw.answers);
        });
}

// Takes two jobs: the answers are requested once the question has arrived, so OnAnswersLoaded
// comes in a later step. Unlike a drawn question, this one does not get its last-asked time
// updated.
void DBManager::GetQuestion(int questionId) {
    Job([questionId](SqliteConnection& c) { return QuestionQueries::GetQuestion(c, questionId); },
        [this](QuestionPtr& question) {
            OnQuestionLoaded(question);
            GetAllAnswersForQuestionId(question->id);
        });
}

void DBManager::GetAllAnswersForQuestionId(int questionId) {
    // The capture is evaluated at the call, so the seed is still drawn on the calling thread.
    Job([questionId, seed = DrawSeed()](SqliteConnection& c) {
            return QuestionQueries::GetAllAnswersForQuestionId(c, questionId, seed);
        },
        [this](std::vector<AnswerData>& answers) { OnAnswersLoaded(answers); });
}

void DBManager::UpdateQuestionLastAsked(int questionId) {
    // The time is taken when the write runs, not when it is queued.
    WriteJob([questionId](SqliteConnection& c) { return QuestionQueries::UpdateQuestionLastAsked(c, questionId, DateTime::Now()); },
        [this](int) { OnQuestionLastUpdated(); });
}
