/*
 * Examines one question at a time for faults in its wording or its options and returns the reason
 * as a sentence, or nullopt. The checks are independent of each other, leave the question
 * unchanged and can run in any order; what they share is the small helpers at the top. Texts are
 * compared case-folded, except where the capitals themselves are judged, while messages quote them
 * as written. A check stops at the first fault it finds, so mending that one may bring up another
 * of the same kind.
 */
#include "tools/content/QuestionRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <vector>

#include "tools/content/TextUtil.h"
#include "tools/content/VerbForms.h"

namespace content {

namespace {

// Case-folded words: runs of letters and digits (accented letters included).
std::vector<std::string> Words(std::string_view text) {
    const std::string folded = FoldCase(text);
    std::vector<std::string> words;
    std::string word;
    for (unsigned char c : folded) {
        // Every byte of a multi-byte character counts as part of a word, so "één" stays in one
        // piece; a "…" written against a word sticks to it as well.
        if (c >= 0x80 || std::isalnum(c)) {
            word.push_back(static_cast<char>(c));
        } else if (!word.empty()) {
            // A moved-from string has unspecified contents, so the clear() after it is needed
            // before the next word starts.
            words.push_back(std::move(word));
            word.clear();
        }
    }
    // The last word may have no separator behind it to push it out.
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

bool HasWord(const std::vector<std::string>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// "Zij ... een appel" or "Gisteren ... ze": the pronoun stands right next to
// the gap, so nothing else in the sentence tells singular from plural. In
// "Zij hebben ... laten" the verb beside it already does.
bool PronounNextToGap(const std::string& text) {
    // The [^a-z] guards keep "deze ..." and "... zeven" from matching on the "ze" inside them. The
    // "…" is an alternative of its own, not part of a bracket set, because std::regex on char
    // matches single bytes and this sign has three.
    static const std::regex kGapPronoun(R"((^|[^a-z])(zij|ze)\s*(\.\.\.|…|_+)|(\.\.\.|…|_+)\s*(zij|ze)([^a-z]|$))");
    return std::regex_search(FoldCase(text), kGapPronoun);
}

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

// Expects a folded word: a capital "A" would not be recognised.
bool IsLoneVowel(const std::string& word) {
    return word.size() == 1 && std::string_view("aeiou").find(word[0]) != std::string_view::npos;
}

// How the voice says a short text: a lone vowel letter by its name, which is
// the long vowel, and the two spellings of one diphthong alike.
std::string SaidAs(const std::string& folded) {
    // Whole texts are looked up, not parts of them: "ei" and "ij" both come out as "ij", but "mei"
    // and "mij" stay as they are. One spelling of each pair needs an entry; the other falls
    // through unchanged.
    static const std::map<std::string, std::string> kSaid = {{"a", "aa"}, {"e", "ee"}, {"i", "ie"}, {"o", "oo"},
                                                             {"u", "uu"}, {"ei", "ij"}, {"au", "ou"}};
    const auto it = kSaid.find(folded);
    return it == kSaid.end() ? folded : it->second;
}

} // namespace

std::optional<std::string> QuestionRules::SecondRightAnswer(const BankQuestion& q) {
    if (PronounNextToGap(q.text)) {
        for (std::size_t i = 0; i < q.answers.size(); ++i) {
            for (std::size_t k = i + 1; k < q.answers.size(); ++k) {
                const std::string a = FoldCase(Trim(q.answers[i].text));
                const std::string b = FoldCase(Trim(q.answers[k].text));
                // One of the two must be marked right: two wrong options that are forms of one
                // verb do not make a second right answer.
                if ((q.answers[i].correct || q.answers[k].correct) && VerbForms::SingularAndPlural(a, b)) {
                    return Quote(q.answers[i].text) + " and " + Quote(q.answers[k].text) +
                           " are both right after \"zij\"/\"ze\", which can mean she or they; give the subject "
                           "a name or a number";
                }
            }
        }
    }
    // The guard in front keeps "fiets ..." from being read as "iets ...". The gap must follow the
    // word directly, with at most white space between.
    static const std::regex kPronounGap(R"((^|[^a-z])(alles|iets|niets|het enige)\s*(\.\.\.|…|_+))");
    std::set<std::string> options;
    for (const auto& answer : q.answers) {
        options.insert(FoldCase(Trim(answer.text)));
    }
    // It does not matter which of the two is marked right, or whether either is.
    if (options.count("wat") != 0 && options.count("dat") != 0 && std::regex_search(FoldCase(q.text), kPronounGap)) {
        return std::string("\"wat\" and \"dat\" are both accepted after \"alles\", \"iets\", \"niets\" and "
                           "\"het enige\"; offer only one of them");
    }
    return std::nullopt;
}

std::optional<std::string> QuestionRules::CountsOwnWord(const BankQuestion& q) {
    // Group 2 is the clause between the counting phrase and the next question mark. In "Miauw,
    // miauw! Hoe vaak hoor je miauw?" it is " hoor je miauw", so the counted word is "miauw".
    static const std::regex kCounting(R"((hoe vaak|hoeveel keer|hoeveel maal)([^?]*)\?)");
    static const std::set<std::string> kHearing = {"hoor", "hoort", "hoorde", "hoorden", "zeg", "zegt", "zei",
                                                   "zeiden", "roept", "riep", "klinkt", "klonk"};
    // Words that stand for what was heard rather than repeat it.
    static const std::set<std::string> kStand = {"je",  "jij",  "het", "dat", "dit",   "hem",    "haar", "ze",
                                                 "zij", "ik",   "we",  "wij", "hij",   "woord",  "woordje",
                                                 "geluid", "keer", "dan", "klank", "geluidje"};
    const std::string folded = FoldCase(q.text);
    std::smatch m;
    if (!std::regex_search(folded, m, kCounting)) {
        return std::nullopt;
    }
    const auto clause = Words(m[2].str());
    const bool hearing = std::any_of(clause.begin(), clause.end(), [](const std::string& w) { return kHearing.count(w); });
    // Without a hearing word the question counts something other than sounds, such as how often a
    // ball is thrown. An empty clause has no hearing word either, so back() is not reached for it.
    if (!hearing || clause.empty() || kStand.count(clause.back()) != 0) {
        return std::nullopt;
    }
    // "Hoe vaak klonk de trommel?" names who made the sound, not the sound.
    static const std::set<std::string> kArticles = {"de", "het", "een", "die", "deze", "dat", "dit"};
    // The size test must come first, because size() - 2 is unsigned and would wrap around for a
    // single word.
    if (clause.size() >= 2 && kArticles.count(clause[clause.size() - 2]) != 0) {
        return std::nullopt;
    }
    // Named once where it is asked for, and said at least once more.
    const std::string counted = clause.back();
    const auto all = Words(q.text);
    // The naming itself is one of the hits, hence 2: in the "miauw" example above the count is 3
    // and the question is refused. Whole words are compared, so "miauwt" does not count.
    if (std::count(all.begin(), all.end(), counted) < 2) {
        return std::nullopt;
    }
    return "the question names the word it counts (" + Quote(counted) +
           "), so read aloud it is heard once more than meant; ask \"Hoe vaak hoorde je dat woord?\" or name who "
           "said it";
}

std::optional<std::string> QuestionRules::CaseGivesAway(const BankQuestion& q) {
    if (q.answers.size() < 2) {
        return std::nullopt;
    }
    // Runs parallel to q.answers, so an index into one is valid for the other. The values are
    // those of InitialCase: 1 for a capital, -1 for a small letter, 0 for neither.
    std::vector<int> cases;
    for (const auto& answer : q.answers) {
        cases.push_back(InitialCase(answer.text));
    }
    const auto upper = std::count(cases.begin(), cases.end(), 1);
    const auto lower = std::count(cases.begin(), cases.end(), -1);
    const bool aboutCapitals = FoldCase(q.text).find("hoofdletter") != std::string::npos;
    // Tested before the digits-and-signs exit below, so this rule holds for mixed options too. The
    // lone capital is refused even on a wrong answer.
    if (aboutCapitals && upper == 1) {
        const auto at = static_cast<std::size_t>(std::find(cases.begin(), cases.end(), 1) - cases.begin());
        return "in a question about capitals only " + Quote(q.answers[at].text) +
               " is printed with one; print every option alike";
    }
    if (upper + lower != static_cast<long>(cases.size())) {
        return std::nullopt; // an option that starts with a digit or a sign
    }
    for (std::size_t i = 0; i < q.answers.size(); ++i) {
        if (!q.answers[i].correct) {
            continue;
        }
        // Every option is 1 or -1 by now, and the count includes the right answer itself, so 1
        // means it stands alone. With "Hond", "kat", "vis" and "koe", a right "Hond" gives 1 and
        // is refused; a right "kat" gives 3 and passes.
        const long same = cases[i] == 1 ? upper : lower;
        if (same == 1) {
            return "the right answer " + Quote(q.answers[i].text) + " is the only option that starts with " +
                   (cases[i] == 1 ? "a capital" : "a small letter") + "; write the options alike";
        }
    }
    return std::nullopt;
}

std::optional<std::string> QuestionRules::TypedSynonym(const BankQuestion& q, const SynonymList& synonyms) {
    const BankAnswer* right = q.RightAnswer();
    // Synonyms are harmless for this rule when the child picks from given options, so only typed
    // questions go on.
    if (!q.textInput || right == nullptr) {
        return std::nullopt;
    }
    // A synonym the question itself uses is ruled out by it ("iemand die altijd blij is": vrolijk).
    const auto words = Words(q.text);
    std::vector<std::string> others;
    for (const auto& w : synonyms.OthersOf(right->text)) {
        // The words of the question are folded, so the synonym must be too. A synonym of several
        // words never equals a single one and therefore stays in the list, even if the question
        // contains it.
        if (!HasWord(words, FoldCase(w))) {
            others.push_back(w);
        }
    }
    if (others.empty()) {
        return std::nullopt;
    }
    std::string list;
    for (const auto& w : others) {
        list += (list.empty() ? "" : ", ") + Quote(w);
    }
    return "the typed answer " + Quote(right->text) + " has the synonym " + list +
           ", which a child may type and be marked wrong for; make it a multiple-choice question or ask for the "
           "word in a way only one fits";
}

std::optional<std::string> QuestionRules::SynonymOption(const BankQuestion& q, const SynonymList& synonyms) {
    const BankAnswer* right = q.RightAnswer();
    if (right == nullptr) {
        return std::nullopt;
    }
    std::vector<const BankAnswer*> wrong;
    for (const auto& answer : q.answers) {
        if (!answer.correct) {
            if (synonyms.Same(answer.text, right->text)) {
                return "the wrong answer " + Quote(answer.text) + " means the same as the right answer " +
                       Quote(right->text);
            }
            wrong.push_back(&answer);
        }
    }
    // Comparing the first with the other two is enough, since a word stands in one group at most.
    // With fewer wrong answers there is no trio for the right one to stand out from.
    if (wrong.size() == 3 && synonyms.Same(wrong[0]->text, wrong[1]->text) &&
        synonyms.Same(wrong[0]->text, wrong[2]->text)) {
        return "the three wrong answers mean the same, so the odd one out gives the answer away";
    }
    return std::nullopt;
}

std::optional<std::string> QuestionRules::SoundAlike(const BankQuestion& q) {
    if (!IsReadAloud(q.grade)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < q.answers.size(); ++i) {
        for (std::size_t k = i + 1; k < q.answers.size(); ++k) {
            const std::string a = FoldCase(Trim(q.answers[i].text));
            const std::string b = FoldCase(Trim(q.answers[k].text));
            // Equal texts are left alone here: the rule is about different spellings with one
            // sound, such as "u" and "uu".
            if (a != b && SaidAs(a) == SaidAs(b)) {
                return Quote(q.answers[i].text) + " and " + Quote(q.answers[k].text) +
                       " sound alike when read aloud; offer options the ear can tell apart";
            }
        }
    }
    // The rest concerns questions about sounds. "klanken" contains "klank" and passes this test as
    // well, while a lone vowel in any other question is accepted.
    if (FoldCase(q.text).find("klank") == std::string::npos) {
        return std::nullopt;
    }
    // "b - u - s" splits into "b", "u" and "s"; the "u" is a lone vowel and is reported as the
    // long "uu".
    for (const auto& word : Words(q.text)) {
        if (IsLoneVowel(word)) {
            return "the klank " + Quote(word) + " is read aloud as the letter's name, the long " +
                   Quote(SaidAs(word)) + "; use a word with a long vowel or a klank of two letters";
        }
    }
    // The whole trimmed option must be the vowel; a word that merely contains one is not affected.
    for (const auto& answer : q.answers) {
        const std::string folded = FoldCase(Trim(answer.text));
        if (IsLoneVowel(folded)) {
            return "the option " + Quote(answer.text) + " is read aloud as the letter's name, the long " +
                   Quote(SaidAs(folded)) + ", not the short klank; ask with words instead";
        }
    }
    return std::nullopt;
}

} // namespace content
