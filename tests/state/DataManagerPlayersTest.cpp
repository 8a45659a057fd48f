// Player loading, adding, editing and deleting through the game state, the
// avatars by name, and the active, start and next player.
#include <sqlite3.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/render/Sprite.h"
#include "support/GameFixture.h"

namespace gametest {
namespace {

// Counts how often an event of the game state fires while players are loaded, added, edited or
// deleted. A test subscribes a counter, triggers the work through data, lets frames run, and then
// compares the counter, the players in memory and, for some tests, rows read with SQL. MakePlayer
// serves the tests that need players in memory only, while AddPlayer puts them in the store as
// well. LoadWithDamage is the common body of the two tests that spoil the database between adding
// the players and loading them again.
class DataManagerPlayersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartManagers();
    }
    // damage gets Lotte's id as text and returns the SQL to run, loaded holds the names expected
    // in playersAll in that order, and logged is text that must occur in exactly one log line.
    void LoadWithDamage(const std::function<std::string(const std::string&)>& damage,
                        const std::vector<std::string>& loaded, const std::string& logged);
    // A player with just an id and no row in the store, enough where the test compares ids or
    // pointers.
    static PlayerPtr MakePlayer(int id) {
        auto p = std::make_shared<Player>();
        p->id = id;
        return p;
    }
};

// Three players times four parts make twelve events, so completion may come with the twelfth and
// not earlier, whichever player or part is last.
TEST_F(DataManagerPlayersTest, FullyLoadedOnceAfterTenPerPlayerInAnyOrder) {
    // Three players: statistics 1, settings 2, achievements 3, wrong answers 4.
    const std::vector<std::vector<int>> orders = {
        {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4},
        {4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1},
        {3, 4, 1, 2, 4, 3, 2, 1, 4, 2, 1, 3},
    };
    data->playersAll = {MakePlayer(1), MakePlayer(2), MakePlayer(3)};
    for (const auto& order : orders) {
        int done = 0;
        auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
        for (std::size_t i = 0; i < order.size(); ++i) {
            // Checked before each event is sent: at i = 11 eleven events are in and the load must
            // still be open.
            EXPECT_EQ(done, 0) << "before event " << i;
            data->OnPlayersFullyLoaded(order[i]);
        }
        EXPECT_EQ(done, 1);
        // The next order runs on the same game state, so what this one counted must be back at 0.
        EXPECT_EQ(data->codePlayersFullyLoaded, 0);
    }
}

// Completion goes by (player, part): loads that overlap, parts that come
// twice and a player deleted mid-load each still complete exactly once.
TEST_F(DataManagerPlayersTest, OverlappingAndDroppedLoadsCompleteOnce) {
    const PlayerPtr noor = AddPlayer("Noor", QuestionGrade::Eerste);
    const PlayerPtr jan = AddPlayer("Jan", QuestionGrade::Zesde);
    ASSERT_TRUE(noor && jan);
    struct Case {
        const char* what;
        std::function<void(DataManager&)> during;  // right after the load started
    };
    // The cases run in this order on the same two players. The deletion has to stay last, because
    // it leaves only Jan and the checks after the loop count on that.
    const Case cases[] = {
        {"a second load overlaps the first", [](DataManager& d) { d.OnPlayersCoreLoaded(d.playersAll); }},
        {"a part reported twice",
         [](DataManager& d) {
             // Two players with four parts each give eight pairs to wait for. Extra reports of the
             // pair (first player, 2) must not stand in for a pair that is still missing.
             d.OnPlayerPartLoaded(d.playersAll[0]->id, 2);
             d.OnPlayerPartLoaded(d.playersAll[0]->id, 2);
         }},
        {"a player deleted mid-load, after some of its parts",
         [](DataManager& d) {
             // Noor goes with two of her parts reported and two open; the load must then complete
             // on Jan's parts alone.
             d.OnPlayerPartLoaded(d.playersAll[0]->id, 1);
             d.OnPlayerPartLoaded(d.playersAll[0]->id, 3);
             d.DeletePlayer(d.playersAll[0]);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int done = 0;
        auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
        // Starts a load by hand from the players already in memory, so that the case can step in
        // before a frame has run.
        data->OnPlayersCoreLoaded(data->playersAll);
        c.during(*data);
        Settle();
        EXPECT_EQ(done, 1);
        for (const auto& p : data->playersAll) {
            // settings is an optional that is dereferenced two lines on, hence ASSERT here and
            // EXPECT for the counts.
            ASSERT_TRUE(p->settings.has_value()) << p->name;
            EXPECT_EQ(static_cast<int>(p->statistics.size()), CourseCountOf(p->playerGrade)) << p->name;
            EXPECT_EQ(static_cast<int>(p->settings->size()), CourseCountOf(p->playerGrade)) << p->name;
        }
    }
    // Deleting by an element of playersAll deletes that player, not the next.
    ASSERT_EQ(data->playersAll.size(), 1u);
    EXPECT_EQ(data->playersAll[0]->name, "Jan");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Player WHERE name = 'Jan'"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Player WHERE name = 'Noor'"), 0);
}

// The list brings its players' parts: the first frame after the workers are
// done completes the load, and nothing is asked of the store afterwards.
TEST_F(DataManagerPlayersTest, ALoadCompletesInTheFrameItsListArrives) {
    AddPlayer("Noor", QuestionGrade::Eerste);
    AddPlayer("Jan", QuestionGrade::Zesde);
    data->playersAll.clear();  // as at a launch: nothing loaded yet
    int done = 0;
    auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
    data->LoadData();
    // Waiting for the workers first makes the outcome of the single frame below independent of how
    // fast the database answers.
    engine::ThreadPool::Shared().WaitIdle();
    // One frame and not Settle: a part that needed a follow-up request would get its time in
    // Settle, and the test would no longer notice it.
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(db->threadCounter.load(), 0);
    ASSERT_EQ(data->playersAll.size(), 2u);
    for (const auto& p : data->playersAll) {
        EXPECT_EQ(static_cast<int>(p->statistics.size()), CourseCountOf(p->playerGrade)) << p->name;
        ASSERT_TRUE(p->settings.has_value()) << p->name;
        // A player without wrong answers has an empty list, which counts as loaded; only an absent
        // value means that the part did not arrive.
        EXPECT_TRUE(p->questionsFaulty.has_value()) << p->name;
    }
}

TEST_F(DataManagerPlayersTest, EmptyStoreIsFullyLoadedAtOnce) {
    int done = 0;
    auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
    data->OnPlayersCoreLoaded({});
    EXPECT_EQ(done, 1);  // within the call: no per-player request to wait for
    EXPECT_EQ(db->threadCounter.load(), 0);
}

TEST_F(DataManagerPlayersTest, AddCompletionReloadsAfterEveryRowOfTheGrade) {
    struct Case {
        QuestionGrade grade;
        // Twice the number of courses: three courses give 6 rows, and the grades from Vijfde on,
        // with French as the fourth, give 8.
        int rows;  // statistics and settings rows, alternating
    };
    for (const Case c : {Case{QuestionGrade::Kleuter, 6}, Case{QuestionGrade::Derde, 6}, Case{QuestionGrade::Vierde, 6},
                         Case{QuestionGrade::Vijfde, 8}, Case{QuestionGrade::Zesde, 8}, Case{QuestionGrade::Ouder, 8}}) {
        SCOPED_TRACE(static_cast<int>(c.grade));
        int reloads = 0;
        auto sub = db->OnPlayersLoaded.Subscribe([&](const auto&) { ++reloads; });
        // Sends all rows but the last. For 6 rows that is 1, 2, 1, 2, 1, and the closing 2 follows
        // after the check.
        for (int i = 0; i < c.rows - 1; ++i) data->OnPlayerFullyAdded(c.grade, i % 2 == 0 ? 1 : 2);
        // Gives a reload that was started too early the time to show up before the count is
        // compared with 0.
        Settle();
        EXPECT_EQ(reloads, 0);
        data->OnPlayerFullyAdded(c.grade, 2);
        // The counter is reset within the call, while the reload itself needs the Settle that
        // follows. The next grade starts from this 0.
        EXPECT_EQ(data->codePlayerFullyAdded, 0);
        Settle();
        EXPECT_EQ(reloads, 1);
    }
}

TEST_F(DataManagerPlayersTest, AvatarsAreTwentyByNameWithTheMissOneLogged) {
    // Number 12 is left out on purpose, so that one of the twenty lookups misses.
    for (int n = 1; n <= 20; ++n)
        if (n != 12)
            data->playerAvatars.push_back(
                engine::Sprite::Solid("sprite_avatar_grade3_" + std::to_string(n), 2, 2, 0, 0, 0));
    // Has the missing number but another grade, so a search that ignored the grade would wrongly
    // fill the gap.
    data->playerAvatars.push_back(engine::Sprite::Solid("sprite_avatar_grade4_12", 2, 2, 0, 0, 0));
    engine::Log::ClearCaptured();

    const auto avatars = data->GetPlayerAvatars(QuestionGrade::Derde);
    ASSERT_EQ(avatars.size(), 20u);
    for (int n = 1; n <= 20; ++n) {
        if (n == 12) {
            // Avatar n sits at index n - 1, so the miss is an empty slot at 11 and avatars 13 to
            // 20 keep their places.
            EXPECT_EQ(avatars[11], nullptr);
        } else {
            ASSERT_NE(avatars[static_cast<std::size_t>(n - 1)], nullptr);
            EXPECT_EQ(avatars[static_cast<std::size_t>(n - 1)]->name, "sprite_avatar_grade3_" + std::to_string(n));
        }
    }
    EXPECT_EQ(LogLinesContaining("Cannot find avatar 'sprite_avatar_grade3_12'"), 1);
    EXPECT_EQ(data->GetPlayerAvatar(12, QuestionGrade::Vierde)->name, "sprite_avatar_grade4_12");
}

TEST_F(DataManagerPlayersTest, NextPlayerWrapsAround) {
    struct Case {
        int players;
        int active;  // index in the selection, -1: an active score of a player not selected
        int next;
    };
    // With three players the last one (index 2) is followed by index 0, a single player follows
    // himself, and an active player outside the selection leads to the first one selected.
    for (const Case c : {Case{3, 0, 1}, Case{3, 1, 2}, Case{3, 2, 0}, Case{1, 0, 0}, Case{3, -1, 0}}) {
        SCOPED_TRACE(std::to_string(c.players) + "/" + std::to_string(c.active));
        data->playersSelected.clear();
        data->playerScores.clear();
        for (int i = 0; i < c.players; ++i) {
            // Ids run from 10 to 12 at most, so the outsider's 99 cannot be taken for a selected
            // player.
            data->playersSelected.push_back(MakePlayer(10 + i));
            data->playerScores.push_back(std::make_shared<PlayerScore>(*data->playersSelected.back()));
        }
        const auto outsider = MakePlayer(99);
        // The outsider gets a score but no place in the selection, which is what the -1 case
        // needs.
        data->playerScores.push_back(std::make_shared<PlayerScore>(*outsider));
        data->SetActivePlayer(c.active >= 0 ? *data->playersSelected[static_cast<std::size_t>(c.active)] : *outsider);
        EXPECT_EQ(data->GetNextPlayer(), data->playersSelected[static_cast<std::size_t>(c.next)]);
    }
}

TEST_F(DataManagerPlayersTest, StartPlayerIsAnnouncedAtTheEndOfTheFrame) {
    data->playersSelected = {MakePlayer(1), MakePlayer(2)};
    for (const auto& p : data->playersSelected) data->playerScores.push_back(std::make_shared<PlayerScore>(*p));
    int announced = 0;
    auto sub = data->onStartPlayerSet.Subscribe([&] { ++announced; });
    // The choice itself holds at once, as the two checks after the counter show; only the event
    // waits for the frame.
    data->SetStartPlayer(*data->playersSelected[1]);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(data->GetStartPlayer(), data->playersSelected[1]);
    EXPECT_FALSE(data->playerScores[0]->isStarting);
    Frames(1);
    EXPECT_EQ(announced, 1);
}

// A read that fails inside a load never leaves the start screen waiting:
// the load completes once, with the players that could be read, the miss logged.
// The damage is SQL given the id of the player it hits.
void DataManagerPlayersTest::LoadWithDamage(const std::function<std::string(const std::string&)>& damage,
                                            const std::vector<std::string>& loaded, const std::string& logged) {
    AddPlayer("Noor", QuestionGrade::Eerste);
    // Lotte is the player whose rows get damaged; Noor stays intact and shows what a failure does
    // to the others.
    const PlayerPtr lotte = AddPlayer("Lotte", QuestionGrade::Vijfde);
    ASSERT_TRUE(lotte);
    // Lets the work of adding the players finish before a second connection changes the same file.
    Settle();
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "data" / "verapolo.sqlite").c_str(), &handle), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(handle, damage(std::to_string(lotte->id)).c_str(), nullptr, nullptr, &error);
    // The message is copied before SQLite's buffer is freed, and the connection is closed before
    // the result is asserted, so a failing statement does not leave it open.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(handle);
    ASSERT_EQ(rc, SQLITE_OK) << message;

    // Drops the lines logged while the players were added, so that the count at the end concerns
    // this load only.
    engine::Log::ClearCaptured();
    data->playersAll.clear();  // as at a launch: nothing loaded yet
    int done = 0;
    auto sub = data->OnPlayersFullyLoadedDone.Subscribe([&] { ++done; });
    data->LoadData();
    Settle();
    EXPECT_EQ(done, 1);
    std::vector<std::string> names;
    for (const auto& p : data->playersAll) names.push_back(p->name);
    EXPECT_EQ(names, loaded);
    EXPECT_EQ(LogLinesContaining(logged), 1);
}

// The smallest 64-bit integer has no positive counterpart, so SQLite's abs() fails on it with an
// integer overflow. The CASE reaches it only for Lotte's rows, and Noor's are read as usual. The
// expected log text stops before the id, which is not known until the player is added.
TEST_F(DataManagerPlayersTest, AnUnreadablePartLeavesThatPlayerOutAndTheLoadCompletes) {
    LoadWithDamage(
        [](const std::string& id) {
            // A view in the table's place whose rows for that player raise an error as they are read.
            return "ALTER TABLE Statistics RENAME TO StatisticsRows; CREATE VIEW Statistics AS SELECT id, courseId, "
                   "playerId, CASE WHEN playerId = " + id + " THEN abs(-9223372036854775807 - 1) ELSE "
                   "numberOfAnsweredQuestions END AS numberOfAnsweredQuestions, "
                   "numberOfCorrectlyAnsweredQuestions FROM StatisticsRows;";
        },
        {"Noor"}, "part 1 of player ");
}

// Unlike an unreadable part, an unreadable date in one row costs the whole list: Noor's row is
// intact, yet she is not loaded either.
TEST_F(DataManagerPlayersTest, AnUnreadablePlayerListCompletesTheLoadWithNone) {
    LoadWithDamage([](const std::string& id) { return "UPDATE Player SET lastPlayed = 'gisteren' WHERE id = " + id; },
                   {}, "holds no date-time: gisteren");
}

TEST_F(DataManagerPlayersTest, EditAndDeleteReachTheStore) {
    const PlayerPtr p = AddPlayer("Noor", QuestionGrade::Eerste);
    ASSERT_TRUE(p);
    const std::string id = std::to_string(p->id);

    int edited = 0;
    auto editSub = data->OnEditPlayer.Subscribe([&] { ++edited; });
    p->name = "Noor V.";
    data->EditPlayer(p);
    // The event comes within the call; the changed row is looked for only after Settle.
    EXPECT_EQ(edited, 1);
    Settle();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Player WHERE name = 'Noor V.' AND id = " + id), 1);

    int deleted = 0;
    auto deleteSub = data->OnDeletePlayerDone.Subscribe([&] { ++deleted; });
    data->DeletePlayer(p);
    EXPECT_EQ(deleted, 1);
    // The test's own pointer keeps p alive after the deletion, so its id can still be read.
    EXPECT_EQ(data->GetPlayerByID(p->id), nullptr);
    Settle();
    // Each entry is the middle of a query that is completed with the id, so the player's own row
    // and the rows that refer to it are checked alike.
    for (const char* table : {"Player WHERE id", "Statistics WHERE playerId", "QuestionSettings WHERE playerId"})
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM ") + table + " = " + id), 0) << table;
}

} // namespace
} // namespace gametest
