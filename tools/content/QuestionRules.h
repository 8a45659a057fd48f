#pragma once
// The faults a program can see in one question, each a rule with a name that
// the checker's messages carry. Each rule gives the reason when the question
// breaks it, and nothing when it does not.
#include <optional>
#include <string>

#include "tools/content/ContentModel.h"
#include "tools/content/SynonymList.h"

namespace content {

class QuestionRules {
public:
    // "second-right-answer": after the subject "zij" or "ze" (singular and
    // plural alike) both the singular and the plural of a verb are offered;
    // or "wat" and "dat" are both offered after "alles", "iets", "niets" or
    // "het enige", where both are accepted.
    static std::optional<std::string> SecondRightAnswer(const BankQuestion& q);
    // "counted-word-in-question": "Hoe vaak hoorde je miauw?" names the word
    // it counts, so whoever hears the question hears it once more.
    static std::optional<std::string> CountsOwnWord(const BankQuestion& q);
    // "case-give-away": the right answer is the only option that starts with
    // a capital (or the only one that does not); in a question about capitals,
    // any option that is the only capitalised one.
    static std::optional<std::string> CaseGivesAway(const BankQuestion& q);
    // "typed-synonym": a typed right answer with a listed synonym, which a
    // child would type and be marked wrong for.
    static std::optional<std::string> TypedSynonym(const BankQuestion& q, const SynonymList& synonyms);
    // "synonym-option": a wrong option that means the same as the right one,
    // or three wrong options that all mean the same (the odd one out is the answer).
    static std::optional<std::string> SynonymOption(const BankQuestion& q, const SynonymList& synonyms);
    // "read-aloud-sound-alike": in the grades that hear every text, the voice
    // says a lone vowel letter by its name ("u" sounds as the long "uu") and
    // "ei" as "ij", "au" as "ou". Two options said alike cannot be told apart
    // by ear, and a question about klanken that writes a short klank as a lone
    // vowel letter ("r - o - k", the option "u" for "bus") makes the child
    // hear the long one.
    static std::optional<std::string> SoundAlike(const BankQuestion& q);
};

} // namespace content
