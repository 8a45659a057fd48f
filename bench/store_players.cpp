// Player store figures:
//  - loading 20 players through GetPlayersWithParts, the one job the game's
//    load uses, until the last of the 80 part events (repeated, p50 and p99);
//  - the same through GetPlayers, then the four loads per player as jobs of
//    their own. The first load of each, which also opens connections and
//    prepares statements (one for the first, up to one per worker for the
//    second), is left out of the percentiles and shown apart as "first";
//  - 1,000 UpdatePlayerStatistics jobs queued at once: time until the last
//    event, and how many rows hold the written values (must be all).
//   bench_store_players [repetitions, default 50]
#include <cstdlib>

#include "store_common.h"

using namespace storebench;

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 50;
    const fs::path root = TempRoot("players");
    QuestionBank::BuildDatabase({BankQuestion{QuestionGrade::Derde, QuestionCourse::Math, "1 + 1?", false, false,
                                              {{"2", true}, {"3", false}}}},
                                ShippedPath(root));
    Store store(root);
    constexpr int kPlayers = 20;
    {
        SqliteConnection c(store.Copy().string());
        for (int p = 1; p <= kPlayers; ++p) {
            const int grade = p % 8;
            const int courses = grade >= 5 ? 4 : 3;
            c.Exec("INSERT INTO Player (gradeId, name, lastPlayed) VALUES (" + std::to_string(grade) + ", 'Speler " +
                   std::to_string(p) + "', '2024-07-01 10:00:00')");
            for (int course = 0; course < courses; ++course) {
                const std::string v = std::to_string(course) + ", " + std::to_string(p);
                c.Exec("INSERT INTO Statistics (courseId, playerId, numberOfAnsweredQuestions, "
                       "numberOfCorrectlyAnsweredQuestions) VALUES (" + v + ", 0, 0)");
                c.Exec("INSERT INTO QuestionSettings (courseId, playerId, percentage) VALUES (" + v + ", 0.25)");
            }
            c.Exec("INSERT INTO PlayerAchievement (playerId, achievementId) VALUES (" + std::to_string(p) + ", 3)");
            c.Exec("INSERT INTO PlayerFaultyQuestion (playerId, questionId) VALUES (" + std::to_string(p) + ", 1)");
        }
    }

    DBManager& db = *store.db;
    int progress = 0;
    std::vector<engine::Subscription> subs;
    bool partsAsJobs = true;
    const auto add = [&](int code) { progress += code; };
    subs.push_back(db.OnPlayerStatisticsLoaded.Subscribe(add));
    subs.push_back(db.OnPlayerSettingsLoaded.Subscribe(add));
    subs.push_back(db.OnPlayerAchievementsLoaded.Subscribe(add));
    subs.push_back(db.OnQuestionsFaultyLoaded.Subscribe(add));
    subs.push_back(db.OnPlayersLoaded.Subscribe([&](const std::vector<PlayerPtr>& players) {
        store.registry->playersAll = players;
        if (!partsAsJobs) return;  // GetPlayersWithParts read them already
        for (const auto& p : players) {
            db.GetPlayerStatistics(p->id);
            db.GetPlayerSettings(p->id);
            db.GetPlayerAchievements(p->id);
            db.GetAllQuestionsFaulty(*p);
        }
    }));
    // Each load until every player's ten events came, the first (cold) run shown apart.
    const auto timeLoads = [&](const char* what, bool asJobs, const std::function<void()>& load) {
        partsAsJobs = asJobs;
        std::vector<double> runs;
        for (int r = 0; r <= repetitions; ++r) {
            progress = 0;
            const auto start = Clock::now();
            load();
            Store::PumpUntil([&] { return progress == 10 * kPlayers; });
            runs.push_back(Ms(Clock::now() - start));
            Store::PumpUntil([&] { return db.threadCounter.load() == 0; });
        }
        const double first = runs.front();
        runs.erase(runs.begin());
        const auto p = Of(runs);
        std::printf("load 20 players (%s): p50 %.3f ms, p99 %.3f ms, max %.3f ms over %d runs; first %.3f ms\n", what,
                    p.p50, p.p99, p.max, repetitions, first);
    };
    // The game's load first, as in the game (its first job opens a connection):
    // the list and every player's parts in one job.
    timeLoads("GetPlayersWithParts, 1 job", false, [&] { db.GetPlayersWithParts(); });
    // The older way: the list, then four jobs per player.
    timeLoads("81 jobs", true, [&] { db.GetPlayers(); });

    // 1,000 statistics updates at once, each on a row of its own (players
    // 1001 to 1334, three courses), so every job must change exactly its row.
    constexpr int kUpdates = 1000, kFirst = 1001;
    {
        SqliteConnection c(store.Copy().string());
        c.Exec("BEGIN");
        for (int i = 0; i < kUpdates; ++i)
            c.Exec("INSERT INTO Statistics (courseId, playerId, numberOfAnsweredQuestions, "
                   "numberOfCorrectlyAnsweredQuestions) VALUES (" + std::to_string(i % 3) + ", " +
                   std::to_string(kFirst + i / 3) + ", 0, 0)");
        c.Exec("COMMIT");
    }
    int updated = 0;
    auto sub = db.OnPlayerStatisticsUpdated.Subscribe([&] { ++updated; });
    std::vector<double> bursts;
    std::vector<long long> written;
    for (int r = 1; r <= 5; ++r) {
        updated = 0;
        const auto start = Clock::now();
        for (int i = 0; i < kUpdates; ++i)
            db.UpdatePlayerStatistics(Statistics(0, static_cast<QuestionCourse>(i % 3), kFirst + i / 3, r * 10000 + i, r));
        Store::PumpUntil([&] { return updated == kUpdates; });
        bursts.push_back(Ms(Clock::now() - start));
        Store::PumpUntil([&] { return db.threadCounter.load() == 0; });
        SqliteConnection c(store.Copy().string());
        SqliteCommand check(c, "SELECT COUNT(*) FROM Statistics WHERE playerId >= @first AND "
                               "numberOfAnsweredQuestions = @r * 10000 + (playerId - @first) * 3 + courseId AND "
                               "numberOfCorrectlyAnsweredQuestions = @r");
        check.Bind("@first", kFirst).Bind("@r", r);
        written.push_back(static_cast<long long>(check.ExecuteScalar()));
    }
    const auto q = Of(bursts);
    std::printf("1000 UpdatePlayerStatistics at once (5 bursts): rows written per burst");
    for (auto w : written) std::printf(" %lld", w);
    std::printf(" of %d; until the last event p50 %.1f ms, max %.1f ms (%.3f ms per job)\n", kUpdates, q.p50, q.max,
                q.p50 / kUpdates);
    std::error_code ec;
    fs::remove_all(root, ec);
    return 0;
}
