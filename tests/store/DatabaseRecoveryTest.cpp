// The family's database as set-up finds it: every way it can be unusable is
// detected with one log line, the file is kept aside untouched, a fresh copy
// of the shipped bank takes its place and the start screen is told where the
// old one went. Copies cut short by a killed start are cleaned, but only when
// their process is gone.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "StoreFixture.h"

using namespace storetest;

namespace {
// Reads in binary so the comparison is byte for byte. A file that cannot be opened gives an empty
// string, the same as a zero-length one.
std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// Opening with both in and out keeps the existing content and needs the file to exist; out alone
// would cut it to nothing first. The length stays the same as long as offset plus bytes ends
// within the file.
void Overwrite(const fs::path& file, std::size_t offset, const std::string& bytes) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
// The fixed seed gives the same bytes on every run, so a failing case can be repeated.
std::string Garbage(std::size_t n) {
    std::string g(n, '\0');
    std::mt19937 random(7);
    for (auto& ch : g) ch = static_cast<char>(random());
    return g;
}
// Looks for the ".unusable-" mark in the file names. A write-ahead log kept beside its database
// carries the mark too, so names ending in ".sqlite-wal" are left out and one kept database counts
// as one.
std::vector<fs::path> KeptFiles(const fs::path& dir) {
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".unusable-") != std::string::npos &&
            e.path().extension() != ".sqlite-wal")
            kept.push_back(e.path());
    return kept;
}
} // namespace

class DatabaseRecovery : public StoreTest {
protected:
    // A family's file that was played with: one player, then the program quit.
    void PlayedCopy() {
        ShipAndBoot({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?"),
                     MakeQuestion(QuestionGrade::Derde, QuestionCourse::WO, "Welk dier blaft?")});
        Exec("INSERT INTO Player (gradeId, name, lastPlayed) VALUES (3, 'Lotte', NULL)");
        engine::Engine::Reset();
        db = nullptr;
        // With no -wal file left, the player is in the main file itself, so a test that spoils or
        // measures that single file deals with the whole database.
        ASSERT_FALSE(fs::exists(copy.string() + "-wal"));  // checkpointed at the last close
    }
};

// Runs the same start over each kind of damage, with the intact file as the control that must not
// be replaced. A second start then shows that the replacement is accepted and that nothing more is
// set aside.
TEST_F(DatabaseRecovery, AnUnusableFileIsKeptAsideAndReplacedByAFreshCopy) {
    struct Case {
        const char* what;
        std::function<void(DatabaseRecovery&)> spoil;
        bool unusable;
    };
    // Sizes are taken from the file at run time. "overwritten pages" needs a file of more than
    // 8192 bytes, as the subtraction is unsigned: with 40960 bytes, 32768 bytes of garbage go in
    // from offset 4096, and the last 4096 bytes stay as they were.
    const Case cases[] = {
        {"intact", [](DatabaseRecovery&) {}, false},
        {"zero-length file", [](DatabaseRecovery& t) { fs::resize_file(t.copy, 0); }, true},
        {"garbage bytes", [](DatabaseRecovery& t) { Overwrite(t.copy, 0, Garbage(fs::file_size(t.copy))); }, true},
        {"truncated file", [](DatabaseRecovery& t) { fs::resize_file(t.copy, fs::file_size(t.copy) / 3); }, true},
        {"dropped table", [](DatabaseRecovery& t) { t.Exec("DROP TABLE Statistics"); }, true},
        {"renamed column", [](DatabaseRecovery& t) { t.Exec("ALTER TABLE Player RENAME COLUMN name TO naam"); }, true},
        {"overwritten pages",
         [](DatabaseRecovery& t) {
             // Page 1 (header and table list) stays; the tables' pages are garbage.
             Overwrite(t.copy, 4096, Garbage(fs::file_size(t.copy) - 8192));
         },
         true},
        {"newer schema", [](DatabaseRecovery& t) { t.Exec("PRAGMA user_version = 99"); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once and will run TearDown after the body, so this
        // order keeps the pairs matched while each case gets its own fresh state.
        TearDown();
        SetUp();
        PlayedCopy();
        c.spoil(*this);
        // Taken after the damage and before the manager exists, so the later comparison shows
        // whether set-up itself changed a byte.
        const std::string spoiled = Bytes(copy);
        // Drops what the first, healthy start logged; the counts below are about the next start
        // only.
        engine::Log::ClearCaptured();

        // The manager is built by hand, not with Boot, so that the journal is subscribed before
        // PumpUntil lets set-up finish. Subscribed later it would miss OnSetupDone.
        auto& host = engine::GameObject::Create("Central");
        registry = &host.AddComponent<Registry>();
        db = &host.AddComponent<DBManager>();
        db->playerRegistry = registry;
        EventJournal journal(*db);
        ASSERT_TRUE(PumpUntil([&] { return db->setupState == DBManager::SetupState::Done; })) << db->setupError;
        Settle();

        const auto kept = KeptFiles(data);
        const auto lines = CatchLines();
        // A good file leaves no trace of recovery, and the one player added by PlayedCopy is still
        // there.
        if (!c.unusable) {
            EXPECT_TRUE(kept.empty());
            EXPECT_TRUE(lines.empty());
            EXPECT_TRUE(db->databaseKeptAside.empty());
            EXPECT_EQ(journal.lines, (std::vector<std::string>{"OnSetupDone"}));
            EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Player"), 1);
            continue;
        }
        // An ASSERT, because the lines below read kept[0].
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(db->databaseKeptAside, kept[0].string());
        EXPECT_EQ(Bytes(kept[0]), spoiled) << "the family's file is kept as it was";
        ASSERT_EQ(lines.size(), 1u);
        // rfind with position 0 can match only at the start, so this tests the beginning of the
        // line. The reason inside the brackets differs per case and is not compared.
        EXPECT_EQ(lines[0].rfind("CATCH : DBManager - Setup : the database " + copy.string() + " cannot be used (", 0),
                  0u)
            << lines[0];
        EXPECT_NE(lines[0].find("kept it as " + kept[0].string()), std::string::npos) << lines[0];
        // The journal does not subscribe to OnDatabaseReplaced, so a replacement looks like an
        // ordinary start here; the test below covers that event.
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"OnSetupDone"}));
        // The fresh copy is the shipped bank: its questions, no players.
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Question"), 2);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Player"), 0);

        // The next start finds the fresh copy good and leaves the kept one be.
        engine::Engine::Reset();
        db = nullptr;
        engine::Log::ClearCaptured();
        Boot();
        // The field tells about the current start only: it is empty although the older kept file
        // is still in the directory.
        EXPECT_TRUE(db->databaseKeptAside.empty());
        EXPECT_EQ(KeptFiles(data), kept);
        EXPECT_EQ(Bytes(kept[0]), spoiled);
        EXPECT_TRUE(CatchLines().empty());
    }
}

// A listener to OnSetupDone may rely on having heard of the replacement already. Both listeners
// write into one list, so their order can be compared, and the path announced must equal
// databaseKeptAside.
TEST_F(DatabaseRecovery, TheReplacementIsAnnouncedBeforeSetupDoneWithTheKeptPath) {
    PlayedCopy();
    fs::resize_file(copy, 0);
    auto& host = engine::GameObject::Create("Central");
    registry = &host.AddComponent<Registry>();
    db = &host.AddComponent<DBManager>();
    db->playerRegistry = registry;
    std::vector<std::string> order;
    auto replaced = db->OnDatabaseReplaced.Subscribe([&](const std::string& kept) { order.push_back("replaced " + kept); });
    auto done = db->OnSetupDone.Subscribe([&] { order.push_back("done"); });
    ASSERT_TRUE(PumpUntil([&] { return db->setupState == DBManager::SetupState::Done; }));
    Settle();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "replaced " + db->databaseKeptAside);
    EXPECT_EQ(order[1], "done");
    EXPECT_TRUE(fs::exists(db->databaseKeptAside));
}

TEST_F(DatabaseRecovery, CopiesLeftByADeadStartAreRemovedOthersKept) {
    Ship({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")});
    fs::create_directories(data);
    const pid_t gone = fork();
    // _exit ends the child without running the exit handlers and flushing the output buffers it
    // inherited from the test process.
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    // Until it is waited for, an ended child keeps its entry in the process table and could still
    // pass for a living process.
    waitpid(gone, nullptr, 0);
    const fs::path dead = data / ("verapolo.sqlite.part" + std::to_string(gone));
    // The parent of the test process serves as a process that is running and is not this one.
    const fs::path running = data / ("verapolo.sqlite.part" + std::to_string(getppid()));
    // Begins like the others up to ".part", but "ial" is no process number, so clean-up must not
    // take it.
    const fs::path other = data / "verapolo.sqlite.partial";
    for (const auto& f : {dead, running, other}) std::ofstream(f) << "half a copy";

    Boot();
    ASSERT_EQ(db->setupState, DBManager::SetupState::Done);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(running)) << "a running instance may still be copying";
    EXPECT_TRUE(fs::exists(other));
    int noted = 0;
    for (const auto& e : engine::Log::Captured())
        noted += e.text == "DBManager - Setup : removed 1 copies left unfinished by an earlier start" ? 1 : 0;
    EXPECT_EQ(noted, 1);
}

// Another program holds the file locked: quitting does not sit out the busy
// time-out, and the writes that could not run leave nothing behind.
TEST_F(DatabaseRecovery, QuittingWhileAnotherProgramLocksTheFileIsQuickAndWritesNothing) {
    ShipAndBoot({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")});
    SqliteConnection other(copy.string());
    // Takes the write lock at once and holds it until the COMMIT below, so no AddPlayer can write
    // in between.
    other.Exec("BEGIN EXCLUSIVE");
    const Player lotte(0, QuestionGrade::Vijfde, "Lotte", DateTime(), 1, 0, 0, 0, 0);
    // Three jobs per worker: with 8 workers 24 are posted, and at most 8 can be under way at a
    // time. Quitting thus meets both waiting and queued jobs.
    for (int i = 0; i < 3 * static_cast<int>(engine::ThreadPool::Shared().Size()); ++i) db->AddPlayer(lotte);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the first ones wait for the lock
    EXPECT_GT(db->threadCounter.load(), 0);

    const auto start = std::chrono::steady_clock::now();
    engine::Engine::Reset();
    db = nullptr;
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // The bound proves something only while it is below the busy time-out; keep it so if
    // kBusyTimeoutMs changes.
    EXPECT_LT(seconds, 5.0) << "the busy time-out is " << SqliteConnection::kBusyTimeoutMs / 1000 << " s";
    other.Exec("COMMIT");
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Player"), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Statistics"), 0);
    int shutdownLines = 0;
    for (const auto& e : engine::Log::Captured()) shutdownLines += e.text.rfind("DBManager - Shutdown : ", 0) == 0;
    // One line covers all the dropped writes together, not one line per write.
    EXPECT_EQ(shutdownLines, 1);
}

// Quitting right after a game: its last writes, still queued, are stored.
TEST_F(DatabaseRecovery, QuittingRightAfterWritesStoresThemAll) {
    ShipAndBoot({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")});
    Exec("INSERT INTO Player (gradeId, name, lastPlayed) VALUES (3, 'Lotte', NULL)");
    Exec("INSERT INTO Statistics (courseId, playerId) VALUES (0, 1)");
    // The values are absolute and rise to 60, so losing the last write, or storing it out of
    // order, would leave a smaller number such as 59. There is no Settle after the loop: Reset has
    // to deal with whatever is still queued.
    for (int i = 1; i <= 60; ++i) {
        db->UpdatePlayer(Player(1, QuestionGrade::Derde, "Lotte", DateTime::Now(), 1, i, i, 1, 0));
        db->UpdatePlayerStatistics(Statistics(0, QuestionCourse::Math, 1, i, i));
    }
    engine::Engine::Reset();
    db = nullptr;
    EXPECT_EQ(Scalar("SELECT numberOfGamesPlayed FROM Player WHERE id = 1"), 60);
    EXPECT_EQ(Scalar("SELECT numberOfAnsweredQuestions FROM Statistics WHERE playerId = 1"), 60);
    for (const auto& e : engine::Log::Captured())
        EXPECT_NE(e.text.rfind("DBManager - Shutdown : ", 0), 0u) << "nothing had to be dropped: " << e.text;
}
