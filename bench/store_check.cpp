// The cost of the database check at set-up: PRAGMA quick_check and the full
// integrity_check, and the whole check the set-up runs (quick check and the
// schema's tables and columns), on the shipped bank and on a family's file
// with 20 players (statistics, settings, medals, wrong answers).
//   bench_store_check [repetitions, default 20]
#include <cstdlib>

#include "store/DatabaseInstaller.h"
#include "store_common.h"

using namespace storebench;

namespace {
// Times each call by itself and returns the median, so a few slow runs, such as a first one with a
// cold file cache, hardly move the figure. With 20 repetitions it is the 11th smallest time.
double TimeIt(int repetitions, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < repetitions; ++i) {
        const auto start = Clock::now();
        run();
        ms.push_back(Ms(Clock::now() - start));
    }
    return Of(ms).p50;
}

void Measure(const char* what, const fs::path& file, int repetitions) {
    const auto pragma = [&](const char* sql) {
        // Opening and closing the connection fall inside the timed call, so they are part of each
        // figure.
        return TimeIt(repetitions, [&] {
            SqliteConnection c(file.string());  // a fresh connection, as at set-up
            SqliteCommand cmd(c, sql);
            // SQLite does the work while rows are stepped, so reading to the end makes the check
            // run in full. The rows themselves are not looked at.
            while (cmd.Read()) {
            }
        });
    };
    const double quick = pragma("PRAGMA quick_check");
    const double full = pragma("PRAGMA integrity_check");
    const double setup = TimeIt(repetitions, [&] {
        SqliteConnection c(file.string());
        // An empty text means no problem was found. Anything else ends the program, so no figures
        // are printed for a file that fails the check.
        if (!DatabaseInstaller::Problem(file, c).empty()) std::exit(1);
    });
    std::printf("%-28s %8.1f KB  quick_check %7.2f ms  integrity_check %7.2f ms  set-up check %7.2f ms\n", what,
                static_cast<double>(fs::file_size(file)) / 1024.0, quick, full, setup);
}
} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 20;
    const fs::path shipped = fs::path(VERAPOLO_ASSETS_DIR) / "StreamingAssets" / "verapolo.sqlite";
    const fs::path root = TempRoot("check");
    const fs::path family = root / "family.sqlite";
    // The rows below go into a copy, which leaves the shipped bank as it was for its own
    // measurement.
    fs::copy_file(shipped, family);
    {
        // The enclosing block closes this connection before the measuring starts.
        SqliteConnection c(family.string());
        // One transaction for all 1,220 inserts and the update; without it each statement would
        // commit, and wait for the disk, on its own.
        c.Exec("BEGIN");
        // The rows below use p as the player id without reading it back, so they count on the new
        // players getting ids 1 to 20 in order.
        for (int p = 1; p <= 20; ++p) {
            const std::string id = std::to_string(p);
            c.Exec("INSERT INTO Player (gradeId, name, lastPlayed) VALUES (" + std::to_string(p % 8) + ", 'Speler " + id +
                   "', '2024-07-01 10:00:00')");
            for (int course = 0; course < 4; ++course) {
                const std::string v = std::to_string(course) + ", " + id;
                c.Exec("INSERT INTO Statistics (courseId, playerId, numberOfAnsweredQuestions, "
                       "numberOfCorrectlyAnsweredQuestions) VALUES (" + v + ", 120, 80)");
                c.Exec("INSERT INTO QuestionSettings (courseId, playerId, percentage) VALUES (" + v + ", 0.25)");
            }
            for (int a = 0; a < 12; ++a)
                c.Exec("INSERT INTO PlayerAchievement (playerId, achievementId) VALUES (" + id + ", " +
                       std::to_string(a) + ")");
            // Forty different questions per player, with ids 7, 14 and so on up to 280.
            for (int q = 1; q <= 40; ++q)
                c.Exec("INSERT INTO PlayerFaultyQuestion (playerId, questionId) VALUES (" + id + ", " +
                       std::to_string(q * 7) + ")");
        }
        c.Exec("UPDATE Question SET lastAsked = '2024-07-01 10:00:00.0000000' WHERE id % 3 = 0");
        c.Exec("COMMIT");
    }
    Measure("shipped bank", shipped, repetitions);
    Measure("family file, 20 players", family, repetitions);
    std::error_code ec;
    // With the error code a failed removal neither throws nor changes the exit status.
    fs::remove_all(root, ec);
    return 0;
}
