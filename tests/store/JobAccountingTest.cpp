// threadCounter, which the start screen and the main menu wait on: a job
// counts from the moment it is posted, and every path releases it, also a
// result step that is dropped because an earlier one in its batch threw.
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "StoreFixture.h"

using namespace storetest;

namespace {
// Keeps every worker of the shared pool busy until Release.
class PoolBlock {
public:
    PoolBlock() {
        for (std::size_t i = 0; i < engine::ThreadPool::Shared().Size(); ++i)
            engine::ThreadPool::Shared().Post([this] {
                std::unique_lock lock(m_);
                cv_.wait(lock, [this] { return released_; });
            });
    }
    ~PoolBlock() { Release(); }
    void Release() {
        {
            std::lock_guard lock(m_);
            released_ = true;
        }
        cv_.notify_all();
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool released_ = false;
};
} // namespace

TEST_F(StoreTest, AQueuedJobCountsBeforeItStarts) {
    ShipAndBoot({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")});
    PoolBlock block;
    db->GetPlayers();
    db->GetAllAchievements();
    EXPECT_EQ(db->threadCounter.load(), 2) << "waiting jobs are as unfinished as running ones";
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(db->threadCounter.load(), 2);
    block.Release();
    Settle();
    EXPECT_EQ(db->threadCounter.load(), 0);
}

TEST_F(StoreTest, AThrowingListenerLeavesNoJobCountedForGood) {
    ShipAndBoot({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")});
    int loaded = 0, achievements = 0;
    auto throwing = db->OnPlayersLoaded.Subscribe([&](const auto&) {
        ++loaded;
        throw std::runtime_error("a listener failed");
    });
    auto counting = db->OnAchievementsAllLoaded.Subscribe([&] { ++achievements; });
    // All results reach the dispatcher before the frame that runs them, so
    // the throwing step is the first of one batch and drops the others.
    db->GetPlayers();
    engine::ThreadPool::Shared().WaitIdle();
    for (int i = 0; i < 6; ++i) db->GetAllAchievements();
    engine::ThreadPool::Shared().WaitIdle();
    ASSERT_EQ(MainThreadDispatcher::Pending().PendingCount(), 7u);
    Frame();
    EXPECT_EQ(loaded, 1);
    EXPECT_LT(achievements, 6) << "the steps after the throw were dropped";
    Frame();
    EXPECT_EQ(db->threadCounter.load(), 0);
    Settle();
}

// Writes of absolute values land in posting order: the last one posted is
// the one that stays, however the workers pick them up.
TEST_F(StoreTest, WritesLandInPostingOrder) {
    ShipAndBoot({MakeQuestion(QuestionGrade::Derde, QuestionCourse::Math, "Hoeveel is 2 + 2?")});
    Exec("INSERT INTO Player (gradeId, name, lastPlayed) VALUES (3, 'Lotte', NULL)");
    Exec("INSERT INTO Statistics (courseId, playerId) VALUES (0, 1)");
    for (int round = 0; round < 5; ++round) {
        for (int i = 1; i <= 100; ++i) {
            db->UpdatePlayerStatistics(Statistics(0, QuestionCourse::Math, 1, round * 1000 + i, i));
            if (i % 10 == 0) db->GetPlayerStatistics(1);  // reads in between run beside the writes
        }
        Settle();
        EXPECT_EQ(Scalar("SELECT numberOfAnsweredQuestions FROM Statistics WHERE playerId = 1"), round * 1000 + 100);
    }
}
