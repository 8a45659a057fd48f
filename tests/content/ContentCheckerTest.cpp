// The checker is what keeps a broken question out of the shipped bank: each
// fault the game cannot cope with must be found and named.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tools/content/ContentChecker.h"

namespace {

using content::BankQuestion;
using content::ContentChecker;
using content::Course;
using content::Grade;

BankQuestion Question(Grade grade, Course course, const std::string& text, std::vector<std::string> answers) {
    BankQuestion q;
    q.grade = grade;
    q.course = course;
    q.text = text;
    q.origin = "fixture";
    for (std::size_t i = 0; i < answers.size(); ++i) {
        q.answers.push_back({answers[i], i == 0});
    }
    return q;
}

bool HasError(const content::CheckResult& result, const std::string& part) {
    for (const auto& e : result.errors) {
        if (e.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

struct Fault {
    const char* name;
    std::function<void(std::vector<BankQuestion>&)> spoil;
    const char* expected;
};

class CheckerFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(CheckerFaultTest, IsFound) {
    // A small sound pool of Tweede Language; each case spoils it in one way.
    std::vector<BankQuestion> bank;
    for (int i = 0; i < 3; ++i) {
        bank.push_back(Question(Grade::Tweede, Course::Language, "Vraag " + std::to_string(i) + "?",
                                {"juist", "fout een", "fout twee", "fout drie"}));
    }
    const auto before = ContentChecker::Check(bank, std::nullopt);
    ASSERT_FALSE(HasError(before, GetParam().expected)) << GetParam().name;
    GetParam().spoil(bank);
    const auto after = ContentChecker::Check(bank, std::nullopt);
    EXPECT_TRUE(HasError(after, GetParam().expected)) << GetParam().name << "\n" << after.Report();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CheckerFaultTest,
    ::testing::Values(
        Fault{"two right answers", [](auto& b) { b[0].answers[1].correct = true; }, "has 2 right answers"},
        Fault{"no right answer", [](auto& b) { b[0].answers[0].correct = false; }, "has 0 right answers"},
        Fault{"three answers", [](auto& b) { b[0].answers.pop_back(); }, "has 3 answers instead of four"},
        Fault{"an answer twice, other case",
              [](auto& b) { b[0].answers[3].text = "Fout Een"; }, "appears twice"},
        Fault{"a question twice in a pool",
              [](auto& b) { b[1].text = "vraag 0?"; }, "question repeated in Tweede Language"},
        Fault{"empty question", [](auto& b) { b[1].text = "  "; }, "empty question text"},
        Fault{"empty answer", [](auto& b) { b[1].answers[2].text = ""; }, "empty answer text"},
        Fault{"typed answer too long",
              [](auto& b) {
                  b[0].textInput = true;
                  b[0].answers[0].text = "eenentwintig tekens!";
                  b[0].answers[0].text += "x";
              },
              "longer than 20 characters"},
        Fault{"typed French question",
              [](auto& b) {
                  b[0].grade = Grade::Zesde;
                  b[0].course = Course::French;
                  b[0].textInput = true;
              },
              "{typ} is not allowed in Zesde French"},
        Fault{"typed Kleuter question",
              [](auto& b) {
                  b[0].grade = Grade::Kleuter;
                  b[0].textInput = true;
              },
              "{typ} is not allowed in Kleuter Language"},
        Fault{"French for a grade without French", [](auto& b) { b[0].course = Course::French; },
              "Tweede French is not a pool"},
        Fault{"long minigame answer",
              [](auto& b) {
                  b[0].miniGame = true;
                  b[0].answers[2].text = "een heel lang antwoord";
              },
              "{mini} answer"},
        Fault{"read-aloud texts that share a clip but sound different",
              [](auto& b) {
                  b[0].grade = Grade::Eerste;
                  b[0].text = "Hoeveel is 2 + 3?";
                  b[1].grade = Grade::Kleuter;
                  b[1].text = "Hoeveel is 23?";
              },
              "share the clip name \"hoeveelis23\""},
        Fault{"read-aloud text without a clip name",
              [](auto& b) {
                  b[0].grade = Grade::Eerste;
                  b[0].answers[2].text = "?";
              },
              "has no clip name"}));

TEST(CheckerPoolTest, CountsEveryPoolAndNamesThoseThatFallShort) {
    std::vector<BankQuestion> bank;
    for (int i = 0; i < 40; ++i) {
        auto q = Question(Grade::Derde, Course::WO, "Vraag " + std::to_string(i) + "?", {"a", "b", "c", "d"});
        q.textInput = i < 11;
        q.miniGame = i < 12;
        bank.push_back(q);
    }
    const auto result = ContentChecker::Check(bank, std::nullopt);
    ASSERT_EQ(result.pools.size(), 27u); // 8 grades × 3 courses, French for three of them
    const auto derdeWO = std::find_if(result.pools.begin(), result.pools.end(), [](const content::PoolCount& p) {
        return p.grade == Grade::Derde && p.course == Course::WO;
    });
    ASSERT_NE(derdeWO, result.pools.end());
    EXPECT_EQ(derdeWO->total, 40u);
    EXPECT_EQ(derdeWO->typed, 11u);
    EXPECT_EQ(derdeWO->mini, 12u);
    EXPECT_TRUE(HasError(result, "Derde WO: 11 {typ} questions, at least 12 needed"));
    EXPECT_FALSE(HasError(result, "Derde WO: 40 questions"));
    EXPECT_FALSE(HasError(result, "Derde WO: 12 {mini}"));
    EXPECT_TRUE(HasError(result, "Eerste Language: 0 questions, at least 40 needed"));
    // Typed questions are not asked of kindergarten, parents, or in French.
    EXPECT_FALSE(HasError(result, "Kleuter Language: 0 {typ}"));
    EXPECT_FALSE(HasError(result, "Ouder WO: 0 {typ}"));
    EXPECT_FALSE(HasError(result, "Vijfde French: 0 {typ}"));
}

TEST(CheckerVoiceTest, NamesEveryMissingClipOfTheReadAloudGrades) {
    const auto dir = std::filesystem::temp_directory_path() / ("verapolo-voice-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::vector<BankQuestion> bank = {
        Question(Grade::Kleuter, Course::Math, "Welk getal komt na 3?", {"4", "2", "5", "3"}),
        Question(Grade::Tweede, Course::Math, "Hoeveel is 30 + 4?", {"34", "43", "7", "35"})};
    for (const char* clip : {"welkgetalkomtna3", "4", "2", "5"}) {
        std::ofstream(dir / (std::string(clip) + ".wav")) << "x";
    }
    const auto result = ContentChecker::Check(bank, dir);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(result.clipsNeeded, 5u); // Tweede is not read aloud
    EXPECT_EQ(result.clipsPresent, 4u);
    EXPECT_TRUE(HasError(result, "no voice-over clip 3.wav"));
}

} // namespace
