#include <fstream>

#include "StoreFixture.h"
#include "store/DatabaseInstaller.h"

using namespace storetest;

namespace {
std::vector<BankQuestion> SmallBank() {
    return {MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")};
}
} // namespace

TEST_F(StoreTest, FirstStartCopiesTheFileAndLaterStartsKeepTheCopy) {
    Ship(SmallBank());
    auto& host = engine::GameObject::Create("Central");
    host.AddComponent<Registry>();
    db = &host.AddComponent<DBManager>();
    EventJournal journal(*db);
    EXPECT_TRUE(db->dbPath.empty());
    ASSERT_TRUE(PumpUntil([&] { return db->setupState == DBManager::SetupState::Done; }));
    Settle();
    EXPECT_EQ(db->dbPath, "URI=file:" + copy.string());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"OnSetupDone"}));
    EXPECT_EQ(db->threadCounter.load(), 0);
    ASSERT_TRUE(fs::exists(copy));

    // The copy is played with; a newer build then ships a different file.
    Exec("INSERT INTO Player (gradeId, name, lastPlayed) VALUES (3, 'Lotte', NULL)");
    Ship({MakeQuestion(QuestionGrade::Eerste, QuestionCourse::WO, "Nieuw"),
          MakeQuestion(QuestionGrade::Eerste, QuestionCourse::WO, "Nog nieuwer")});
    engine::Engine::Reset();
    db = nullptr;

    Boot();
    EventJournal again(*db);
    EXPECT_EQ(db->setupState, DBManager::SetupState::Done);
    EXPECT_EQ(db->dbPath, "URI=file:" + copy.string());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Player"), 1);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Question"), 1);
}

// The start screen reads the state (and may listen to OnSetupFailed) to tell
// the family; jobs called anyway fail with a log line, never a crash.
TEST_F(StoreTest, SetupFailureIsReportedAndStoreCallsStaySafe) {
    struct Case {
        const char* what;
        std::function<void(StoreTest&)> arrange;
    };
    const Case cases[] = {
        {"no shipped file", [](StoreTest&) {}},
        {"storage not writable",
         [](StoreTest& t) {
             t.Ship(SmallBank());
             fs::create_directories(t.root);
             std::ofstream(t.root / "blocked") << "a file where a directory should be";
             t.data = t.root / "blocked" / "data";
             t.copy = t.data / "verapolo.sqlite";
             engine::Application::SetPersistentDataPath(t.data);
         }},
        {"shipped file is no database",
         [](StoreTest& t) {
             fs::create_directories(t.shipped.parent_path());
             std::ofstream(t.shipped) << "dit is geen databank, gewoon tekst die lang genoeg is om te lezen";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        c.arrange(*this);
        auto& host = engine::GameObject::Create("Central");
        host.AddComponent<Registry>();
        db = &host.AddComponent<DBManager>();
        EventJournal journal(*db);
        ASSERT_TRUE(PumpUntil([&] { return db->setupState == DBManager::SetupState::Failed; }));
        Settle();
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"OnSetupFailed"}));
        EXPECT_FALSE(db->setupError.empty());
        EXPECT_TRUE(db->dbPath.empty());
        EXPECT_EQ(db->threadCounter.load(), 0);
        const auto lines = CatchLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].rfind("CATCH : DBManager - Setup : the database could not be prepared: ", 0), 0u) << lines[0];
        EXPECT_FALSE(fs::exists(copy));

        engine::Log::ClearCaptured();
        db->GetPlayers();
        Settle();
        EXPECT_EQ(CatchLines().size(), 1u);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"OnSetupFailed", "OnPlayersLoadFailed"}));
        db = nullptr;
    }
}

// Where the shipped file sits behind an address (a packaged build), it is
// fetched through the web library, which is only opened for it; an address
// that does not answer is a failed copy that leaves nothing behind.
TEST_F(StoreTest, ShippedFileBehindAnAddressIsFetchedOrNothingIsLeft) {
    Ship(SmallBank());
    const auto fetched = DatabaseInstaller::Install("file://" + shipped.string(), copy);
    EXPECT_TRUE(fetched.ok) << fetched.error;
    EXPECT_TRUE(fetched.copied);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Question"), 1);

    const fs::path other = data / "other.sqlite";
    // Port 9 on loopback: nothing listens there on a test machine.
    const auto refused = DatabaseInstaller::Install("http://127.0.0.1:9/verapolo.sqlite", other);
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.error.find("cannot fetch http://127.0.0.1:9/verapolo.sqlite: "), std::string::npos)
        << refused.error;
    EXPECT_FALSE(fs::exists(other));
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find("other.sqlite"), std::string::npos) << entry.path();
}
