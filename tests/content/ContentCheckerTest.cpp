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

// Makes a bank question whose first answer is the right one and the others wrong. The number of
// answers is not checked, and typed and minigame are left at their defaults, so a test sets only
// what its case is about. The order matters to the callers: a case that spoils answers[0] changes
// the right answer, and one that spoils a later index changes a wrong one.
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

// Looks for a part of a message, not the whole of it, so tests need not repeat the question's
// origin. An EXPECT_FALSE on it depends on the exact wording: if a message is reworded in the
// checker, the part searched for here must change along with it, or the test passes without
// checking anything.
bool HasError(const content::CheckResult& result, const std::string& part) {
    for (const auto& e : result.errors) {
        if (e.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// One way to break the bank. spoil gets the whole bank, not one question, because some faults
// exist only between two questions. expected is the part of the message that must appear once
// spoil has run.
struct Fault {
    const char* name;
    std::function<void(std::vector<BankQuestion>&)> spoil;
    const char* expected;
};

class CheckerFaultTest : public ::testing::TestWithParam<Fault> {};

// Checks the same bank twice, before and after the spoiling, so the message is shown to come from
// the fault and not from the starting bank. Neither check is expected to be free of errors: with
// three questions in one pool the others are empty, and those are reported as too small. That is
// why only the expected message is looked for.
TEST_P(CheckerFaultTest, IsFound) {
    // A small sound pool of Tweede Language; each case spoils it in one way.
    std::vector<BankQuestion> bank;
    for (int i = 0; i < 3; ++i) {
        bank.push_back(Question(Grade::Tweede, Course::Language, "Vraag " + std::to_string(i) + "?",
                                {"juist", "fout een", "fout twee", "fout drie"}));
    }
    // Without a voice directory no clip files are looked for, but the clip names themselves are
    // still checked, as the read-aloud cases below show.
    const auto before = ContentChecker::Check(bank, std::nullopt);
    ASSERT_FALSE(HasError(before, GetParam().expected)) << GetParam().name;
    GetParam().spoil(bank);
    const auto after = ContentChecker::Check(bank, std::nullopt);
    EXPECT_TRUE(HasError(after, GetParam().expected)) << GetParam().name << "\n" << after.Report();
}

// The cases change the bank by index, and the three questions start out as "Vraag 0?" to "Vraag
// 2?" with the same four answers. Repeats are found regardless of case: "Fout Een" clashes with
// "fout een", and "vraag 0?" with "Vraag 0?". A text of nothing but spaces counts as empty.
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
                  // The length limit is for typed answers, so the question has to be made a typed
                  // one first.
                  b[0].textInput = true;
                  // Exactly 20 characters, which is still allowed. The x added next makes 21, the
                  // shortest answer that is too long.
                  b[0].answers[0].text = "eenentwintig tekens!";
                  b[0].answers[0].text += "x";
              },
              "longer than 20 characters"},
        Fault{"typed French question",
              [](auto& b) {
                  // Moved to Zesde because Tweede has no French pool, which would be a fault of
                  // its own.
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
                  // The long text goes into a wrong answer, since the limit holds for every answer
                  // of a minigame and not just the right one.
                  b[0].miniGame = true;
                  b[0].answers[2].text = "een heel lang antwoord";
              },
              "{mini} answer"},
        Fault{"read-aloud texts that share a clip but sound different",
              [](auto& b) {
                  // A clip name keeps only the letters and digits, in small letters. Without its
                  // spaces and plus sign "2 + 3" becomes 23, so both questions end up as
                  // hoeveelis23 though they are spoken differently. They are in two grades, which
                  // shows that read-aloud grades share one set of clips.
                  b[0].grade = Grade::Eerste;
                  b[0].text = "Hoeveel is 2 + 3?";
                  b[1].grade = Grade::Kleuter;
                  b[1].text = "Hoeveel is 23?";
              },
              "share the clip name \"hoeveelis23\""},
        // "één" loses its accented letters and would be heard as the letter "n".
        Fault{"één and the letter n in one read-aloud question",
              [](auto& b) {
                  b[0].grade = Grade::Eerste;
                  // The bytes are the UTF-8 form of é, twice. The n can follow directly because it
                  // is no hex digit; a letter from a to f would be taken into the escape.
                  b[0].answers[1].text = "\xC3\xA9\xC3\xA9n";
                  b[0].answers[2].text = "n";
              },
              "share the clip name \"n\""},
        Fault{"één and the letter n in two questions of a read-aloud pool",
              [](auto& b) {
                  // The same clash as in the case before, now over two questions, so names have to
                  // be compared across the bank and not just within one question.
                  b[0].grade = Grade::Eerste;
                  b[0].answers[1].text = "\xC3\xA9\xC3\xA9n";
                  b[1].grade = Grade::Eerste;
                  b[1].answers[3].text = "n";
              },
              "share the clip name \"n\""},
        Fault{"read-aloud text without a clip name",
              [](auto& b) {
                  // A lone question mark has no letter or digit, so nothing is left to name a clip
                  // after.
                  b[0].grade = Grade::Eerste;
                  b[0].answers[2].text = "?";
              },
              "has no clip name"}));

// Fills one pool right up to its limits and leaves the others empty. The total and the minigames
// just reach what is needed and the typed questions fall one short, so this pool must be named for
// its typed questions alone.
TEST(CheckerPoolTest, CountsEveryPoolAndNamesThoseThatFallShort) {
    std::vector<BankQuestion> bank;
    for (int i = 0; i < 40; ++i) {
        auto q = Question(Grade::Derde, Course::WO, "Vraag " + std::to_string(i) + "?", {"a", "b", "c", "d"});
        // Questions 0 to 10 are typed, 11 in all where 12 are needed. The next line marks 0 to 11
        // as minigames, which is exactly enough. The two overlap, so a question may be both.
        q.textInput = i < 11;
        q.miniGame = i < 12;
        bank.push_back(q);
    }
    const auto result = ContentChecker::Check(bank, std::nullopt);
    // Pools without a question are listed too, or the empty ones could not be reported.
    ASSERT_EQ(result.pools.size(), 27u); // 8 grades × 3 courses, French for three of them
    // Found by grade and course, so the test does not depend on the order of the pools.
    const auto derdeWO = std::find_if(result.pools.begin(), result.pools.end(), [](const content::PoolCount& p) {
        return p.grade == Grade::Derde && p.course == Course::WO;
    });
    // The iterator is read below, so the test must stop here if the pool was not found.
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
    // The process id in the name keeps test runs at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("verapolo-voice-check-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The first question needs five clips, one for its text and one for each answer. The second is
    // there to show that a grade outside the read-aloud ones adds none.
    std::vector<BankQuestion> bank = {
        Question(Grade::Kleuter, Course::Math, "Welk getal komt na 3?", {"4", "2", "5", "3"}),
        Question(Grade::Tweede, Course::Math, "Hoeveel is 30 + 4?", {"34", "43", "7", "35"})};
    // These are the clip names of the first question, all but the one for its answer "3". The 3 at
    // the end of the question's own clip name must not pass for it.
    for (const char* clip : {"welkgetalkomtna3", "4", "2", "5"}) {
        // One byte is enough, as these files are counted as present whatever they contain.
        std::ofstream(dir / (std::string(clip) + ".ogg")) << "x";
    }
    // Passing a directory is what turns on the search for missing clip files.
    const auto result = ContentChecker::Check(bank, dir);
    // Cleared away before the first expectation, so a failing test leaves no files behind.
    std::filesystem::remove_all(dir);
    EXPECT_EQ(result.clipsNeeded, 5u); // Tweede is not read aloud
    EXPECT_EQ(result.clipsPresent, 4u);
    EXPECT_TRUE(HasError(result, "no voice-over clip 3.ogg"));
}

} // namespace

namespace {

// One question in a pool of its own; `rule` is the rule it must break, or
// null when no wording rule may fire.
struct RuleCase {
    const char* name;
    const char* text;
    std::vector<std::string> answers; // the first is the right one
    // Becomes the question's textInput. It matters to the synonym cases, where the same herfst
    // question is a fault when typed and fine as multiple choice.
    bool typed;
    const char* rule;
    // Last and with a default, so only the cases about read-aloud grades or their limits have to
    // give it.
    Grade grade = Grade::Vierde;
};

// A small list for the wording cases: three groups, and a comment line that the parser has to
// skip. A parse error would leave a group out and make cases fail for the wrong reason, so it is
// caught here.
content::SynonymList Synonyms() {
    std::vector<std::string> errors;
    auto list = content::SynonymList::Parse("// test\nherfst, najaar\nblij, vrolijk, opgewekt\nhuilen, wenen\n", "synonyms.txt",
                                                  errors);
    EXPECT_TRUE(errors.empty());
    return list;
}

// Tells whether any of the wording rules fired and puts the name of the first one found in which.
// First means first in the list below, not in the order of the errors. When none fired, which is
// left as it was. A new wording rule must be added to the list, or the cases that expect no rule
// will not notice it.
bool BreaksAWordingRule(const content::CheckResult& result, std::string& which) {
    // Two of these use the synonym list. typed-synonym is about a right answer that has to be
    // typed while a synonym would be just as good. synonym-option is about the choices on offer:
    // najaar as a wrong answer beside herfst, or the three wrong answers blij, vrolijk and
    // opgewekt that all mean the same.
    for (const char* rule : {"second-right-answer", "counted-word-in-question", "case-give-away", "typed-synonym",
                             "synonym-option", "read-aloud-sound-alike"}) {
        // The colons on both sides match the rule's place in a message, so a question that happens
        // to contain the same words is not taken for a broken rule.
        if (HasError(result, std::string(": ") + rule + ": ")) {
            which = rule;
            return true;
        }
    }
    return false;
}

class WordingRuleTest : public ::testing::TestWithParam<RuleCase> {};

// Checks a bank of one question. Errors about pools that are too small are bound to come with it,
// so a case without a rule asks only that no wording rule fired, not that there are no errors at
// all.
TEST_P(WordingRuleTest, FindsTheFaultAndOnlyThat) {
    const RuleCase& c = GetParam();
    auto q = Question(c.grade, Course::Language, c.text, c.answers);
    q.textInput = c.typed;
    q.origin = "content/questions/Language/Vierde.txt:12"; // the grade is the question's, whatever the file
    content::CheckOptions options;
    // Without this list the synonym rules would have no groups to compare the answers with.
    options.synonyms = Synonyms();
    const auto result = ContentChecker::Check({q}, options);
    std::string which;
    const bool broken = BreaksAWordingRule(result, which);
    if (c.rule == nullptr) {
        EXPECT_FALSE(broken) << c.name << ": " << which << "\n" << result.Report();
    } else {
        // The message names the file and line, then the rule.
        EXPECT_TRUE(HasError(result, std::string("content/questions/Language/Vierde.txt:12: ") + c.rule + ": "))
            << c.name << "\n" << result.Report();
    }
}

// Cases that break a rule stand beside near misses that must not. "Zij" can be she or they, so
// zwemt and zwemmen both fit "Zij ... in de zee."; with "Lotte" only eet fits, and a plural among
// the answers does no harm. Case gives an answer away when one of the four differs from the rest,
// as Lotte does among tafel, stoel and boom; two names among four do not. A synonym is no fault
// once the question excludes it, as "(niet: najaar)" does.
INSTANTIATE_TEST_SUITE_P(
    Rules, WordingRuleTest,
    ::testing::Values(
        // A second right answer after "zij"/"ze", present and past, weak and strong verbs.
        RuleCase{"zij eet / eten", "Vul in (eten): Zij ... een appel.", {"eet", "eten", "eett", "eete"}, true,
                 "second-right-answer"},
        RuleCase{"zij beloofde / beloofden", "Vul in: \"Zij ... het gisteren nog.\" (beloven)",
                 {"beloofde", "belooft", "beloofden", "belovede"}, false, "second-right-answer"},
        RuleCase{"ze liep / liepen", "Ze ... gisteren naar huis. (lopen)", {"liep", "liepen", "loopte", "lopte"},
                 false, "second-right-answer"},
        RuleCase{"zij is / zijn", "Zij ... heel blij.", {"is", "zijn", "ben", "bent"}, false, "second-right-answer"},
        RuleCase{"zij zwemt / zwemmen", "Zij ... in de zee.", {"zwemt", "zwemmen", "zwemd", "zwemmt"}, false,
                 "second-right-answer"},
        RuleCase{"a name makes it singular", "Lotte ... een appel. (eten)", {"eet", "eten", "eett", "eete"}, true,
                 nullptr},
        RuleCase{"the verb beside zij sets the number", "Vul in: \"Zij hebben hun huis laten ...\" (verbouwen)",
                 {"verbouwen", "verbouwt", "verbouwd", "verbouwde"}, false, nullptr},
        RuleCase{"gap before ze", "Gisteren ... ze naar huis. (lopen)", {"liep", "liepen", "loopte", "lopte"}, false,
                 "second-right-answer"},
        RuleCase{"zij with only one form of the verb", "Zij ... een appel. (eten)", {"eet", "eett", "eete", "ete"},
                 false, nullptr},
        RuleCase{"alles wat / dat", "Vul in: \"Alles ... hij zegt, is waar.\"", {"wat", "dat", "die", "welke"}, false,
                 "second-right-answer"},
        RuleCase{"het boek dat", "Het boek ... ik lees, is spannend.", {"dat", "wat", "die", "welk"}, false, nullptr},
        // The counted word in the question itself.
        RuleCase{"hoe vaak hoorde je miauw", "De poes zegt: miauw, miauw. Hoe vaak hoorde je miauw?",
                 {"2", "3", "1", "4"}, false, "counted-word-in-question"},
        RuleCase{"hoeveel keer hoor je boem", "Hoeveel keer hoor je 'boem': boem, boem, boem?", {"3", "4", "2", "5"},
                 false, "counted-word-in-question"},
        RuleCase{"hoe vaak zei de poes het", "De poes zegt: miauw, miauw. Hoe vaak zei de poes het?",
                 {"2", "3", "1", "4"}, false, nullptr},
        RuleCase{"who made the sound", "De trommel doet: boem, boem. Hoe vaak klonk de trommel?",
                 {"2", "3", "1", "4"}, false, nullptr},
        RuleCase{"how often without hearing", "Hoe vaak per dag poets je je tanden?", {"2", "5", "10", "0"}, false,
                 nullptr},
        // Case that gives the answer away.
        RuleCase{"only the capital is right", "Welk woord is een naam?", {"Lotte", "tafel", "stoel", "boom"}, false,
                 "case-give-away"},
        RuleCase{"only the small letter is right", "Welk woord schrijf je met een kleine letter?",
                 {"dinsdag", "Gent", "Lotte", "Belgi\xC3\xAB"}, false, "case-give-away"},
        RuleCase{"one capital in a capitals question", "Welk woord schrijf je met een hoofdletter?",
                 {"maandag", "Spaans", "januari", "lente"}, false, "case-give-away"},
        RuleCase{"accented capital counts", "Welk woord is een naam?", {"\xC3\x89lise", "tafel", "stoel", "boom"},
                 false, "case-give-away"},
        RuleCase{"all alike", "Welk woord schrijf je met een hoofdletter?", {"spaans", "maandag", "januari", "lente"},
                 false, nullptr},
        RuleCase{"numbers are no letters", "Welk gas warmt de aarde op?", {"CO2", "zuurstof", "helium", "2"}, false,
                 nullptr},
        RuleCase{"two capitals", "Wie woont in Gent?", {"Lotte", "Ahmed", "niemand", "iedereen"}, false, nullptr},
        // Listed synonyms.
        RuleCase{"typed herfst", "In welk seizoen vallen de bladeren?", {"herfst", "lente", "zomer", "winter"}, true,
                 "typed-synonym"},
        RuleCase{"the question rules the synonym out", "Hoe heet het seizoen na de zomer? (niet: najaar)",
                 {"herfst", "lente", "zomer", "winter"}, true, nullptr},
        RuleCase{"herfst as multiple choice", "In welk seizoen vallen de bladeren?", {"herfst", "lente", "zomer", "winter"},
                 false, nullptr},
        RuleCase{"najaar offered as wrong", "In welk seizoen vallen de bladeren?", {"herfst", "najaar", "zomer", "winter"},
                 false, "synonym-option"},
        RuleCase{"typed wenen", "Wat doe je als je veel verdriet hebt?", {"wenen", "lachen", "zingen", "dansen"},
                 true, "typed-synonym"},
        RuleCase{"the city Wenen is a name, not the verb", "Wat is de hoofdstad van Oostenrijk?",
                 {"Wenen", "Salzburg", "Bern", "Boedapest"}, true, nullptr},
        RuleCase{"three wrong answers mean the same", "Hoe voel je je als je verdrietig bent?",
                 {"droevig", "blij", "vrolijk", "opgewekt"}, false, "synonym-option"},
        // What the voice makes of short klanken in the grades that hear every text.
        RuleCase{"u and uu read alike", "Welke klank hoor je in het midden van \"bus\"?", {"u", "uu", "eu", "oe"},
                 false, "read-aloud-sound-alike", Grade::Eerste},
        RuleCase{"ei and ij read alike", "Welke klank hoor je in het midden van \"trein\"?", {"ei", "ij", "ui", "eu"},
                 false, "read-aloud-sound-alike", Grade::Eerste},
        RuleCase{"a short klank in the question read as a long one", "Welk woord maak je met de klanken r - o - k?",
                 {"rok", "rook", "roek", "rog"}, true, "read-aloud-sound-alike", Grade::Eerste},
        RuleCase{"a short klank as the only lone vowel", "Welke klank hoor je in het midden van \"kat\"?",
                 {"a", "oe", "ie", "ui"}, false, "read-aloud-sound-alike", Grade::Kleuter},
        RuleCase{"long klanken of two letters", "Welk woord maak je met de klanken m - aa - n?",
                 {"maan", "man", "maam", "naam"}, true, nullptr, Grade::Eerste},
        RuleCase{"letters are read by their names on purpose", "Welke letter zit niet in het woord \"kat\"?",
                 {"o", "k", "a", "t"}, false, nullptr, Grade::Eerste},
        RuleCase{"read, not heard, from the second grade on", "Welke klank hoor je in het midden van \"bus\"?",
                 {"u", "uu", "eu", "oe"}, false, nullptr, Grade::Tweede}));

// Only the first two questions are copies: same course, text and answers in two grades. Each of
// the others differs from them in one respect that must keep it from counting.
TEST(CheckerCopyTest, TheSameQuestionInTwoGradesIsACopy) {
    std::vector<BankQuestion> bank = {
        Question(Grade::Tweede, Course::Math, "Hoeveel is 6 : 2?", {"3", "4", "2", "12"}),
        Question(Grade::Derde, Course::Math, "Hoeveel is 6 : 2?", {"3", "4", "2", "12"}),
        // Other answers, another course or the same grade are no cross-grade copy.
        Question(Grade::Vierde, Course::Math, "Hoeveel is 6 : 2?", {"3", "5", "1", "8"}),
        Question(Grade::Derde, Course::WO, "Hoeveel is 6 : 2?", {"3", "4", "2", "12"})};
    // The two get different origins because the message names both. The later question is the one
    // reported, with the earlier one given as its source.
    bank[0].origin = "generator Tweede";
    bank[1].origin = "generator Derde";
    const auto result = ContentChecker::Check(bank, std::nullopt);
    EXPECT_TRUE(HasError(result, "generator Derde: cross-grade-copy: the same question and answers as generator "
                                 "Tweede (Tweede)"));
    // A pair must give one error, not one for each side, so the messages are counted and not just
    // looked for.
    std::size_t copies = 0;
    for (const auto& e : result.errors) {
        copies += e.find("cross-grade-copy") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(copies, 1u);
}

// Runs the same bank twice, first with growth targets as notes and then with growthTargets on,
// when the same messages must turn up as errors.
TEST(CheckerTargetTest, GrowthTargetsAreNotesUntilEnforced) {
    std::vector<BankQuestion> bank;
    // One question short of the target of 150, so that a limit that is off by one would show.
    for (int i = 0; i < 149; ++i) {
        auto q = Question(Grade::Zesde, Course::French, "Vraag " + std::to_string(i) + "?", {"a", "b", "c", "d"});
        // A third of 149 is 49.67, so 49 minigames are too few and 50 would do.
        q.miniGame = i < 49; // one short of a third
        bank.push_back(q);
    }
    content::CheckOptions options;
    auto result = ContentChecker::Check(bank, options);
    // Searches the notes as HasError searches the errors. It refers to result itself, so after the
    // second check it would read the new notes.
    auto noted = [&](const std::string& part) {
        return std::any_of(result.notes.begin(), result.notes.end(),
                           [&](const std::string& n) { return n.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(noted("Zesde French: 149 questions, target 150"));
    EXPECT_TRUE(noted("Zesde French: 49 {mini} questions of 149, target one in 3"));
    EXPECT_TRUE(noted("Eerste Math: 0 questions, target 300"));
    EXPECT_TRUE(noted("Eerste WO: 0 {typ} questions, target 30"));
    EXPECT_FALSE(noted("Zesde French: 0 {typ}")); // French is never typed
    // Only the targets are kept out of the errors. The small and empty pools still give errors of
    // their own.
    EXPECT_FALSE(HasError(result, "target"));

    options.growthTargets = true;
    result = ContentChecker::Check(bank, options);
    EXPECT_TRUE(HasError(result, "Zesde French: 149 questions, target 150"));
    // The targets have moved to the errors and are not reported in both places.
    EXPECT_TRUE(result.notes.empty());
}

TEST(SynonymListTest, RefusesGroupsThatCannotBeUsed) {
    std::vector<std::string> errors;
    const auto list = content::SynonymList::Parse("herfst, najaar\nlente\nnajaar, najaartje\n, zomer\n", "s.txt", errors);
    // The errors are read by index below, so their number has to be right first.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("s.txt:2: a synonym group needs at least two words"), std::string::npos);
    EXPECT_NE(errors[1].find("s.txt:3: \"najaar\" stands in an earlier group already"), std::string::npos);
    EXPECT_NE(errors[2].find("s.txt:4: empty word"), std::string::npos);
    EXPECT_EQ(list.size(), 1u);
    // Spaces around a word and the difference between herfst and HERFST are ignored, and OthersOf
    // leaves out the word that was asked for.
    EXPECT_TRUE(list.Same("herfst ", " NAJAAR"));
    EXPECT_EQ(list.OthersOf("HERFST"), std::vector<std::string>{"najaar"});
    EXPECT_TRUE(list.OthersOf("zomer").empty());
}

// Shows when capitals matter. A word listed in small letters also matches when written all in
// capitals, but not with just a first capital, as that makes it a name. A word listed with a
// capital must keep it.
TEST(SynonymListTest, ANameIsAnotherWordThanTheSameLettersWrittenSmall) {
    std::vector<std::string> errors;
    const auto list = content::SynonymList::Parse("huilen, wenen\ntv, televisie\nSinterklaas, de Sint\n", "s.txt", errors);
    ASSERT_TRUE(errors.empty());
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // The list has wenen, so WENEN is the same verb and Wenen is the city. TV matches tv for the
    // same reason as WENEN. Sinterklaas is listed as a name, so the small sinterklaas is another
    // word.
    for (const Case& c : {Case{"wenen", "huilen", true}, Case{"Wenen", "huilen", false}, Case{"WENEN", "huilen", true},
                          Case{"TV", "televisie", true}, Case{"Sinterklaas", "de Sint", true},
                          Case{"sinterklaas", "de Sint", false}}) {
        EXPECT_EQ(list.Same(c.a, c.b), c.same) << c.a << " / " << c.b;
    }
    // OthersOf has to follow the same rule as Same, or a question about the city would be told
    // that huilen is also right.
    EXPECT_TRUE(list.OthersOf("Wenen").empty());
    EXPECT_EQ(list.OthersOf("wenen"), std::vector<std::string>{"huilen"});
}

} // namespace
