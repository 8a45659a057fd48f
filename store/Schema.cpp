#include "store/Schema.h"

#include <cctype>
#include <set>
#include <vector>

#include "store/SqliteCommand.h"
#include "store/SqliteConnection.h"

// AUTOINCREMENT keeps the ids of deleted players from being handed
// out again: their rows in PlayerFaultyQuestion stay behind and must not pass
// to a new player.
static const char* const kTables = R"sql(
CREATE TABLE Question (
    id INTEGER PRIMARY KEY,
    gradeId INTEGER NOT NULL,
    courseId INTEGER NOT NULL,
    textInputPossible INTEGER NOT NULL DEFAULT 0,
    miniGamePossible INTEGER NOT NULL DEFAULT 0,
    lastAsked TEXT
);
CREATE TABLE QuestionLanguage (
    id INTEGER PRIMARY KEY,
    questionId INTEGER NOT NULL,
    translation TEXT NOT NULL
);
CREATE TABLE Answer (
    id INTEGER PRIMARY KEY,
    isCorrect INTEGER NOT NULL,
    questionId INTEGER NOT NULL
);
CREATE TABLE AnswerLanguage (
    id INTEGER PRIMARY KEY,
    answerId INTEGER NOT NULL,
    translation TEXT NOT NULL
);
CREATE TABLE Achievement (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL
);
CREATE TABLE Player (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    gradeId INTEGER NOT NULL,
    name TEXT NOT NULL,
    lastPlayed TEXT,
    avatarId INTEGER NOT NULL DEFAULT 1,
    totalScore INTEGER NOT NULL DEFAULT 0,
    numberOfGamesPlayed INTEGER NOT NULL DEFAULT 0,
    differentDaysPlayed INTEGER NOT NULL DEFAULT 0,
    numberOfTimesWon INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE Statistics (
    id INTEGER PRIMARY KEY,
    courseId INTEGER NOT NULL,
    playerId INTEGER NOT NULL,
    numberOfAnsweredQuestions INTEGER NOT NULL DEFAULT 0,
    numberOfCorrectlyAnsweredQuestions INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE QuestionSettings (
    id INTEGER PRIMARY KEY,
    courseId INTEGER NOT NULL,
    playerId INTEGER NOT NULL,
    percentage REAL NOT NULL
);
CREATE TABLE PlayerAchievement (
    playerId INTEGER NOT NULL,
    achievementId INTEGER NOT NULL
);
CREATE TABLE PlayerFaultyQuestion (
    playerId INTEGER NOT NULL,
    questionId INTEGER NOT NULL
);
)sql";

// The draw filters on grade and course (and for minigame and typed turns on
// their flag) and takes the oldest lastAsked first: one index per kind of
// draw, so the pool is read in order from the index alone, without a look at
// the table's rows. id follows lastAsked so that equal dates keep the row
// order, as without the flag columns. The joins look rows up by question and
// answer; the player loads, updates and deletes go by player (and course).
static const char* const kIndexes = R"sql(
CREATE INDEX IF NOT EXISTS Question_draw ON Question (gradeId, courseId, lastAsked, id, textInputPossible,
    miniGamePossible);
CREATE INDEX IF NOT EXISTS Question_drawMiniGame ON Question (gradeId, courseId, miniGamePossible, lastAsked, id,
    textInputPossible);
CREATE INDEX IF NOT EXISTS Question_drawTextInput ON Question (gradeId, courseId, textInputPossible, lastAsked, id,
    miniGamePossible);
CREATE INDEX IF NOT EXISTS QuestionLanguage_questionId ON QuestionLanguage (questionId);
CREATE INDEX IF NOT EXISTS Answer_questionId ON Answer (questionId);
CREATE INDEX IF NOT EXISTS AnswerLanguage_answerId ON AnswerLanguage (answerId);
CREATE INDEX IF NOT EXISTS Statistics_player ON Statistics (playerId, courseId);
CREATE INDEX IF NOT EXISTS QuestionSettings_player ON QuestionSettings (playerId);
CREATE INDEX IF NOT EXISTS PlayerAchievement_player ON PlayerAchievement (playerId);
CREATE INDEX IF NOT EXISTS PlayerFaultyQuestion_player ON PlayerFaultyQuestion (playerId, questionId);
)sql";

static const char* const kDropIndexes = R"sql(
DROP INDEX IF EXISTS Question_draw;
DROP INDEX IF EXISTS Question_drawMiniGame;
DROP INDEX IF EXISTS Question_drawTextInput;
DROP INDEX IF EXISTS QuestionLanguage_questionId;
DROP INDEX IF EXISTS Answer_questionId;
DROP INDEX IF EXISTS AnswerLanguage_answerId;
DROP INDEX IF EXISTS Statistics_player;
DROP INDEX IF EXISTS QuestionSettings_player;
DROP INDEX IF EXISTS PlayerAchievement_player;
DROP INDEX IF EXISTS PlayerFaultyQuestion_player;
)sql";

// The columns the store's queries read or write, per table.
struct TableColumns {
    const char* table;
    std::vector<const char*> columns;
};
static const std::vector<TableColumns>& UsedColumns() {
    static const std::vector<TableColumns> used = {
        {"Question", {"id", "gradeId", "courseId", "textInputPossible", "miniGamePossible", "lastAsked"}},
        {"QuestionLanguage", {"questionId", "translation"}},
        {"Answer", {"id", "isCorrect", "questionId"}},
        {"AnswerLanguage", {"answerId", "translation"}},
        {"Achievement", {"id", "name"}},
        {"Player", {"id", "gradeId", "name", "lastPlayed", "avatarId", "totalScore", "numberOfGamesPlayed",
                    "differentDaysPlayed", "numberOfTimesWon"}},
        {"Statistics", {"id", "courseId", "playerId", "numberOfAnsweredQuestions",
                        "numberOfCorrectlyAnsweredQuestions"}},
        {"QuestionSettings", {"id", "courseId", "playerId", "percentage"}},
        {"PlayerAchievement", {"playerId", "achievementId"}},
        {"PlayerFaultyQuestion", {"playerId", "questionId"}},
    };
    return used;
}

void Schema::Create(SqliteConnection& connection) {
    CreateTables(connection);
    CreateIndexes(connection);
    connection.Exec("PRAGMA user_version = " + std::to_string(kVersion));
}

std::string Schema::Problem(SqliteConnection& connection) {
    const auto version = SqliteCommand(connection, "PRAGMA user_version").ExecuteScalar();
    if (version > kVersion)
        return "schema version " + std::to_string(version) + " is newer than this program's " +
               std::to_string(kVersion);
    for (const auto& [table, columns] : UsedColumns()) {
        // table_info takes no bound parameter; the names are our own constants.
        SqliteCommand info(connection, std::string("PRAGMA table_info(") + table + ")");
        // Column names in SQL are case-insensitive.
        const auto lower = [](std::string text) {
            for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            return text;
        };
        std::set<std::string> present;
        while (info.Read()) present.insert(lower(info.GetString("name")));
        if (present.empty()) return std::string("table ") + table + " is missing";
        for (const char* column : columns)
            if (!present.contains(lower(column))) return std::string("column ") + table + "." + column + " is missing";
    }
    return {};
}

void Schema::CreateTables(SqliteConnection& connection) { connection.Exec(kTables); }
void Schema::CreateIndexes(SqliteConnection& connection) { connection.Exec(kIndexes); }
void Schema::DropIndexes(SqliteConnection& connection) { connection.Exec(kDropIndexes); }
