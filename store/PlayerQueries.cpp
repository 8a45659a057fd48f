/*
 * Runs the SQL for players and the rows that hang on them, on a connection the caller supplies.
 * Readers turn each row into an object by column name and return an empty list when nothing
 * matches; updates and deletes return the number of rows changed. The small insert and delete
 * functions work alone or as steps of AddPlayerWithRows and DeletePlayerWithRows, which group them
 * in one transaction. A new player's row must come first there, because its id goes into the
 * dependent rows.
 */
#include "store/PlayerQueries.h"

#include <stdexcept>

#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"
#include "store/SqliteTransaction.h"

// The query has no ORDER BY, so callers must not rely on the order of the list; the same holds for
// the other readers here.
std::vector<AchievementDataPtr> PlayerQueries::GetAllAchievements(SqliteConnection& c) {
    std::vector<AchievementDataPtr> result;
    SqliteCommand cmd(c, "SELECT * from Achievement");
    while (cmd.Read()) result.push_back(std::make_shared<AchievementData>(cmd.GetInt("id"), cmd.GetString("name")));
    return result;
}

// Fills just the columns of the Player row; statistics, settings, achievements and wrong answers
// come from the separate queries below.
std::vector<PlayerPtr> PlayerQueries::GetPlayers(SqliteConnection& c) {
    std::vector<PlayerPtr> result;
    SqliteCommand cmd(c, "SELECT * from Player");
    while (cmd.Read()) {
        // Enums are stored as their integer values and cast back unchecked. Renumbering
        // QuestionGrade or QuestionCourse would therefore change the meaning of rows already in a
        // family's file.
        result.push_back(std::make_shared<Player>(
            cmd.GetInt("id"), static_cast<QuestionGrade>(cmd.GetInt("gradeId")), cmd.GetString("name"),
            cmd.GetDateTime("lastPlayed"), cmd.GetInt("avatarId"), cmd.GetInt("totalScore"),
            cmd.GetInt("numberOfGamesPlayed"), cmd.GetInt("differentDaysPlayed"), cmd.GetInt("numberOfTimesWon")));
    }
    return result;
}

std::vector<Statistics> PlayerQueries::GetPlayerStatistics(SqliteConnection& c, int playerId) {
    std::vector<Statistics> result;
    SqliteCommand cmd(c, "SELECT * from Statistics WHERE playerId = @PlayerId");
    cmd.Bind("@PlayerId", playerId);
    while (cmd.Read()) {
        // The player id is taken from the argument, since the WHERE clause has already fixed it.
        result.emplace_back(cmd.GetInt("id"), static_cast<QuestionCourse>(cmd.GetInt("courseId")), playerId,
                            cmd.GetInt("numberOfAnsweredQuestions"), cmd.GetInt("numberOfCorrectlyAnsweredQuestions"));
    }
    return result;
}

std::vector<Settings> PlayerQueries::GetPlayerSettings(SqliteConnection& c, int playerId) {
    std::vector<Settings> result;
    SqliteCommand cmd(c, "SELECT * FROM QuestionSettings WHERE playerId = @id;");
    cmd.Bind("@id", playerId);
    while (cmd.Read()) {
        // The row's own id is carried along because UpdatePlayerSettings finds its row by it.
        result.emplace_back(cmd.GetInt("id"), static_cast<QuestionCourse>(cmd.GetInt("courseId")),
                            cmd.GetInt("playerId"), cmd.GetFloat("percentage"));
    }
    return result;
}

// The inner join starts from the achievement definitions, so a PlayerAchievement row whose
// achievementId matches no Achievement yields nothing.
std::vector<AchievementDataPtr> PlayerQueries::GetPlayerAchievements(SqliteConnection& c, int playerId) {
    std::vector<AchievementDataPtr> result;
    SqliteCommand cmd(c,
                      "SELECT * FROM Achievement INNER JOIN PlayerAchievement ON Achievement.id = "
                      "PlayerAchievement.achievementId WHERE playerId = @id");
    cmd.Bind("@id", playerId);
    while (cmd.Read()) result.push_back(std::make_shared<AchievementData>(cmd.GetInt("id"), cmd.GetString("name")));
    return result;
}

// A question comes back once for each QuestionLanguage row it has, and not at all when it has
// none. The aliases give each column one plain name to read it by, with the translation as "name".
std::vector<QuestionPtr> PlayerQueries::GetAllQuestionsFaulty(SqliteConnection& c, int playerId) {
    std::vector<QuestionPtr> result;
    SqliteCommand cmd(c,
                      "SELECT Question.id as id, Question.gradeId as gradeId, Question.textInputPossible as "
                      "textInputPossible, Question.courseId as courseId, Question.miniGamePossible as "
                      "miniGamePossible, QuestionLanguage.translation as name FROM PlayerFaultyQuestion INNER JOIN "
                      "Question ON PlayerFaultyQuestion.questionId = Question.id INNER JOIN QuestionLanguage ON "
                      "Question.id = QuestionLanguage.questionId WHERE playerId = @id");
    cmd.Bind("@id", playerId);
    while (cmd.Read()) {
        // Fields not assigned below keep the defaults of a new Question; the answers are not read
        // here.
        auto q = std::make_shared<Question>();
        q->id = cmd.GetInt("id");
        q->questionGrade = static_cast<QuestionGrade>(cmd.GetInt("gradeId"));
        q->textInputPossible = cmd.GetFlag("textInputPossible");
        q->questionCourse = static_cast<QuestionCourse>(cmd.GetInt("courseId"));
        q->miniGamePossible = cmd.GetFlag("miniGamePossible");
        q->question = cmd.GetString("name");
        result.push_back(std::move(q));
    }
    return result;
}

// Inserts the Player row alone and returns its id; AddPlayerWithRows adds the course rows. The
// time comes from the caller, and the four counters start at 0.
int PlayerQueries::AddPlayer(SqliteConnection& c, const AddNewPlayerState& state, const DateTime& now) {
    {
        SqliteCommand insert(c,
                             "INSERT INTO Player (gradeId, name, avatarId, lastPlayed, totalScore, "
                             "numberOfGamesPlayed, differentDaysPlayed, numberOfTimesWon) VALUES (@grade, @name, "
                             "@avatarId, @date, 0, 0, 0, 0)");
        insert.Bind("@grade", static_cast<int>(state.grade))
            .Bind("@name", state.name)
            .Bind("@avatarId", state.avatarId)
            .Bind("@date", now);
        insert.ExecuteNonQuery();
    }
    // The connection is this job's own, so last_insert_rowid() is this insert's row.
    const std::int64_t rowid = SqliteCommand(c, "SELECT last_insert_rowid()").ExecuteScalar();
    // Reads the id column back instead of returning the rowid itself. The two are the same number
    // when id is an INTEGER PRIMARY KEY, and the lookup stays right if it is not.
    SqliteCommand lookup(c, "SELECT id FROM Player WHERE rowid=@rowid");
    lookup.Bind("@rowid", rowid);
    // In AddPlayerWithRows this exception leaves before the dependent rows are written and before
    // Commit.
    if (!lookup.Read()) throw std::runtime_error("the new player row was not found");
    return lookup.GetInt("id");
}

// Returns a fraction, not a percentage, although the column it ends up in is called percentage:
// 0.25 stands for 25 percent.
float PlayerQueries::DefaultShare(QuestionGrade grade, QuestionCourse course) {
    // The mix adds up to 100: four times 25, or 34/33/33.
    if (GradeHasFrench(grade)) return 0.25f;
    // Math takes the odd hundredth, so three courses give 0.34 + 0.33 + 0.33 = 1.00. Any course
    // other than Math gets 0.33; whether the grade has that course is not checked.
    return course == QuestionCourse::Math ? 0.34f : 0.33f;
}

// Creates the player with one statistics row and one settings row per course of the grade: a grade
// with three courses gives 1 + 3 + 3 = 7 inserts.
int PlayerQueries::AddPlayerWithRows(SqliteConnection& c, const AddNewPlayerState& state, const DateTime& now) {
    SqliteTransaction transaction(c);
    const int id = AddPlayer(c, state, now);
    // Counts through the enum by number, so the courses of a grade must be numbered from 0 without
    // gaps. CourseCountOf must also agree with GradeHasFrench: four courses without the French
    // shares would add up to 0.34 + 3 * 0.33 = 1.33.
    for (int course = 0; course < CourseCountOf(state.grade); ++course) {
        const auto questionCourse = static_cast<QuestionCourse>(course);
        AddPlayerStatistics(c, AddStatisticsState{state.grade, questionCourse, id, 0, 0});
        AddPlayerSettings(c, AddQuestionSettingsState{state.grade, questionCourse, id,
                                                      DefaultShare(state.grade, questionCourse)});
    }
    // Must stay after the loop, so that a player is not committed with some of the course rows
    // missing. An exception from any insert skips it.
    transaction.Commit();
    return id;
}

// The grade in the state is not written, as the Statistics row is tied to a course and a player;
// the grade itself is in the Player row.
void PlayerQueries::AddPlayerStatistics(SqliteConnection& c, const AddStatisticsState& s) {
    SqliteCommand cmd(c,
                      "INSERT INTO Statistics (courseId, playerId, numberOfAnsweredQuestions, "
                      "numberOfCorrectlyAnsweredQuestions) VALUES (@courseId, @playerId, @answeredQuestions, "
                      "@answeredCorrectly)");
    cmd.Bind("@courseId", static_cast<int>(s.questionCourse))
        .Bind("@playerId", s.playerId)
        .Bind("@answeredQuestions", s.answeredQuestions)
        .Bind("@answeredCorrectly", s.answeredCorrectly);
    cmd.ExecuteNonQuery();
}

// Stores the share as given. Neither its range nor the sum over the player's courses is checked
// here, so the caller has to keep the mix at 1.
void PlayerQueries::AddPlayerSettings(SqliteConnection& c, const AddQuestionSettingsState& s) {
    SqliteCommand cmd(c,
                      "INSERT INTO QuestionSettings (courseId, playerId, percentage) VALUES ( @courseId, "
                      "@playerId, @percentage);");
    cmd.Bind("@courseId", static_cast<int>(s.questionCourse)).Bind("@playerId", s.playerId).Bind("@percentage", s.percentage);
    cmd.ExecuteNonQuery();
}

// Does not look whether the player already has the achievement; what a repeated pair does is up to
// the table's constraints.
void PlayerQueries::AddPlayerAchievement(SqliteConnection& c, const AddPlayerAchievementState& s) {
    SqliteCommand cmd(c, "INSERT INTO PlayerAchievement (playerId, achievementId) VALUES (@playerId, @achievementId)");
    cmd.Bind("@playerId", s.playerId).Bind("@achievementId", s.achievementId);
    cmd.ExecuteNonQuery();
}

void PlayerQueries::AddPlayerFaultyQuestion(SqliteConnection& c, const PlayerFaultyQuestion& pair) {
    SqliteCommand cmd(c, "INSERT INTO PlayerFaultyQuestion (playerId, questionId) VALUES (@playerId, @questionId)");
    cmd.Bind("@playerId", pair.playerID).Bind("@questionId", pair.questionID);
    cmd.ExecuteNonQuery();
}

// Writes every listed column, not just changed ones, so the Player must be complete: an older copy
// would put older scores back. An unknown id is no error and returns 0.
int PlayerQueries::UpdatePlayer(SqliteConnection& c, const Player& p) {
    SqliteTransaction transaction(c);
    SqliteCommand cmd(c,
                      "UPDATE Player SET gradeId = @gradeId, name = @name, avatarId = @avatarId, lastPlayed = "
                      "@lastPlayedDate, totalScore = @totalScore, numberOfGamesPlayed = @numberOfGamesPlayed, "
                      "differentDaysPlayed = @differentDaysPlayed, numberOfTimesWon = @numberOfTimesWon WHERE id = "
                      "@id;");
    cmd.Bind("@gradeId", static_cast<int>(p.playerGrade))
        .Bind("@name", p.name)
        .Bind("@avatarId", p.avatarId)
        .Bind("@lastPlayedDate", p.dateLastPlayed)
        .Bind("@totalScore", p.totalScore)
        .Bind("@numberOfGamesPlayed", p.numberOfGamesPlayed)
        .Bind("@differentDaysPlayed", p.differentDaysPlayed)
        .Bind("@numberOfTimesWon", p.numberOfTimesWon)
        .Bind("@id", p.id);
    // SQLite counts the rows matched, so saving a player whose values are unchanged still gives 1.
    const int changed = cmd.ExecuteNonQuery();
    transaction.Commit();
    return changed;
}

// Finds the row by its own id, so the Settings must carry the id read from the database.
int PlayerQueries::UpdatePlayerSettings(SqliteConnection& c, const Settings& s) {
    SqliteCommand cmd(c, "UPDATE QuestionSettings SET percentage = @percentage WHERE id = @id;");
    cmd.Bind("@percentage", s.percentage).Bind("@id", s.id);
    return cmd.ExecuteNonQuery();
}

// Finds the row by course and player, so the id of the Statistics object is not needed. The
// numbers are new totals, not increments: after one more answer on top of 10, pass 11.
int PlayerQueries::UpdatePlayerStatistics(SqliteConnection& c, const Statistics& s) {
    SqliteCommand cmd(c,
                      "UPDATE Statistics SET numberOfAnsweredQuestions = @numberOfAnsweredQuestions, "
                      "numberOfCorrectlyAnsweredQuestions = @numberOfCorrectlyAnsweredQuestions WHERE courseId = "
                      "@courseId AND playerId = @playerId;");
    cmd.Bind("@numberOfAnsweredQuestions", s.numberOfAnsweredQuestions)
        .Bind("@numberOfCorrectlyAnsweredQuestions", s.numberOfCorrectlyAnsweredQuestions)
        .Bind("@courseId", static_cast<int>(s.questionCourse))
        .Bind("@playerId", s.playerId);
    return cmd.ExecuteNonQuery();
}

namespace {
// The statement must name its single parameter @id, whichever column it is compared with. Having
// no matching row is not an error and gives 0.
int DeleteByPlayer(SqliteConnection& c, const char* sql, int playerId) {
    SqliteCommand cmd(c, sql);
    cmd.Bind("@id", playerId);
    return cmd.ExecuteNonQuery();
}
} // namespace

// Removes the Player row alone; DeletePlayerWithRows also clears the statistics, settings and
// achievements.
int PlayerQueries::DeletePlayer(SqliteConnection& c, int id) {
    return DeleteByPlayer(c, "DELETE FROM Player WHERE id = @id;", id);
}
int PlayerQueries::DeletePlayerStatistics(SqliteConnection& c, int id) {
    return DeleteByPlayer(c, "DELETE FROM Statistics WHERE playerId = @id;", id);
}
int PlayerQueries::DeletePlayerSettings(SqliteConnection& c, int id) {
    return DeleteByPlayer(c, "DELETE FROM QuestionSettings WHERE playerId = @id;", id);
}
int PlayerQueries::DeletePlayerAchievements(SqliteConnection& c, int id) {
    return DeleteByPlayer(c, "DELETE FROM PlayerAchievement WHERE playerId = @id;", id);
}

// The result counts Player rows only: for a player with 4 statistics, 4 settings and 2
// achievements it is 1, not 11. With an unknown id it is 0, and the other deletes still run.
int PlayerQueries::DeletePlayerWithRows(SqliteConnection& c, int id) {
    SqliteTransaction transaction(c);
    const int players = DeletePlayer(c, id);
    DeletePlayerStatistics(c, id);
    DeletePlayerSettings(c, id);
    DeletePlayerAchievements(c, id);
    // All four deletes take effect together here; an exception in one of them leaves before this
    // point.
    transaction.Commit();
    return players;
}

// Matches on the pair rather than on a row id, so if the pair is stored more than once all its
// rows go and the result is above 1.
int PlayerQueries::DeletePlayerFaultyQuestion(SqliteConnection& c, const PlayerFaultyQuestion& pair) {
    SqliteCommand cmd(c, "DELETE FROM PlayerFaultyQuestion WHERE playerId = @playerID AND questionId = @questionID");
    // SQLite parameter names are case-sensitive, so these must be spelled as in this statement
    // (@playerID), not as in the insert (@playerId).
    cmd.Bind("@playerID", pair.playerID).Bind("@questionID", pair.questionID);
    return cmd.ExecuteNonQuery();
}
