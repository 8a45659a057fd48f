// A pulled plug during player work: a child process adds, updates and
// deletes players through the store as fast as it can and is killed with
// SIGKILL at random moments; after each kill the file is whole and no player
// stands without its statistics and settings rows, nor rows without a player.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cstdlib>

#include "StoreFixture.h"

extern char** environ;

using namespace storetest;

namespace {
constexpr const char* kChildDir = "VERAPOLO_CRASH_CHILD_DIR";
constexpr const char* kChildTest = "PlayerCrash.ChildLoopOnlyAsTheKilledProcess";
constexpr int kKills = 30;
} // namespace


class PlayerCrash : public StoreTest {};

// The loop the parent kills; it runs only in the child (it never ends).
TEST_F(PlayerCrash, ChildLoopOnlyAsTheKilledProcess) {
    const char* dir = std::getenv(kChildDir);
    if (!dir) GTEST_SKIP() << "the child of KilledMidOperationLeavesNoHalfPlayer";
    // It works in the parent's directory; the one its set-up made would be
    // left behind by the kill.
    std::error_code ec;
    fs::remove_all(root, ec);
    root = dir;
    assets = root / "assets";
    data = root / "data";
    engine::Application::SetAssetsPath(assets);
    engine::Application::SetPersistentDataPath(data);
    Boot();
    std::vector<int> ids;
    auto added = db->OnPlayerAdded.Subscribe([&](int id) { ids.push_back(id); });
    for (int round = 0;; ++round) {
        const auto grade = static_cast<QuestionGrade>(round % 8);
        const std::size_t before = ids.size();
        db->AddPlayer(Player(0, grade, "Speler " + std::to_string(round), DateTime(), 1, 0, 0, 0, 0));
        while (ids.size() == before) Frame();
        // The update keeps the grade: a new grade has its own course rows.
        db->UpdatePlayer(Player(ids.back(), grade, "Nieuw", DateTime::Now(), 2, round, 1, 1, 0));
        if (ids.size() > 3) {
            db->DeletePlayer(ids.front());
            ids.erase(ids.begin());
        }
    }
}

TEST_F(PlayerCrash, KilledMidOperationLeavesNoHalfPlayer) {
    Ship({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")});
    std::mt19937 random(20240701);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const std::string filter = std::string("--gtest_filter=") + kChildTest;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.push_back(std::string(kChildDir) + "=" + root.string());
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    int players = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(filter.c_str()), nullptr};
        pid_t child = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawn(&child, self.c_str(), &quiet, nullptr, argv, envp.data()), 0);
        posix_spawn_file_actions_destroy(&quiet);
        // Once its set-up is done, let it work for a random while.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!fs::exists(copy.string() + "-wal") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + random() % 120));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        SqliteConnection c(copy.string());
        SqliteCommand check(c, "PRAGMA integrity_check");
        ASSERT_TRUE(check.Read());
        EXPECT_EQ(check.GetString(0), "ok");
        const auto count = [&](const std::string& sql) { return SqliteCommand(c, sql).ExecuteScalar(); };
        EXPECT_EQ(count("SELECT COUNT(*) FROM Player p WHERE (SELECT COUNT(*) FROM Statistics s WHERE s.playerId = "
                        "p.id) != CASE WHEN p.gradeId >= 5 THEN 4 ELSE 3 END"),
                  0)
            << "a player without all its statistics rows";
        EXPECT_EQ(count("SELECT COUNT(*) FROM Player p WHERE (SELECT COUNT(*) FROM QuestionSettings s WHERE "
                        "s.playerId = p.id) != CASE WHEN p.gradeId >= 5 THEN 4 ELSE 3 END"),
                  0)
            << "a player without all its settings rows";
        EXPECT_EQ(count("SELECT COUNT(*) FROM Statistics WHERE playerId NOT IN (SELECT id FROM Player)"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM QuestionSettings WHERE playerId NOT IN (SELECT id FROM Player)"), 0);
        players += static_cast<int>(count("SELECT MAX(id) FROM Player"));
    }
    EXPECT_GT(players, 0) << "the children never got to add a player";
    // The next start takes the file as it is: nothing was judged unusable.
    for (const auto& e : fs::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find(".unusable-"), std::string::npos) << e.path();
}
