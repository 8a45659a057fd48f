#include "store/Schema.h"

#include "store/SqliteConnection.h"

// Player: lastPlayed must stay the fourth column (the player load reads it by
// position). AUTOINCREMENT keeps the ids of deleted players from being handed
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

// The draw filters on grade and course and takes the oldest lastAsked first;
// the joins look rows up by question and answer; the player loads, updates and
// deletes go by player (and course).
static const char* const kIndexes = R"sql(
CREATE INDEX IF NOT EXISTS Question_draw ON Question (gradeId, courseId, lastAsked);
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
DROP INDEX IF EXISTS QuestionLanguage_questionId;
DROP INDEX IF EXISTS Answer_questionId;
DROP INDEX IF EXISTS AnswerLanguage_answerId;
DROP INDEX IF EXISTS Statistics_player;
DROP INDEX IF EXISTS QuestionSettings_player;
DROP INDEX IF EXISTS PlayerAchievement_player;
DROP INDEX IF EXISTS PlayerFaultyQuestion_player;
)sql";

void Schema::Create(SqliteConnection& connection) {
    CreateTables(connection);
    CreateIndexes(connection);
}

void Schema::CreateTables(SqliteConnection& connection) { connection.Exec(kTables); }
void Schema::CreateIndexes(SqliteConnection& connection) { connection.Exec(kIndexes); }
void Schema::DropIndexes(SqliteConnection& connection) { connection.Exec(kDropIndexes); }
