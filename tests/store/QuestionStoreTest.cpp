#include <algorithm>
#include <map>
#include <set>

#include "StoreFixture.h"
#include "engine/core/Random.h"
#include "store/QuestionQueries.h"

using namespace storetest;

namespace {
constexpr auto G = QuestionGrade::Vierde;
constexpr auto C = QuestionCourse::WO;

// Question ids follow the bank order from 1.
std::vector<BankQuestion> FlagBank() {
    return {MakeQuestion(G, C, "typen", true, false),         // 1
            MakeQuestion(G, C, "minispel", false, true),      // 2
            MakeQuestion(G, C, "beide", true, true),          // 3
            MakeQuestion(G, C, "geen van beide", false, false),  // 4
            MakeQuestion(G, QuestionCourse::Math, "ander vak", true, true),       // 5
            MakeQuestion(QuestionGrade::Derde, C, "ander leerjaar", true, true)};  // 6
}
} // namespace

class QuestionStore : public StoreTest {
public:
    // Draws once and returns the id of the question delivered (0: none).
    int Draw(QuestionType type, QuestionGrade grade = G, QuestionCourse course = C) {
        int id = 0;
        auto sub = db->OnQuestionLoaded.Subscribe([&](const QuestionPtr& q) { id = q->id; });
        db->GetQuestionOfTypeWithGradeAndCourseId(type, grade, course);
        Settle();
        return id;
    }
};

TEST_F(QuestionStore, DrawKeepsToTheTypeGradeAndCourse) {
    ShipAndBoot(FlagBank());
    struct Case {
        QuestionType type;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {QuestionType::TEXTINPUT, {1, 3}},       {QuestionType::CANNONGAME, {2, 3}},
        {QuestionType::FISHGAME, {2, 3}},        {QuestionType::SQUIDGAME, {2, 3}},
        {QuestionType::MULTIPLECHOICE, {1, 2, 3, 4}}, {QuestionType::UNDEFINED, {1, 2, 3, 4}},
    };
    engine::Random::InitState(7);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::set<int> seen;
        for (int i = 0; i < 40; ++i) seen.insert(Draw(c.type));
        EXPECT_EQ(seen, c.allowed);  // only these, and each of them in 40 draws
    }
}

TEST_F(QuestionStore, DrawDeliversTheQuestionThenStampsItAndSendsItsAnswers) {
    ShipAndBoot(FlagBank());
    EventJournal journal(*db);
    QuestionPtr delivered;
    std::vector<AnswerData> answers;
    auto s1 = db->OnQuestionLoaded.Subscribe([&](const QuestionPtr& q) { delivered = q; });
    auto s2 = db->OnAnswersLoaded.Subscribe([&](const std::vector<AnswerData>& a) { answers = a; });
    const DateTime before = DateTime::Now();
    db->GetQuestionOfTypeWithGradeAndCourseId(QuestionType::TEXTINPUT, G, C);
    Settle();
    ASSERT_TRUE(delivered);
    const std::string id = std::to_string(delivered->id);
    ASSERT_EQ(journal.lines.size(), 3u);
    EXPECT_EQ(journal.lines[0], "OnQuestionLoaded:" + id);
    EXPECT_GT(journal.IndexOf("OnAnswersLoaded:" + id), 0);
    EXPECT_GT(journal.IndexOf("OnQuestionLastUpdated"), 0);
    EXPECT_TRUE(delivered->textInputPossible);
    EXPECT_EQ(delivered->questionGrade, G);
    EXPECT_EQ(delivered->questionCourse, C);
    EXPECT_FALSE(delivered->answers.has_value());  // they come separately
    ASSERT_EQ(answers.size(), 4u);
    int right = 0;
    for (const auto& a : answers) {
        EXPECT_EQ(a.questionId, delivered->id);
        right += a.isCorrect ? 1 : 0;
    }
    EXPECT_EQ(right, 1);
    const auto stamp = DateTime::Parse(Column("SELECT lastAsked FROM Question WHERE id = " + id)[0]);
    ASSERT_TRUE(stamp.has_value());
    EXPECT_GE(*stamp, before);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Question WHERE lastAsked IS NOT NULL"), 1);
    EXPECT_EQ(db->threadCounter.load(), 0);
}

TEST_F(QuestionStore, DrawTakesFromTheFortyLeastRecentlyAsked) {
    std::vector<BankQuestion> bank;
    for (int i = 0; i < 100; ++i) bank.push_back(MakeQuestion(G, C, "vraag " + std::to_string(i), false, false, 2));
    ShipAndBoot(bank);
    // 40 were drawn before, at distinct times; 60 never.
    for (int id = 1; id <= 40; ++id)
        Exec("UPDATE Question SET lastAsked = '2024-07-01 10:" + std::string(id < 10 ? "0" : "") + std::to_string(id) +
             ":00' WHERE id = " + std::to_string(id * 2));
    std::vector<int> neverDrawn;
    for (const auto& v : Column("SELECT id FROM Question WHERE lastAsked IS NULL ORDER BY id"))
        neverDrawn.push_back(std::stoi(v));
    ASSERT_EQ(neverDrawn.size(), 60u);

    // The pool: the first 40 never drawn, in the order the table keeps them.
    {
        SqliteConnection c(copy.string());
        const auto pool = QuestionQueries::GetDrawPool(c, {QuestionType::MULTIPLECHOICE, G, C});
        ASSERT_EQ(pool.size(), 40u);
        for (std::size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i]->id, neverDrawn[i]);
    }
    const int first = Draw(QuestionType::MULTIPLECHOICE);
    EXPECT_NE(std::find(neverDrawn.begin(), neverDrawn.begin() + 40, first), neverDrawn.begin() + 40) << first;

    // Every later draw takes one that fewer than 40 others were asked before
    // (never drawn counts as oldest), so each comes back only after its pool.
    for (int i = 0; i < 80; ++i) {
        const auto before = Column("SELECT id || '|' || IFNULL(lastAsked, '') FROM Question");
        std::map<int, std::string> asked;
        for (const auto& row : before) asked[std::stoi(row.substr(0, row.find('|')))] = row.substr(row.find('|') + 1);
        const int id = Draw(QuestionType::MULTIPLECHOICE);
        ASSERT_TRUE(asked.count(id));
        int older = 0;
        for (const auto& [other, when] : asked) older += when < asked[id] ? 1 : 0;
        EXPECT_LT(older, 40) << id;
    }
}

// Each kind of draw reads its pool through an index of its own; the pool is
// the same either way: the 40 matching questions asked longest ago (never
// counts as oldest), equal dates in row order. The expected pool is worked out
// here from the bank's flags and dates.
TEST_F(QuestionStore, EveryKindOfDrawPoolsTheOldestMatchingInRowOrder) {
    std::vector<BankQuestion> bank;
    for (int i = 1; i <= 150; ++i)
        bank.push_back(MakeQuestion(G, C, "vraag " + std::to_string(i), i % 2 == 0, i % 3 == 0, 2));
    bank.push_back(MakeQuestion(G, QuestionCourse::Math, "ander vak", true, true, 2));
    ShipAndBoot(bank);
    // Ids 1..90 were asked, three at a time on the same date, latest first, so
    // the never-asked ones fill part of each pool and equal dates meet in it.
    std::map<int, std::string> asked;
    for (int id = 1; id <= 90; ++id) {
        const int minute = 59 - (id - 1) / 3;
        asked[id] = "2024-07-01 10:" + std::to_string(minute) + ":00";
        Exec("UPDATE Question SET lastAsked = '" + asked[id] + "' WHERE id = " + std::to_string(id));
    }
    const struct {
        QuestionType type;
        bool (*matches)(int id);
    } cases[] = {
        {QuestionType::MULTIPLECHOICE, [](int) { return true; }},
        {QuestionType::UNDEFINED, [](int) { return true; }},
        {QuestionType::TEXTINPUT, [](int id) { return id % 2 == 0; }},
        {QuestionType::CANNONGAME, [](int id) { return id % 3 == 0; }},
        {QuestionType::SQUIDGAME, [](int id) { return id % 3 == 0; }},
    };
    SqliteConnection c(copy.string());
    for (const auto& k : cases) {
        std::vector<int> expected;
        for (int id = 1; id <= 150; ++id)
            if (k.matches(id)) expected.push_back(id);
        std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
            const std::string da = asked.count(a) ? asked[a] : "", db = asked.count(b) ? asked[b] : "";
            return da < db;
        });
        expected.resize(std::min<std::size_t>(expected.size(), 40));
        std::vector<int> pool;
        for (const auto& q : QuestionQueries::GetDrawPool(c, {k.type, G, C})) pool.push_back(q->id);
        EXPECT_EQ(pool, expected) << static_cast<int>(k.type);
    }
}

TEST_F(QuestionStore, SmallPoolStaysRandomAfterStamping) {
    ShipAndBoot({MakeQuestion(G, C, "a"), MakeQuestion(G, C, "b"), MakeQuestion(G, C, "c")});
    engine::Random::InitState(99);
    std::map<int, int> times;
    int repeats = 0, last = 0;
    for (int i = 0; i < 60; ++i) {
        const int id = Draw(QuestionType::MULTIPLECHOICE);
        ++times[id];
        repeats += id == last ? 1 : 0;
        last = id;
    }
    EXPECT_EQ(times.size(), 3u);
    EXPECT_GT(repeats, 0);  // the stamp does not take a question out of a pool of three
}

// A seeded game asks the same questions with the same answer order; another
// seed asks others. Each run starts from a bank never drawn from.
TEST_F(QuestionStore, SeededDrawsRepeatTheQuestionsAndTheirAnswerOrder) {
    std::vector<BankQuestion> bank;
    for (int i = 0; i < 30; ++i) bank.push_back(MakeQuestion(G, C, "vraag " + std::to_string(i), false, false, 4));
    ShipAndBoot(bank);
    const auto run = [&](std::uint64_t seed) {
        Exec("UPDATE Question SET lastAsked = NULL");
        engine::Random::InitState(seed);
        std::vector<std::vector<int>> seen;  // per draw: question id, then its answer ids as delivered
        auto s1 = db->OnQuestionLoaded.Subscribe([&](const QuestionPtr& q) { seen.push_back({q->id}); });
        auto s2 = db->OnAnswersLoaded.Subscribe([&](const std::vector<AnswerData>& answers) {
            for (const auto& a : answers) seen.back().push_back(a.answerId);
        });
        for (int i = 0; i < 12; ++i) {
            db->GetQuestionOfTypeWithGradeAndCourseId(QuestionType::MULTIPLECHOICE, G, C);
            Settle();
        }
        db->GetQuestion(5);  // a question asked again comes with a seeded order too
        Settle();
        return seen;
    };
    const auto first = run(2024);
    ASSERT_EQ(first.size(), 13u);
    EXPECT_EQ(run(2024), first);
    EXPECT_NE(run(2025), first);
}

TEST_F(QuestionStore, DrawFindingNothingRaisesNothing) {
    ShipAndBoot(FlagBank());
    EventJournal journal(*db);
    db->GetQuestionOfTypeWithGradeAndCourseId(QuestionType::TEXTINPUT, QuestionGrade::Ouder, QuestionCourse::French);
    Settle();
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(CatchLines().empty());
    EXPECT_EQ(db->threadCounter.load(), 0);
}

TEST_F(QuestionStore, GetQuestionByIdDoesNotStampAndUnknownIdGivesAnEmptyQuestion) {
    ShipAndBoot(FlagBank());
    EventJournal journal(*db);
    std::vector<QuestionPtr> got;
    auto sub = db->OnQuestionLoaded.Subscribe([&](const QuestionPtr& q) { got.push_back(q); });
    db->GetQuestion(2);
    Settle();
    db->GetQuestion(4242);
    Settle();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0]->id, 2);
    EXPECT_EQ(got[0]->question, "minispel");
    EXPECT_TRUE(got[0]->miniGamePossible);
    EXPECT_FALSE(got[0]->textInputPossible);
    EXPECT_EQ(got[1]->id, 0);
    EXPECT_TRUE(got[1]->question.empty());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"OnQuestionLoaded:2", "OnAnswersLoaded:2", "OnQuestionLoaded:0",
                                                       "OnAnswersLoaded:none"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Question WHERE lastAsked IS NOT NULL"), 0);
}

TEST_F(QuestionStore, AnswersComeInAChangingOrder) {
    ShipAndBoot(FlagBank());
    std::set<std::vector<int>> orders;
    auto sub = db->OnAnswersLoaded.Subscribe([&](const std::vector<AnswerData>& a) {
        std::vector<int> ids;
        for (const auto& x : a) ids.push_back(x.answerId);
        orders.insert(ids);
    });
    for (int i = 0; i < 12; ++i) db->GetAllAnswersForQuestionId(1);
    Settle();
    EXPECT_GE(orders.size(), 2u);  // all twelve alike: about 1 in 24^11
}

// Stamps go through the text form, also at midnight without a fraction.
TEST_F(QuestionStore, StampedDateTimesOrderAsText) {
    ShipAndBoot(FlagBank());
    Exec("UPDATE Question SET lastAsked = '2024-07-02 00:00:00' WHERE id = 1");
    Exec("UPDATE Question SET lastAsked = '2024-07-01 23:59:59.9999999' WHERE id = 3");
    Exec("UPDATE Question SET lastAsked = '2024-07-02 00:00:00.0000001' WHERE id = 2");
    Exec("UPDATE Question SET lastAsked = '2024-07-01 23:59:59.5' WHERE id = 4");
    EXPECT_EQ(Column("SELECT id FROM Question WHERE gradeId = 4 AND courseId = 2 ORDER BY lastAsked ASC"),
              (std::vector<std::string>{"4", "3", "1", "2"}));
    EXPECT_EQ(DateTime::Parse("2024-07-02 00:00:00"), DateTime(2024, 7, 2));
}
