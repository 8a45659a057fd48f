/*
 * Loads the store from several sides at once and checks that nothing is lost, doubled or put out
 * of order. The main thread queues database jobs and steps frames, worker threads run the jobs,
 * and result steps come back through the dispatcher to the main thread, where the journal records
 * the events. Both tests call Settle() before they look at results, since until then jobs and
 * result steps may still be under way. The checks then compare journal entries, table rows and the
 * job counter with the number of calls made.
 */
#include <atomic>
#include <barrier>
#include <map>
#include <thread>

#include "StoreFixture.h"

using namespace storetest;

// Many jobs from the main thread while other threads post actions: every
// write lands, every result step runs once, each thread's actions in its
// own order, and the counter ends at 0.
TEST_F(StoreTest, ManyJobsAndPostersAtOnceLoseNothing) {
    ShipAndBoot({MakeQuestion(QuestionGrade::Eerste, QuestionCourse::Math, "1 + 1?")});
    constexpr int kPlayers = 40, kCourses = 3, kPosters = 4, kPerPoster = 500;
    // Makes 40 x 3 = 120 rows of zeros, one for each player and course, which the updates below
    // must fill.
    for (int p = 1; p <= kPlayers; ++p)
        for (int c = 0; c < kCourses; ++c)
            Exec("INSERT INTO Statistics (courseId, playerId, numberOfAnsweredQuestions, "
                 "numberOfCorrectlyAnsweredQuestions) VALUES (" + std::to_string(c) + ", " + std::to_string(p) + ", 0, 0)");
    EventJournal journal(*db);

    // The posted lambdas run while frames are stepped, so this map needs no lock even though four
    // threads post them.
    std::map<int, std::vector<int>> ranPerPoster;  // main thread only
    // The extra place is for the main thread, so the posters and the job loop are released
    // together and really overlap.
    std::barrier start(kPosters + 1);
    std::vector<std::thread> posters;
    for (int t = 0; t < kPosters; ++t)
        posters.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < kPerPoster; ++i)
                MainThreadDispatcher::executeInUpdate([&ranPerPoster, t, i] { ranPerPoster[t].push_back(i); });
        });
    start.arrive_and_wait();
    int maxCounter = 0;
    for (int p = 1; p <= kPlayers; ++p) {
        for (int c = 0; c < kCourses; ++c)
            db->UpdatePlayerStatistics(Statistics(0, static_cast<QuestionCourse>(c), p, p * 10 + c, p));
        db->AddPlayerAchievement(p, p % 24);
        db->GetQuestionOfTypeWithGradeAndCourseId(QuestionType::MULTIPLECHOICE, QuestionGrade::Eerste, QuestionCourse::Math);
        Frame();
        // Sampled after each frame; a maximum above 0 proves that jobs were in flight while frames
        // ran.
        maxCounter = std::max(maxCounter, db->threadCounter.load());
    }
    // Join before settling: a poster still running could add actions after Settle() had found the
    // queue empty.
    for (auto& th : posters) th.join();
    Settle();

    EXPECT_EQ(db->threadCounter.load(), 0);
    EXPECT_GT(maxCounter, 0);
    EXPECT_EQ(journal.Count("OnPlayerStatisticsUpdated"), kPlayers * kCourses);
    EXPECT_EQ(journal.Count("OnPlayerAchievementAdded"), kPlayers);
    EXPECT_EQ(journal.Count("OnQuestionLoaded:1"), kPlayers);
    EXPECT_EQ(journal.Count("OnAnswersLoaded:1"), kPlayers);
    EXPECT_EQ(journal.Count("OnQuestionLastUpdated"), kPlayers);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(CatchLines().empty()) << CatchLines().front();
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Statistics WHERE numberOfAnsweredQuestions = playerId * 10 + courseId AND "
                     "numberOfCorrectlyAnsweredQuestions = playerId"),
              kPlayers * kCourses);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM PlayerAchievement"), kPlayers);
    for (int t = 0; t < kPosters; ++t) {
        const auto& got = ranPerPoster[t];
        // The size is asserted first, so the indexing below stays in range.
        ASSERT_EQ(got.size(), static_cast<std::size_t>(kPerPoster)) << t;
        for (int i = 0; i < kPerPoster; ++i) ASSERT_EQ(got[static_cast<std::size_t>(i)], i) << t;
    }
}

// Result steps run in the order the jobs posted them: a question's answers
// never overtake it, even with many draws in flight.
TEST_F(StoreTest, QuestionAlwaysBeforeItsAnswersUnderLoad) {
    std::vector<BankQuestion> bank;
    for (int i = 0; i < 30; ++i) bank.push_back(MakeQuestion(QuestionGrade::Tweede, QuestionCourse::Language, "v" + std::to_string(i)));
    ShipAndBoot(bank);
    EventJournal journal(*db);
    for (int i = 0; i < 60; ++i) {
        db->GetQuestionOfTypeWithGradeAndCourseId(QuestionType::UNDEFINED, QuestionGrade::Tweede, QuestionCourse::Language);
        // Ids run from 1 to 30 and each is asked for twice, mixed with the random draws, so the
        // same question can be in flight more than once.
        db->GetQuestion(1 + i % 30);
    }
    Settle();
    // A count rather than a flag, because a question may be delivered again before its first
    // answers arrive.
    std::map<std::string, int> open;  // question id -> delivered questions still waiting for answers
    int answers = 0;
    for (const auto& line : journal.lines) {
        // 17 is the length of "OnQuestionLoaded:", and 16 below that of "OnAnswersLoaded:"; what
        // follows is the id.
        if (line.rfind("OnQuestionLoaded:", 0) == 0) ++open[line.substr(17)];
        if (line.rfind("OnAnswersLoaded:", 0) == 0) {
            const std::string id = line.substr(16);
            // Looking up an id not seen yet creates a 0, so answers without a question fail here
            // too.
            ASSERT_GT(open[id], 0) << "answers of " << id << " before the question";
            --open[id];
            ++answers;
        }
    }
    // 60 rounds with two requests each make 120 deliveries.
    EXPECT_EQ(answers, 120);
    EXPECT_EQ(db->threadCounter.load(), 0);
}
