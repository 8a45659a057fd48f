// The bot plays whole games in the real program: its JSON line after each
// game, and what the database holds afterwards for every player (games
// played, total score, the statistics of every answer, wins with ties, the
// earned achievements); a game that cannot go on is reported as stuck.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "ProgramRun.h"
#include "achievements/AchievementManager.h"
#include "core/Player.h"
#include "core/Statistics.h"
#include "support/TempDir.h"

namespace {

// Overwrites last with each non-empty line, so blank lines at the end do not matter; output
// without text gives an empty string.
std::string LastLine(const std::string& out) {
    std::istringstream in(out);
    std::string line, last;
    while (std::getline(in, line))
        if (!line.empty()) last = line;
    return last;
}

// One integer from a query on the run's database.
class Database {
public:
    // Read-only, so checking can neither change the program's database nor create one that is not
    // there.
    explicit Database(const std::filesystem::path& file) { sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); }
    ~Database() { sqlite3_close(db_); }
    // Binds id to ?1 and returns the first column of the first row. -1 means that the query did
    // not prepare or gave no row; an SQL NULL, such as a SUM over no rows, reads as 0.
    int Int(const std::string& sql, int id) const {
        sqlite3_stmt* st = nullptr;
        int value = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(st, 1, id);
            if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
        }
        // Finalizing must come before the destructor's sqlite3_close, which refuses to close while
        // statements are open. After a failed prepare st is null, which finalize accepts.
        sqlite3_finalize(st);
        return value;
    }
    // Gives -1 for a name without a row, which the callers catch with an assertion that the id is
    // at least 0.
    int PlayerId(const std::string& name) const {
        sqlite3_stmt* st = nullptr;
        int value = -1;
        sqlite3_prepare_v2(db_, "SELECT id FROM Player WHERE name = ?1", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) value = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return value;
    }

private:
    sqlite3* db_ = nullptr;
};

// Compares a game's JSON line with the rows stored for its players. It expects a data directory in
// which only this one game was played: the counters must be exactly 1 and the total score equal to
// this game's score.
void CheckBooking(const std::filesystem::path& dataDir, const nlohmann::json& game) {
    Database db(dataDir / "verapolo.sqlite");
    int best = 0;
    // The best score must be known before any player is checked, because winning is judged against
    // it.
    for (const auto& p : game["players"]) best = std::max(best, p["score"].get<int>());
    for (const auto& p : game["players"]) {
        const std::string name = p["name"];
        SCOPED_TRACE(name);
        const int id = db.PlayerId(name);
        ASSERT_GE(id, 0);
        EXPECT_EQ(p["turns"], 10);
        EXPECT_EQ(db.Int("SELECT numberOfGamesPlayed FROM Player WHERE id = ?1", id), 1);
        EXPECT_EQ(db.Int("SELECT totalScore FROM Player WHERE id = ?1", id), p["score"].get<int>());
        EXPECT_EQ(db.Int("SELECT differentDaysPlayed FROM Player WHERE id = ?1", id), 1);
        // Everyone who reaches the best score has won. With scores 12, 12 and 7 the first two
        // players both count a win and both must have place 1.
        const int won = p["score"].get<int>() == best ? 1 : 0;
        EXPECT_EQ(db.Int("SELECT numberOfTimesWon FROM Player WHERE id = ?1", id), won);
        EXPECT_EQ(p["place"].get<int>() == 1, won == 1);
        // Minigames are booked as answers too: 7 questions and 3 minigames must add up to 10 over
        // all courses.
        const int answered = p["questions"].get<int>() + p["minigames"].get<int>();
        EXPECT_EQ(db.Int("SELECT SUM(numberOfAnsweredQuestions) FROM Statistics WHERE playerId = ?1", id), answered);
        EXPECT_EQ(db.Int("SELECT SUM(numberOfCorrectlyAnsweredQuestions) FROM Statistics WHERE playerId = ?1", id),
                  p["right"].get<int>());
        // The achievements the rules give for what the database now holds, and no others.
        Player stored;
        stored.numberOfGamesPlayed = 1;
        stored.differentDaysPlayed = 1;
        stored.numberOfTimesWon = won;
        for (int course = 0; course < 4; ++course) {
            Statistics s;
            s.questionCourse = static_cast<QuestionCourse>(course);
            // A course without a row makes Int return -1; max turns that into 0 right answers, so
            // it cannot lower what the rules see.
            s.numberOfCorrectlyAnsweredQuestions = std::max(0, db.Int(
                "SELECT numberOfCorrectlyAnsweredQuestions FROM Statistics WHERE playerId = ?1 AND courseId = " +
                    std::to_string(course), id));
            stored.statistics.push_back(s);
        }
        const auto expected = AchievementManager::Qualifying(stored, p["score"].get<int>());
        EXPECT_EQ(db.Int("SELECT COUNT(*) FROM PlayerAchievement WHERE playerId = ?1", id), static_cast<int>(expected.size()));
    }
}

// One case: the text for --players, as name and grade pairs split by commas, and the number of
// players it names.
struct Game {
    const char* players;
    std::size_t count;
    bool endInMenu = false; // after the game: the end screen's continue, the menu, then the exit
};

TEST(AutoPlay, WholeGamesFinishAndAreBookedIntoTheProfiles) {
    // Four players end with the game itself; the single player also goes on through the menu, so
    // the checks on scene loads below run in both directions.
    for (const Game& g : {Game{"Lotte:Eerste,Milan:Derde,Noor:Vijfde,Papa:Ouder", 4}, Game{"Noor:Vijfde", 1, true}}) {
        SCOPED_TRACE(g.players);
        platformtest::TempDir dir;
        std::vector<std::string> args{"--headless", "--data-dir", dir.path().string(), "--autoplay", "1",
                                      "--players", g.players, "--seed", "42", "--right", "0.7"};
        if (g.endInMenu) args.push_back("--end-in-menu");
        const auto run = e2e::ProgramRun::Of(args);
        // On failure shows the last 3000 characters of the log. The size test keeps the unsigned
        // subtraction from wrapping when the log is shorter.
        ASSERT_EQ(run.exitStatus, 0) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
        // The search starts at the Game scene, so a Menu loaded before it does not count. The
        // newline keeps longer scene names that begin with Menu from matching.
        const auto menuAfterGame = run.err.find("Loading scene Menu\n", run.err.find("Loading scene Game"));
        EXPECT_EQ(menuAfterGame != std::string::npos, g.endInMenu);
        // When no Menu was found the start is npos, and a search from there finds nothing, so a
        // MainMenu loaded at startup is not mistaken for the return.
        EXPECT_EQ(run.err.find("Loading scene MainMenu\n", menuAfterGame) != std::string::npos, g.endInMenu);
        EXPECT_EQ(run.err.find("AutoPlayer : back in MainMenu after the last game") != std::string::npos, g.endInMenu);
        const auto game = nlohmann::json::parse(LastLine(run.out));
        EXPECT_EQ(game["game"], 1);
        EXPECT_EQ(game["mode"], "board");
        EXPECT_EQ(game["rounds"], 10);
        ASSERT_EQ(game["players"].size(), g.count);
        EXPECT_GT(game["frames"].get<int>(), 0);
        EXPECT_GT(game["virtualSeconds"].get<double>(), 0);
        EXPECT_TRUE(game.contains("wallSeconds"));
        // The keys come in the order scripts read them.
        const std::string line = LastLine(run.out);
        // The order has to be checked on the raw text, because nlohmann::json keeps object keys
        // sorted and the parsed game no longer shows it.
        EXPECT_LT(line.find("\"game\""), line.find("\"mode\""));
        EXPECT_LT(line.find("\"players\""), line.find("\"frames\""));
        EXPECT_LT(line.find("\"name\""), line.find("\"place\""));
        CheckBooking(dir.path(), game);
    }
}

// Parses the lines that begin with a brace and skips other output. A line that begins so but is
// not valid JSON throws and fails the test.
std::vector<nlohmann::json> Lines(const std::string& out) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line.front() == '{') lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Plays several practice runs in one start of the program, so the database must hold sums over the
// runs, while the days played stay at 1.
TEST(AutoPlay, PracticeRunsFinishAndEveryAnswerIsStored) {
    struct Case {
        const char* player;
        int typed;
    };
    for (const Case c : {Case{"Lotte:Eerste", 2}, Case{"Papa:Ouder", 0}}) {
        SCOPED_TRACE(c.player);
        platformtest::TempDir dir;
        // The case with typed questions plays three runs and the other one run, so both a single
        // run and added-up results are covered.
        const int runs = c.typed ? 3 : 1;
        const auto run = e2e::ProgramRun::Of({"--headless", "--data-dir", dir.path().string(), "--autoplay",
                                              std::to_string(runs), "--mode", "practice", "--players", c.player,
                                              "--seed", "7", "--right", "0.6"});
        ASSERT_EQ(run.exitStatus, 0) << run.err.substr(run.err.size() > 3000 ? run.err.size() - 3000 : 0);
        const auto lines = Lines(run.out);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(runs));
        // Each run's closing minigame is played in its own scene.
        int minigameScenes = 0;
        // Each search starts one character after the last match, so every load is counted once and
        // the loop ends at npos.
        for (std::size_t at = run.err.find("Loading scene MiniGame_"); at != std::string::npos;
             at = run.err.find("Loading scene MiniGame_", at + 1))
            ++minigameScenes;
        EXPECT_EQ(minigameScenes, runs);
        int right = 0, score = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& line = lines[i];
            EXPECT_EQ(line["game"], static_cast<int>(i) + 1);
            EXPECT_EQ(line["mode"], "practice");
            EXPECT_EQ(line["questions"], 10);
            EXPECT_EQ(line["typed"], c.typed);
            EXPECT_EQ(line["minigames"], 1);
            EXPECT_EQ(line["score"], line["right"]);  // one point per right answer
            right += line["right"].get<int>();
            score += line["score"].get<int>();
        }
        Database db(dir.path() / "verapolo.sqlite");
        // Takes the part before the colon: "Lotte:Eerste" gives "Lotte", the name under which the
        // profile is stored.
        const std::string name = std::string(c.player).substr(0, std::string(c.player).find(':'));
        const int id = db.PlayerId(name);
        ASSERT_GE(id, 0);
        // The closing minigame is not added to the ten answers of a run, unlike in the board game:
        // three runs store 30.
        EXPECT_EQ(db.Int("SELECT SUM(numberOfAnsweredQuestions) FROM Statistics WHERE playerId = ?1", id), 10 * runs);
        EXPECT_EQ(db.Int("SELECT SUM(numberOfCorrectlyAnsweredQuestions) FROM Statistics WHERE playerId = ?1", id), right);
        EXPECT_EQ(db.Int("SELECT numberOfGamesPlayed FROM Player WHERE id = ?1", id), runs);
        EXPECT_EQ(db.Int("SELECT totalScore FROM Player WHERE id = ?1", id), score);
        EXPECT_EQ(db.Int("SELECT differentDaysPlayed FROM Player WHERE id = ?1", id), 1);
        // One usage line per started or restarted run, with the platform.
        std::ifstream usage(dir.path() / "usage.jsonl");
        int started = 0;
        for (std::string text; std::getline(usage, text);) {
            const auto event = nlohmann::json::parse(text);
            // Other events share this log; one without a name reads as an empty text and is
            // skipped as well.
            if (event.value("name", "") != "scene_started_exercise") continue;
            ++started;
            EXPECT_FALSE(event.value("platform", "").empty()) << text;
        }
        EXPECT_EQ(started, runs);
    }
}

TEST(AutoPlay, AGameThatCannotGoOnIsReportedAsStuck) {
    // The shipped assets, but a board that cannot be used: the board scene
    // gives up, and the bot never sees its board.
    platformtest::TempDir dir;
    const auto assets = dir.path() / "assets";
    std::filesystem::create_directories(assets / "Board");
    // Links every top-level entry except Board, so only the board differs from the shipped assets
    // and nothing large is copied.
    for (const auto& entry : std::filesystem::directory_iterator(VERAPOLO_ASSETS_DIR))
        if (entry.path().filename() != "Board") std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    // Valid JSON with an empty tile list, so the program gets past parsing and stops at its check
    // for tiles.
    std::ofstream(assets / "Board" / "board.json") << "{\"tiles\":[]}";
    const auto run = e2e::ProgramRun::Of({"--headless", "--data-dir", (dir.path() / "data").string(), "--assets-dir",
                                          assets.string(), "--autoplay", "1", "--players", "Lotte:Eerste", "--seed", "1"});
    // A stuck game ends with status 3, which sets it apart from the 2 for refused options; the
    // JSON line is still written and names the scene and what the bot waited for.
    EXPECT_EQ(run.exitStatus, 3);
    const auto line = nlohmann::json::parse(LastLine(run.out));
    EXPECT_EQ(line["stuck"], true);
    EXPECT_FALSE(line["scene"].get<std::string>().empty());
    EXPECT_NE(line["waiting"].get<std::string>().find("board scene"), std::string::npos);
    EXPECT_NE(run.err.find("the board file has no tiles; back to the menu"), std::string::npos);
}

TEST(AutoPlay, OptionsThatCannotBePlayedAreRefused) {
    // In order: no players, two players in practice, an unknown grade, five players, and a --right
    // value above 1.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--autoplay", "1"},
          {"--headless", "--autoplay", "1", "--players", "Lotte:Eerste,Milan:Derde", "--mode", "practice"},
          {"--headless", "--autoplay", "1", "--players", "Lotte:Groot"},
          {"--headless", "--autoplay", "1", "--players", "A:Eerste,B:Eerste,C:Eerste,D:Eerste,E:Eerste"},
          {"--headless", "--autoplay", "1", "--players", "Lotte:Eerste", "--right", "1.5"}}) {
        const auto run = e2e::ProgramRun::Of(args);
        // The last argument labels the case in a failure message.
        EXPECT_EQ(run.exitStatus, 2) << args.back();
        EXPECT_NE(run.err.find("verapolo:"), std::string::npos);
    }
}

} // namespace
