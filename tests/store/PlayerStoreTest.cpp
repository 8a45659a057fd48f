/*
 * Drives the player half of the store through its DBManager and checks both what it announces and
 * what it leaves on disk. A test boots a database from a three-question bank, subscribes an
 * EventJournal, queues calls and lets Settle() finish them before it compares the recorded event
 * lines with rows read by direct SQL. Loads add a second path: their results land in the Player
 * objects of registry->playersAll, so that list has to be set before the results arrive. Calls
 * return no result of their own, which is why ids and loaded lists are picked up from events.
 */
#include <numeric>

#include "StoreFixture.h"

using namespace storetest;

namespace {
// Ids follow this order from 1, so a test that links question 2 expects the Language question
// back. All three are for grade Derde.
std::vector<BankQuestion> Bank() {
    return {MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 3 x 4?"),
            MakeQuestion(QuestionGrade::Derde, QuestionCourse::Language, "Welk woord rijmt op 'boom'?"),
            MakeQuestion(QuestionGrade::Derde, QuestionCourse::WO, "Welk dier legt eieren?")};
}

// The lists of one stored player as rows: "course:answered:correct" and "course:percentage".
struct Rows {
    std::vector<std::string> statistics, settings;
};
} // namespace

// Boots the same bank before each test. The test of failing jobs repeats these steps by hand,
// because it needs a fresh database for every case.
class PlayerStore : public StoreTest {
public:
    void SetUp() override {
        StoreTest::SetUp();
        ShipAndBoot(Bank());
    }
    // Joins the columns inside SQL and sorts by courseId, so one vector comparison covers the
    // whole table part for a player. The percentage is compared as the text SQLite prints: 0.34
    // has to read back as "0.34", while a float widened to double would show as 0.340000003576279
    // and fail.
    Rows RowsOf(int playerId) const {
        const std::string id = std::to_string(playerId);
        return {Column("SELECT courseId || ':' || numberOfAnsweredQuestions || ':' || numberOfCorrectlyAnsweredQuestions "
                       "FROM Statistics WHERE playerId = " + id + " ORDER BY courseId"),
                Column("SELECT courseId || ':' || percentage FROM QuestionSettings WHERE playerId = " + id +
                       " ORDER BY courseId")};
    }
    // Adds a player and learns its id from the journal, as the call itself returns nothing. The
    // journal must be subscribed before the call; without any OnPlayerAdded line the result is -1.
    int AddPlayerAndSettle(const std::string& name, QuestionGrade grade, EventJournal& journal) {
        Player p;
        p.name = name;
        p.playerGrade = grade;
        p.avatarId = 7;
        db->AddPlayer(p);
        Settle();
        EXPECT_EQ(p.id, -1);  // the record passed in is not changed
        int id = -1;  // the latest one
        // The journal may still hold earlier adds, so the last match wins. The prefix
        // "OnPlayerAdded:" is 14 characters long, hence substr(14) starts at the id.
        for (const auto& l : journal.lines)
            if (l.rfind("OnPlayerAdded:", 0) == 0) id = std::stoi(l.substr(14));
        return id;
    }
};

TEST_F(PlayerStore, AddingAPlayerStoresOneRowPerCourseOfTheGrade) {
    struct Case {
        QuestionGrade grade;
        Rows rows;
    };
    // Expected rows per grade. Three courses split the whole as 0.34 + 0.33 + 0.33, the first
    // course taking the remainder; four courses get 0.25 each, and course 3 appears only for the
    // upper grades.
    const Case cases[] = {
        {QuestionGrade::Kleuter, {{"0:0:0", "1:0:0", "2:0:0"}, {"0:0.34", "1:0.33", "2:0.33"}}},
        {QuestionGrade::Derde, {{"0:0:0", "1:0:0", "2:0:0"}, {"0:0.34", "1:0.33", "2:0.33"}}},
        {QuestionGrade::Vijfde, {{"0:0:0", "1:0:0", "2:0:0", "3:0:0"}, {"0:0.25", "1:0.25", "2:0.25", "3:0.25"}}},
        {QuestionGrade::Ouder, {{"0:0:0", "1:0:0", "2:0:0", "3:0:0"}, {"0:0.25", "1:0.25", "2:0.25", "3:0.25"}}},
    };
    for (const auto& c : cases) {
        const int g = static_cast<int>(c.grade);
        SCOPED_TRACE(g);
        // A new journal per case starts the counts at zero, although the players of earlier cases
        // stay in the database.
        EventJournal journal(*db);
        // Taken before the add, so the stored lastPlayed can be no earlier than this moment.
        const DateTime before = DateTime::Now();
        const int id = AddPlayerAndSettle("Kind " + std::to_string(g), c.grade, journal);
        ASSERT_GT(id, 0);
        EXPECT_EQ(journal.Count("OnPlayerAdded:" + std::to_string(id)), 1);
        const int courses = static_cast<int>(c.rows.statistics.size());
        const std::string grade = std::to_string(g);
        // These event lines carry the grade and then a part code, 1 for statistics and 2 for
        // settings. One line is expected for each course row written.
        EXPECT_EQ(journal.Count("OnPlayerStatisticsAdded:" + grade + ",1"), courses);
        EXPECT_EQ(journal.Count("OnPlayerSettingsAdded:" + grade + ",2"), courses);
        // One player line plus two lines per course: 7 for a grade with three courses, 9 for one
        // with four.
        EXPECT_EQ(journal.lines.size(), static_cast<std::size_t>(1 + 2 * courses));  // nothing else
        const Rows rows = RowsOf(id);
        EXPECT_EQ(rows.statistics, c.rows.statistics);
        EXPECT_EQ(rows.settings, c.rows.settings);
        EXPECT_EQ(Scalar("SELECT avatarId FROM Player WHERE id = " + std::to_string(id)), 7);
        const auto stamped = DateTime::Parse(Column("SELECT lastPlayed FROM Player WHERE id = " + std::to_string(id))[0]);
        ASSERT_TRUE(stamped.has_value());
        EXPECT_GE(*stamped, before);
        // Every job, including the ones that write the course rows, must have been counted down
        // again once all is settled.
        EXPECT_EQ(db->threadCounter.load(), 0);
    }
}

TEST_F(PlayerStore, LoadsFillTheListedPlayerAndReportTheirProgressCodes) {
    EventJournal journal(*db);
    const int id = AddPlayerAndSettle("Lotte", QuestionGrade::Zesde, journal);
    // The links are written straight into the tables, so this test depends on the loads alone and
    // not on the calls that add achievements or faulty questions.
    Exec("INSERT INTO PlayerAchievement (playerId, achievementId) VALUES (" + std::to_string(id) + ", 15), (" +
         std::to_string(id) + ", 3)");
    Exec("INSERT INTO PlayerFaultyQuestion (playerId, questionId) VALUES (" + std::to_string(id) + ", 2)");
    // Drops the lines of the add, which are not part of what is checked below.
    journal.lines.clear();

    std::vector<PlayerPtr> loaded;
    auto sub = db->OnPlayersLoaded.Subscribe([&](const std::vector<PlayerPtr>& p) { loaded = p; });
    db->GetPlayers();
    db->GetAllAchievements();
    Settle();
    ASSERT_EQ(loaded.size(), 1u);
    const PlayerPtr p = loaded[0];
    EXPECT_EQ(p->id, id);
    EXPECT_EQ(p->name, "Lotte");
    EXPECT_EQ(p->playerGrade, QuestionGrade::Zesde);
    EXPECT_EQ(p->avatarId, 7);
    ASSERT_EQ(registry->achievementDatas.size(), 24u);
    // The position in the list has to equal the achievement id, from 0 to 23, so that an id can
    // serve as an index.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(registry->achievementDatas[static_cast<std::size_t>(i)]->id, i);
    EXPECT_EQ(registry->achievementDatas[9]->name, "Science20Questions");

    // The part loads look up their player in this list. p points to the same object as the listed
    // entry, so the results can be read through p afterwards.
    registry->playersAll = loaded;
    journal.lines.clear();
    db->GetPlayerStatistics(id);
    db->GetPlayerSettings(id);
    db->GetPlayerAchievements(id);
    db->GetAllQuestionsFaulty(*p);
    Settle();
    // The four loads are separate jobs, so the test does not fix their order. Each line has its
    // part code after the colon, and 1 + 2 + 3 + 4 = 10 with exactly four lines stands for one
    // report per part.
    int sum = 0;
    for (const auto& l : journal.lines) sum += std::stoi(l.substr(l.find(':') + 1));
    EXPECT_EQ(sum, 10);
    EXPECT_EQ(journal.lines.size(), 4u);
    ASSERT_EQ(p->statistics.size(), 4u);
    EXPECT_EQ(p->statistics[3].questionCourse, QuestionCourse::French);
    EXPECT_EQ(p->statistics[0].playerId, id);
    ASSERT_TRUE(p->settings.has_value());
    // The stored fractions come back as whole percentages, 0.25 as 25, in course order.
    EXPECT_EQ(p->GetPercentagesOfSettings(), (std::vector<int>{25, 25, 25, 25}));
    // The join reads the achievement's own id and name, not the link row's.
    ASSERT_EQ(p->achievements.size(), 2u);
    // Sorted first, because the order in which the links are read is not part of the check.
    std::vector<std::string> names{p->achievements[0]->name, p->achievements[1]->name};
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Math10Questions", "Played5Games"}));
    ASSERT_TRUE(p->questionsFaulty.has_value());
    ASSERT_EQ(p->questionsFaulty->size(), 1u);
    const Question& q = *(*p->questionsFaulty)[0];
    EXPECT_EQ(q.id, 2);
    EXPECT_EQ(q.question, "Welk woord rijmt op 'boom'?");
    EXPECT_EQ(q.questionCourse, QuestionCourse::Language);
    // The faulty list brings the question itself; its answers stay unset, which differs from an
    // empty list.
    EXPECT_FALSE(q.answers.has_value());
}

// The list and every listed player's four parts come from one job, in one
// result step, in code order per player; a part that cannot be read is
// reported for its player while the other parts still arrive.
TEST_F(PlayerStore, PlayersWithPartsArriveInOneResultStep) {
    EventJournal journal(*db);
    const int lotte = AddPlayerAndSettle("Lotte", QuestionGrade::Zesde, journal);
    const int noor = AddPlayerAndSettle("Noor", QuestionGrade::Eerste, journal);
    Exec("INSERT INTO PlayerAchievement (playerId, achievementId) VALUES (" + std::to_string(lotte) + ", 15)");
    Exec("INSERT INTO PlayerFaultyQuestion (playerId, questionId) VALUES (" + std::to_string(noor) + ", 2)");
    // As the game-state hub does: the list read is the list the parts go to.
    auto adopt = db->OnPlayersLoaded.Subscribe([&](const std::vector<PlayerPtr>& p) { registry->playersAll = p; });
    // The readable pass has to come first, since the dropped table stays gone for the rest of the
    // test.
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged ? "achievements unreadable" : "all readable");
        if (damaged) Exec("DROP TABLE PlayerAchievement");
        // Emptied so that the second pass cannot succeed on the players left by the first.
        registry->playersAll.clear();
        journal.lines.clear();
        engine::Log::ClearCaptured();
        db->GetPlayersWithParts();
        // Waits for the worker only. Settle() would deliver the result as well, and the number of
        // pending results could no longer be counted.
        engine::ThreadPool::Shared().WaitIdle();
        EXPECT_EQ(MainThreadDispatcher::Pending().PendingCount(), 1u);  // one job, one result
        // Delivers the one pending result on the main thread; all events below come out of this
        // single step.
        Frame();
        EXPECT_EQ(db->threadCounter.load(), 0);  // nothing followed up
        std::vector<std::string> expected{"OnPlayersLoaded:2"};
        for (const int id : {lotte, noor}) {
            // A failed part is reported as player id and part code, in the very place where its
            // loaded line would have stood.
            const std::string third = damaged ? "OnPlayerPartFailed:" + std::to_string(id) + ",3"
                                              : "OnPlayerAchievementsLoaded:3";
            expected.insert(expected.end(),
                            {"OnPlayerStatisticsLoaded:1", "OnPlayerSettingsLoaded:2", third, "OnQuestionsFaultyLoaded:4"});
        }
        EXPECT_EQ(journal.lines, expected);
        // The unreadable table is logged once per listed player, so two players give two lines.
        EXPECT_EQ(CatchLines().size(), damaged ? 2u : 0u);
        ASSERT_EQ(registry->playersAll.size(), 2u);
        const Player& first = *registry->playersAll[0];
        const Player& second = *registry->playersAll[1];
        EXPECT_EQ(first.id, lotte);
        EXPECT_EQ(first.statistics.size(), 4u);
        ASSERT_TRUE(first.settings.has_value());
        EXPECT_EQ(first.settings->size(), 4u);
        // Zero in the damaged pass also shows that the list holds newly read players, not those
        // that got an achievement in the first pass.
        EXPECT_EQ(first.achievements.size(), damaged ? 0u : 1u);
        ASSERT_TRUE(second.questionsFaulty.has_value());
        ASSERT_EQ(second.questionsFaulty->size(), 1u);
        EXPECT_EQ((*second.questionsFaulty)[0]->id, 2);
    }
}

// The player still exists in the database and only the list lacks it. The reads therefore find
// rows, and the results are dropped because there is no listed player to receive them.
TEST_F(PlayerStore, LoadsForAPlayerNoLongerListedAreDropped) {
    EventJournal journal(*db);
    const int gone = AddPlayerAndSettle("Weg", QuestionGrade::Eerste, journal);
    // Someone else is listed, with an id that cannot match, so a result given to the wrong player
    // would show up in this record.
    const PlayerPtr other = ListPlayer(gone + 100);
    other->statistics = {Statistics(1, QuestionCourse::Math, other->id, 5, 4)};
    journal.lines.clear();
    // The faulty-question load takes a Player instead of an id, so a record with the same id
    // stands in for the unlisted one.
    Player removed(gone, QuestionGrade::Eerste, "Weg", DateTime(), 1, 0, 0, 0, 0);
    db->GetPlayerStatistics(gone);
    db->GetPlayerSettings(gone);
    db->GetPlayerAchievements(gone);
    db->GetAllQuestionsFaulty(removed);
    Settle();
    EXPECT_TRUE(journal.lines.empty());
    ASSERT_EQ(other->statistics.size(), 1u);
    EXPECT_EQ(other->statistics[0].numberOfAnsweredQuestions, 5);
    EXPECT_FALSE(other->settings.has_value());
    EXPECT_EQ(db->threadCounter.load(), 0);
}

TEST_F(PlayerStore, UpdatesWriteTheValuesOfTheMomentOfTheCall) {
    EventJournal journal(*db);
    const int id = AddPlayerAndSettle("Wout", QuestionGrade::Derde, journal);
    journal.lines.clear();

    // Date-times go through the text form and must come back exactly.
    const DateTime dates[] = {DateTime(2024, 7, 1), DateTime(2024, 7, 1, 23, 59, 59, 9999999),
                              DateTime(2024, 2, 29, 12, 0, 0, 5000000), DateTime(2025, 1, 1, 0, 0, 0, 1)};
    for (const DateTime& date : dates) {
        SCOPED_TRACE(date.ToString());
        Player p(id, QuestionGrade::Vierde, "Wout V.", date, 12, 340, 9, 4, 2);
        db->UpdatePlayer(p);
        // The job may run any time after the call, so it must hold its own copy of the values. A
        // reference to p would write 9999 and "later" instead.
        p.totalScore = 9999;  // changed after the call: not part of the write
        p.name = "later";
        std::vector<PlayerPtr> loaded;
        auto sub = db->OnPlayersLoaded.Subscribe([&](const std::vector<PlayerPtr>& l) { loaded = l; });
        Settle();
        db->GetPlayers();
        Settle();
        ASSERT_EQ(loaded.size(), 1u);
        const Player& back = *loaded[0];
        EXPECT_EQ(back.dateLastPlayed, date);
        EXPECT_EQ(back.name, "Wout V.");
        EXPECT_EQ(back.playerGrade, QuestionGrade::Vierde);
        EXPECT_EQ(back.avatarId, 12);
        EXPECT_EQ(back.totalScore, 340);
        EXPECT_EQ(back.numberOfGamesPlayed, 9);
        EXPECT_EQ(back.differentDaysPlayed, 4);
        EXPECT_EQ(back.numberOfTimesWon, 2);
    }
    // One update for each of the four dates; the reloads in between raise other events and do not
    // count here.
    EXPECT_EQ(journal.Count("OnPlayerUpdated"), 4);

    // Looks up the real row id, so that the settings record below names an existing row.
    const int settingsId = static_cast<int>(
        Scalar("SELECT id FROM QuestionSettings WHERE courseId = 2 AND playerId = " + std::to_string(id)));
    db->UpdatePlayerSettings(Settings(settingsId, QuestionCourse::WO, id, 0.5f));
    // The statistics update goes by course and player; the record's own id is not used.
    db->UpdatePlayerStatistics(Statistics(-77, QuestionCourse::Language, id, 12, 9));
    // No French row for this grade: nothing changes, still reported.
    db->UpdatePlayerStatistics(Statistics(0, QuestionCourse::French, id, 3, 3));
    Settle();
    const Rows rows = RowsOf(id);
    EXPECT_EQ(rows.statistics, (std::vector<std::string>{"0:0:0", "1:12:9", "2:0:0"}));
    // Only course 2 changes. The percentages now add up to 1.17, so an update writes the given
    // value and does not rebalance the other courses.
    EXPECT_EQ(rows.settings, (std::vector<std::string>{"0:0.34", "1:0.33", "2:0.5"}));
    EXPECT_EQ(journal.Count("OnPlayerSettingsUpdated"), 1);
    EXPECT_EQ(journal.Count("OnPlayerStatisticsUpdated"), 2);
}

TEST_F(PlayerStore, DeletingAPlayerKeepsItsWronglyAnsweredQuestions) {
    EventJournal journal(*db);
    const int keep = AddPlayerAndSettle("Noor", QuestionGrade::Tweede, journal);
    // Being the highest id matters for the last check: SQLite gives a plain integer key the
    // highest id plus one, so after this delete the same id could be handed out again.
    const int id = AddPlayerAndSettle("Mila", QuestionGrade::Tweede, journal);  // the highest id
    const Player mila(id, QuestionGrade::Tweede, "Mila", DateTime(), 1, 0, 0, 0, 0);
    Question q1, q3;
    q1.id = 1;
    q3.id = 3;
    db->AddPlayerAchievement(id, 4);
    db->AddPlayerAchievement(keep, 4);
    db->AddPlayerFaultyQuestion(mila, q1);
    db->AddPlayerFaultyQuestion(mila, q3);
    // The adds must be stored before the delete of question 3 is queued, or there might be nothing
    // for it to remove.
    Settle();
    db->DeletePlayerFaultyQuestion(mila, q3);
    Settle();
    journal.lines.clear();

    db->DeletePlayer(id);
    Settle();
    EXPECT_EQ(journal.Count("OnPlayerDeleted"), 1);
    EXPECT_EQ(journal.Count("OnPlayerStatisticsDeleted"), 1);
    EXPECT_EQ(journal.Count("OnPlayerSettingsDeleted"), 1);
    EXPECT_EQ(journal.Count("OnPlayerAchievementsDeleted"), 1);
    // Four lines and no fifth: the faulty questions are kept, and no event is raised about them.
    EXPECT_EQ(journal.lines.size(), 4u);
    const std::string where = " WHERE playerId = " + std::to_string(id);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Player WHERE id = " + std::to_string(id)), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Statistics" + where), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QuestionSettings" + where), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PlayerAchievement" + where), 0);
    // Question 3 was removed on its own earlier, so question 1 is the one left, still linked to
    // the deleted player's id.
    EXPECT_EQ(Column("SELECT questionId FROM PlayerFaultyQuestion" + where), (std::vector<std::string>{"1"}));
    // The other player is untouched.
    const std::string other = " WHERE playerId = " + std::to_string(keep);
    // Three statistics rows for the three courses of this grade, and the one achievement that both
    // players had.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Statistics" + other), 3);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PlayerAchievement" + other), 1);

    // A new player never inherits the deleted one's id and its leftovers.
    const int next = AddPlayerAndSettle("Nieuw", QuestionGrade::Tweede, journal);
    EXPECT_GT(next, id);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PlayerFaultyQuestion WHERE playerId = " + std::to_string(next)), 0);
}

// No players is a valid answer and not a failure: the event is still raised, with a count of 0, so
// a listener is not left waiting.
TEST_F(PlayerStore, EmptyPlayerTableGivesAnEmptyList) {
    EventJournal journal(*db);
    db->GetPlayers();
    Settle();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"OnPlayersLoaded:0"}));
}

// Every column is read by name: a file whose Player columns stand in
// another order loads the same player.
TEST_F(PlayerStore, PlayerColumnsAreReadByNameInAnyOrder) {
    Exec("DROP TABLE Player");
    Exec("CREATE TABLE Player (id INTEGER PRIMARY KEY, gradeId INTEGER, name TEXT, avatarId INTEGER, lastPlayed TEXT, "
         "totalScore INTEGER, numberOfGamesPlayed INTEGER, differentDaysPlayed INTEGER, numberOfTimesWon INTEGER)");
    // The values follow the column order of the table just made: 3 is the grade and 'Lotte' the
    // name. Reading by position would mix up grade, name, avatar and date.
    Exec("INSERT INTO Player VALUES (1, 3, 'Lotte', 4, '2024-07-01 10:00:00', 5, 6, 7, 8)");
    std::vector<PlayerPtr> loaded;
    auto sub = db->OnPlayersLoaded.Subscribe([&](const std::vector<PlayerPtr>& players) { loaded = players; });
    db->GetPlayers();
    Settle();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->name, "Lotte");
    EXPECT_EQ(loaded[0]->avatarId, 4);
    // The first 19 characters are the date and time to the second, which leaves out any fraction
    // that ToString() adds.
    EXPECT_EQ(loaded[0]->dateLastPlayed.ToString().substr(0, 19), "2024-07-01 10:00:00");
    EXPECT_EQ(loaded[0]->totalScore, 5);
    EXPECT_EQ(loaded[0]->numberOfTimesWon, 8);
    EXPECT_TRUE(CatchLines().empty());
}

// Every job that fails logs one line, raises nothing but its failure event
// (loads only: a screen waits for them), queues no follow-up and still counts
// as finished.
TEST_F(PlayerStore, FailingJobsLogOneLineAndRaiseOnlyTheirFailure) {
    const Player someone(1, QuestionGrade::Derde, "Lotte", DateTime(), 1, 0, 0, 0, 0);
    Question q;
    q.id = 1;
    // heard lists the exact journal lines expected for a failure; left out, it is empty and the
    // job must stay silent.
    struct Case {
        const char* table;
        std::function<void(DBManager&)> call;
        std::vector<std::string> heard = {};
    };
    const Case cases[] = {
        {"Player", [](DBManager& d) { d.GetPlayers(); }, {"OnPlayersLoadFailed"}},
        {"Player", [](DBManager& d) { d.GetPlayersWithParts(); }, {"OnPlayersLoadFailed"}},
        {"Player", [&](DBManager& d) { d.AddPlayer(someone); }},
        {"Player", [&](DBManager& d) { d.UpdatePlayer(someone); }},
        {"Player", [](DBManager& d) { d.DeletePlayer(1); }},
        {"Achievement", [](DBManager& d) { d.GetAllAchievements(); }},
        {"Statistics", [](DBManager& d) { d.GetPlayerStatistics(1); }, {"OnPlayerPartFailed:1,1"}},
        {"Statistics", [](DBManager& d) { d.UpdatePlayerStatistics(Statistics(1, QuestionCourse::Math, 1, 1, 1)); }},
        {"QuestionSettings", [](DBManager& d) { d.AddPlayerSettings(QuestionGrade::Derde, QuestionCourse::Math, 1, 0.3f); }},
        {"PlayerAchievement", [](DBManager& d) { d.AddPlayerAchievement(1, 2); }},
        {"PlayerFaultyQuestion", [&](DBManager& d) { d.AddPlayerFaultyQuestion(someone, q); }},
        {"Question", [](DBManager& d) { d.GetQuestionOfTypeWithGradeAndCourseId(QuestionType::MULTIPLECHOICE, QuestionGrade::Derde, QuestionCourse::Math); }},
        {"Question", [](DBManager& d) { d.UpdateQuestionLastAsked(1); }},
        {"Answer", [](DBManager& d) { d.GetAllAnswersForQuestionId(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // Each case drops a table, so each needs a new database. The journal of the previous case
        // has already gone out of scope here, before the store it listens to is replaced.
        TearDown();
        StoreTest::SetUp();
        ShipAndBoot(Bank());
        // Dropped only after the boot, so that the boot succeeds and the failure comes from the
        // call under test.
        Exec(std::string("DROP TABLE ") + c.table);
        EventJournal journal(*db);
        // Clears what was logged up to here, so the single line counted below belongs to the call.
        engine::Log::ClearCaptured();
        c.call(*db);
        Settle();
        EXPECT_EQ(journal.lines, c.heard);
        const auto lines = CatchLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(std::string("no such table: ") + c.table), std::string::npos) << lines[0];
        EXPECT_EQ(db->threadCounter.load(), 0);
        // A failed add must not go on to write course rows for a player that was never stored.
        if (std::string(c.table) == "Player") {
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Statistics"), 0);
        }
    }
}
