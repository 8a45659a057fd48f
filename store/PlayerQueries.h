#pragma once
// The SQL of the player and progress store, run on a job's own connection.
#include <vector>

#include "core/AchievementData.h"
#include "core/DateTime.h"
#include "core/Player.h"
#include "core/PlayerFaultyQuestion.h"
#include "core/Question.h"
#include "core/Settings.h"
#include "core/Statistics.h"
#include "store/AddNewPlayerState.h"
#include "store/AddPlayerAchievementState.h"
#include "store/AddQuestionSettingsState.h"
#include "store/AddStatisticsState.h"

class SqliteConnection;

class PlayerQueries {
public:
    static std::vector<AchievementDataPtr> GetAllAchievements(SqliteConnection& c);
    static std::vector<PlayerPtr> GetPlayers(SqliteConnection& c);
    static std::vector<Statistics> GetPlayerStatistics(SqliteConnection& c, int playerId);
    static std::vector<Settings> GetPlayerSettings(SqliteConnection& c, int playerId);
    static std::vector<AchievementDataPtr> GetPlayerAchievements(SqliteConnection& c, int playerId);
    static std::vector<QuestionPtr> GetAllQuestionsFaulty(SqliteConnection& c, int playerId);

    // Inserts the player row and returns the new player's id.
    static int AddPlayer(SqliteConnection& c, const AddNewPlayerState& state, const DateTime& now);
    // One transaction: the player row, and per course of the grade a zero
    // statistics row and a settings row with its default share.
    // Returns the new player's id.
    static int AddPlayerWithRows(SqliteConnection& c, const AddNewPlayerState& state, const DateTime& now);
    // A new player's share of the course: the mix adds up to 100.
    static float DefaultShare(QuestionGrade grade, QuestionCourse course);
    static void AddPlayerStatistics(SqliteConnection& c, const AddStatisticsState& state);
    static void AddPlayerSettings(SqliteConnection& c, const AddQuestionSettingsState& state);
    static void AddPlayerAchievement(SqliteConnection& c, const AddPlayerAchievementState& state);
    static void AddPlayerFaultyQuestion(SqliteConnection& c, const PlayerFaultyQuestion& pair);

    // Each returns the number of rows changed.
    static int UpdatePlayer(SqliteConnection& c, const Player& player);
    static int UpdatePlayerSettings(SqliteConnection& c, const Settings& settings);
    static int UpdatePlayerStatistics(SqliteConnection& c, const Statistics& statistics);
    static int DeletePlayer(SqliteConnection& c, int playerId);
    // One transaction: the player row with its statistics, settings and
    // achievements. Returns the player rows deleted (0 or 1).
    static int DeletePlayerWithRows(SqliteConnection& c, int playerId);
    static int DeletePlayerStatistics(SqliteConnection& c, int playerId);
    static int DeletePlayerSettings(SqliteConnection& c, int playerId);
    static int DeletePlayerAchievements(SqliteConnection& c, int playerId);
    static int DeletePlayerFaultyQuestion(SqliteConnection& c, const PlayerFaultyQuestion& pair);
};
