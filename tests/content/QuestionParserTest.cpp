// The question files are written by hand; every slip must be reported with
// its file and line, and nothing half-read may reach the bank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/content/QuestionParser.h"

namespace {

using content::BankQuestion;
using content::Course;
using content::Grade;
using content::QuestionParser;

// Feeds small question files, written as string literals, to QuestionParser and looks at both
// things it hands back: the questions it kept and the errors it reported. One test reads a correct
// file and checks every part of the result, including the order of the answers. The parametrised
// test takes files with one slip each and expects an error naming the line, with no incomplete
// question among those kept. Both go through Parse, which supplies a fixed file name.
struct Parsed {
    std::vector<BankQuestion> questions;
    std::vector<std::string> errors;
};

// The file name is only a label here, as the text comes from memory; it returns in origins and
// error messages, so the expected strings below depend on it. The default grade and course agree
// with that name.
Parsed Parse(const std::string& text, Grade grade = Grade::Tweede, Course course = Course::WO) {
    Parsed p;
    QuestionParser::ParseText(text, "WO/Tweede.txt", grade, course, p.questions, p.errors);
    return p;
}

// The comment and the blank line count as lines, which puts the first question at 3. The input
// also covers indented and padded answers, a '#' that stays in the text, and a last line without a
// line end.
TEST(QuestionParserTest, ReadsQuestionsFlagsAndAnswersInOrder) {
    const auto p = Parse("// comment\n"
                         "\n"
                         "? Wat is de hoofdstad#van België? {typ} {mini}\n"
                         "- Gent\n"
                         "+ Brussel\n"
                         "- Luik\n"
                         "- Brugge\n"
                         "? Welke kleur heeft gras?\n"
                         "+ groen\n"
                         "- rood\n"
                         "  - blauw  \n"
                         "- geel");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(p.errors.empty()) << p.errors.front();
    ASSERT_EQ(p.questions.size(), 2u);
    const auto& first = p.questions[0];
    EXPECT_EQ(first.text, "Wat is de hoofdstad#van België?");
    EXPECT_TRUE(first.textInput);
    EXPECT_TRUE(first.miniGame);
    EXPECT_EQ(first.grade, Grade::Tweede);
    EXPECT_EQ(first.course, Course::WO);
    EXPECT_EQ(first.origin, "WO/Tweede.txt:3");
    ASSERT_EQ(first.answers.size(), 4u);
    EXPECT_EQ(first.answers[1].text, "Brussel");
    EXPECT_TRUE(first.answers[1].correct);
    EXPECT_FALSE(first.answers[0].correct);
    const auto& second = p.questions[1];
    EXPECT_FALSE(second.textInput);
    EXPECT_FALSE(second.miniGame);
    EXPECT_EQ(second.answers[2].text, "blauw");
}

// The cases get numbers, not names, in the test output, so what is streamed into each failure to
// tell them apart.
struct BadFile {
    const char* what;
    const char* text;
    const char* expected; // part of the error, including its line number
};

class MalformedFileTest : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedFileTest, IsReportedWithItsLineAndKeptOut) {
    const auto p = Parse(GetParam().text);
    ASSERT_FALSE(p.errors.empty()) << GetParam().what;
    bool found = false;
    for (const auto& e : p.errors) {
        // Any of the errors may carry the expected part, since one slip can lead to more than one
        // message.
        found = found || e.find(GetParam().expected) != std::string::npos;
    }
    EXPECT_TRUE(found) << GetParam().what << ": got " << p.errors.front();
    // The list may be empty; what must not happen is that a question with too few or too many
    // answers is kept.
    for (const auto& q : p.questions) {
        EXPECT_EQ(q.answers.size(), 4u) << GetParam().what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedFileTest,
    ::testing::Values(
        BadFile{"three answers", "? Vraag?\n+ a\n- b\n- c\n", "WO/Tweede.txt:1: question has 3 answers"},
        BadFile{"five answers", "? Vraag?\n+ a\n- b\n- c\n- d\n- e\n", "WO/Tweede.txt:6: more than four answers"},
        BadFile{"two right answers", "? Vraag?\n+ a\n+ b\n- c\n- d\n", ":1: question has 2 right answers"},
        BadFile{"no right answer", "? Vraag?\n- a\n- b\n- c\n- d\n", ":1: question has 0 right answers"},
        BadFile{"answer before any question", "+ a\n", ":1: answer without a question"},
        BadFile{"unknown flag", "? Vraag? {typed}\n+ a\n- b\n- c\n- d\n", ":1: unknown flag {typed}"},
        BadFile{"flag twice", "? Vraag? {mini} {mini}\n+ a\n- b\n- c\n- d\n", ":1: flag {mini} given twice"},
        BadFile{"empty question", "? {mini}\n+ a\n- b\n- c\n- d\n", ":1: empty question text"},
        BadFile{"empty answer", "? Vraag?\n+ a\n-  \n- c\n- d\n", ":3: expected"},
        BadFile{"line break at the end", "? Vraag?#\n+ a\n- b\n- c\n- d\n", ":1: '#' starts a new line"},
        BadFile{"line break in an answer", "? Vraag?\n+ a#b\n- b\n- c\n- d\n", ":2: '#' is not allowed"},
        BadFile{"missing space after the mark", "? Vraag?\n+a\n- b\n- c\n- d\n", ":2: expected"},
        BadFile{"CR line ends", "? Vraag?\r\n+ a\r\n- b\r\n- c\r\n- d\r\n", ":1: CR line end"},
        BadFile{"broken UTF-8", "? Vr\xC3\x28\n+ a\n- b\n- c\n- d\n", ":1: not valid UTF-8"},
        BadFile{"brace in the text", "? Vraag {x} over iets?\n+ a\n- b\n- c\n- d\n", ":1: stray brace"}));

} // namespace
