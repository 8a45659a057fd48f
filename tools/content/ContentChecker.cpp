/*
 * Runs a list of questions through a single-use checker and gathers the outcome as counts and
 * message lines. Run first lays out the valid pools, then takes the questions one by one for
 * counts, structure, wording rules and the clips they need. The pool minimums, growth targets and
 * clip files come last, because they read what the questions left behind. The maps carry memory
 * from one question to the next: repeats in a pool, copies across grades and the first user of a
 * clip name. Content problems are collected as text rather than thrown, so one run reports them
 * together.
 */
#include "tools/content/ContentChecker.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "tools/content/ContentLimits.h"
#include "tools/content/QuestionRules.h"
#include "tools/content/TextUtil.h"
#include "tools/content/VoiceClips.h"

namespace content {

namespace {

std::string PoolName(Grade grade, Course course) { return std::string(GradeName(grade)) + " " + CourseName(course); }

// The first text that claimed a clip name. spoken is compared with later claimants; text and
// origin serve the messages.
struct ClipUse {
    std::string spoken;
    std::string text;
    std::string origin;
};

// The same question in two grades: same text, same answers, whichever is right.
std::string CopyKey(const BankQuestion& q) {
    std::vector<std::string> answers;
    for (const auto& answer : q.answers) {
        answers.push_back(FoldCase(Trim(answer.text)));
    }
    // Sorting makes the order of the options irrelevant: "ja, nee" and "nee, ja" give the same
    // key.
    std::sort(answers.begin(), answers.end());
    // The course number leads the key, so the same wording in two courses does not count as a
    // copy.
    std::string key = std::to_string(static_cast<int>(q.course)) + "\n" + FoldCase(Trim(q.text));
    for (const auto& a : answers) {
        key += "\n" + a;
    }
    return key;
}

// Keeps references to the questions and options, and copies_ points into the question list, so
// both must outlive the checker and stay unchanged during Run.
class Checker {
public:
    Checker(const std::vector<BankQuestion>& questions, const CheckOptions& options)
        : questions_(questions), options_(options) {}

    CheckResult Run() {
        for (int g = 0; g < kGradeCount; ++g) {
            for (int c = 0; c < kCourseCount; ++c) {
                if (GradeHasCourse(static_cast<Grade>(g), static_cast<Course>(c))) {
                    // Stores the place in the list instead of a pointer, because push_back may
                    // move the elements. A pair that is missing from index_ is how Question
                    // recognises a course the grade does not have.
                    index_[{g, c}] = result_.pools.size();
                    result_.pools.push_back({static_cast<Grade>(g), static_cast<Course>(c)});
                }
            }
        }
        for (const auto& question : questions_) {
            Question(question);
        }
        Pools();
        Targets();
        Voice();
        // Moves the result out, so a checker object is good for one Run.
        return std::move(result_);
    }

private:
    void Error(const BankQuestion& q, const std::string& message) {
        result_.errors.push_back(q.origin + ": " + message + " [" + q.text + "]");
    }

    void RuleError(const BankQuestion& q, const char* rule, const std::optional<std::string>& reason) {
        // An empty optional means the rule is kept, and then nothing is logged.
        if (reason) {
            Error(q, std::string(rule) + ": " + *reason);
        }
    }

    // The faults of wording and options that a program can see.
    void Rules(const BankQuestion& q) {
        RuleError(q, "second-right-answer", QuestionRules::SecondRightAnswer(q));
        RuleError(q, "counted-word-in-question", QuestionRules::CountsOwnWord(q));
        RuleError(q, "case-give-away", QuestionRules::CaseGivesAway(q));
        RuleError(q, "typed-synonym", QuestionRules::TypedSynonym(q, options_.synonyms));
        RuleError(q, "synonym-option", QuestionRules::SynonymOption(q, options_.synonyms));
        RuleError(q, "read-aloud-sound-alike", QuestionRules::SoundAlike(q));
        // emplace keeps the first question with this key and later copies are compared with that
        // one. With copies in Kleuter, Eerste and Zesde, the last two both name the Kleuter
        // question. A copy inside one grade is passed over here, since texts_ already reports it.
        const auto [first, inserted] = copies_.emplace(CopyKey(q), &q);
        if (!inserted && first->second->grade != q.grade) {
            Error(q, std::string("cross-grade-copy: the same question and answers as ") + first->second->origin +
                         " (" + GradeName(first->second->grade) + "); each grade's pool should be its own");
        }
    }

    void Question(const BankQuestion& q) {
        const auto found = index_.find({static_cast<int>(q.grade), static_cast<int>(q.course)});
        // Without a pool there is nowhere to count, so the question skips the checks below and
        // stays out of the table.
        if (found == index_.end()) {
            Error(q, PoolName(q.grade, q.course) + " is not a pool");
            return;
        }
        PoolCount& pool = result_.pools[found->second];
        ++pool.total;
        pool.typed += q.textInput ? 1 : 0;
        pool.mini += q.miniGame ? 1 : 0;
        pool.generated += q.generated ? 1 : 0;

        if (Trim(q.text).empty()) {
            Error(q, "empty question text");
        }
        // Keyed by the pool's place, so the same wording in another grade or course is no repeat
        // here.
        if (!texts_[found->second].insert(FoldCase(Trim(q.text))).second) {
            Error(q, "question repeated in " + PoolName(q.grade, q.course));
        }
        std::size_t rights = 0;
        std::set<std::string> distinct;
        for (const auto& answer : q.answers) {
            rights += answer.correct ? 1 : 0;
            if (Trim(answer.text).empty()) {
                Error(q, "empty answer text");
            }
            if (!distinct.insert(FoldCase(Trim(answer.text))).second) {
                Error(q, "answer \"" + answer.text + "\" appears twice (case does not count)");
            }
            // Counts characters because size() would count bytes, and "é" takes two in UTF-8. An
            // answer of 14 passes, one of 15 is reported.
            if (q.miniGame && Utf8Length(answer.text) > kMiniAnswerMax) {
                Error(q, "{mini} answer \"" + answer.text + "\" is longer than " + std::to_string(kMiniAnswerMax) +
                             " characters");
            }
        }
        if (q.answers.size() != 4) {
            Error(q, "has " + std::to_string(q.answers.size()) + " answers instead of four");
        }
        if (rights != 1) {
            Error(q, "has " + std::to_string(rights) + " right answers instead of one");
        }
        if (q.textInput) {
            if (!TypingAllowed(q.grade, q.course)) {
                Error(q, "{typ} is not allowed in " + PoolName(q.grade, q.course) +
                             " (only Eerste to Zesde, never French)");
            }
            const BankAnswer* right = q.RightAnswer();
            // A null pointer means no answer is marked right; the count of right answers has
            // reported that already.
            if (right != nullptr && Utf8Length(right->text) > kTypedAnswerMax) {
                Error(q, "{typ} right answer \"" + right->text + "\" is longer than " +
                             std::to_string(kTypedAnswerMax) + " characters");
            }
        }
        // Reached even after the faults above, so a rule can be handed a question without a right
        // answer or with fewer than four options.
        Rules(q);
        // The question and each option are spoken apart, so a question with four answers asks for
        // up to five clips.
        if (IsReadAloud(q.grade)) {
            Clip(q, q.text);
            for (const auto& answer : q.answers) {
                Clip(q, answer.text);
            }
        }
    }

    void Clip(const BankQuestion& q, const std::string& text) {
        const std::string name = ClipName(text);
        if (name.empty()) {
            Error(q, "\"" + text + "\" has no clip name (it needs at least one plain letter or digit to be read aloud)");
            // A text without a clip name has no file to look for and is left out of clipsNeeded.
            return;
        }
        const std::string spoken = SpokenKey(text);
        // Texts with the same name and the same spoken key share one recording. The same name with
        // another key would let one text play the other's words, hence the error. The entry of the
        // first user stays.
        const auto [it, inserted] = clips_.emplace(name, ClipUse{spoken, text, q.origin});
        if (!inserted && it->second.spoken != spoken) {
            Error(q, "\"" + text + "\" and \"" + it->second.text + "\" (" + it->second.origin +
                         ") share the clip name \"" + name + "\" but sound different");
        }
    }

    void Pools() {
        for (const auto& pool : result_.pools) {
            const std::string name = PoolName(pool.grade, pool.course);
            auto need = [&](std::size_t have, std::size_t minimum, const std::string& what) {
                // Reaching the minimum is enough: 40 questions pass, while 39 give "39 questions,
                // at least 40 needed".
                if (have < minimum) {
                    result_.errors.push_back(name + ": " + std::to_string(have) + " " + what + ", at least " +
                                             std::to_string(minimum) + " needed");
                }
            };
            need(pool.total, kPoolMinimum, "questions");
            need(pool.mini, kMiniMinimum, "{mini} questions");
            if (TypingRequired(pool.grade, pool.course)) {
                need(pool.typed, kTypedMinimum, "{typ} questions");
            }
            if (pool.course == Course::Math) {
                need(pool.generated, kGeneratedMinimum, "generated questions");
            }
        }
        // The generator's own share must carry the typed and minigame turns of Math.
        std::map<int, std::pair<std::size_t, std::size_t>> generated;
        // The pool counts mix hand-written and generated questions, so the generated typed and
        // minigame ones are counted again per grade.
        for (const auto& q : questions_) {
            if (q.generated) {
                auto& [typed, mini] = generated[static_cast<int>(q.grade)];
                typed += q.textInput ? 1 : 0;
                mini += q.miniGame ? 1 : 0;
            }
        }
        for (int g = 0; g < kGradeCount; ++g) {
            const auto grade = static_cast<Grade>(g);
            // operator[] makes an entry of 0 and 0 for a grade without generated questions, so
            // that grade is reported instead of skipped.
            const auto [typed, mini] = generated[g];
            const std::string name = std::string("generator ") + GradeName(grade);
            if (mini < kMiniMinimum) {
                result_.errors.push_back(name + ": " + std::to_string(mini) + " {mini} questions, at least " +
                                         std::to_string(kMiniMinimum) + " needed");
            }
            if (TypingRequired(grade, Course::Math) && typed < kTypedMinimum) {
                result_.errors.push_back(name + ": " + std::to_string(typed) + " {typ} questions, at least " +
                                         std::to_string(kTypedMinimum) + " needed");
            }
        }
    }

    // The growth targets: errors when enforced, notes otherwise.
    void Targets() {
        // The messages are the same either way; the list decides whether they make ok() false.
        auto& out = options_.growthTargets ? result_.errors : result_.notes;
        for (const auto& pool : result_.pools) {
            const std::string name = PoolName(pool.grade, pool.course);
            const std::size_t target = pool.course == Course::Math ? kGeneratedTarget : kHandWrittenTarget;
            if (pool.total < target) {
                out.push_back(name + ": " + std::to_string(pool.total) + " questions, target " +
                              std::to_string(target));
            }
            // Multiplying avoids the rounding of a division. With 152 questions, 152 / 3 gives 50
            // and would accept 50 minigame questions, but 50 * 3 = 150 is below 152 and is
            // reported; 51 is enough.
            if (pool.mini * kMiniShareTarget < pool.total) {
                out.push_back(name + ": " + std::to_string(pool.mini) + " {mini} questions of " +
                              std::to_string(pool.total) + ", target one in " + std::to_string(kMiniShareTarget));
            }
            if (TypingRequired(pool.grade, pool.course) && pool.typed < kTypedTarget) {
                out.push_back(name + ": " + std::to_string(pool.typed) + " {typ} questions, target " +
                              std::to_string(kTypedTarget));
            }
        }
    }

    void Voice() {
        // Set before the early return, so the report can tell how many clips are needed without a
        // voice directory.
        result_.clipsNeeded = clips_.size();
        if (!options_.voiceDir) {
            return;
        }
        result_.voiceChecked = true;
        for (const auto& [name, use] : clips_) {
            std::error_code ec;
            const std::string file = name + VoiceClips::kExtension;
            // With the error_code argument a missing directory does not throw; its clips simply
            // count as absent.
            if (std::filesystem::is_regular_file(*options_.voiceDir / file, ec)) {
                ++result_.clipsPresent;
            } else {
                result_.errors.push_back(use.origin + ": no voice-over clip " + file + " for \"" + use.text + "\"");
            }
        }
    }

    const std::vector<BankQuestion>& questions_;
    const CheckOptions& options_;
    CheckResult result_;
    std::map<std::string, const BankQuestion*> copies_;
    std::map<std::pair<int, int>, std::size_t> index_;
    std::map<std::size_t, std::set<std::string>> texts_;
    std::map<std::string, ClipUse> clips_;
};

} // namespace

CheckResult ContentChecker::Check(const std::vector<BankQuestion>& questions, const CheckOptions& options) {
    // The temporary checker lives until the end of this statement, which covers the references it
    // holds to both arguments.
    return Checker(questions, options).Run();
}

CheckResult ContentChecker::Check(const std::vector<BankQuestion>& questions,
                                  const std::optional<std::filesystem::path>& voiceDir) {
    CheckOptions options;
    options.voiceDir = voiceDir;
    return Check(questions, options);
}

std::string CheckResult::Report() const {
    std::string out;
    // A row takes 51 characters for a name of up to 18. A longer name widens the row, and snprintf
    // cuts the text off rather than write past the buffer.
    char line[160];
    std::snprintf(line, sizeof line, "%-18s %6s %6s %6s %10s\n", "Pool", "Total", "Typed", "Mini", "Generated");
    out += line;
    std::size_t total = 0;
    for (const auto& pool : pools) {
        std::snprintf(line, sizeof line, "%-18s %6zu %6zu %6zu %10zu\n", PoolName(pool.grade, pool.course).c_str(),
                      pool.total, pool.typed, pool.mini, pool.generated);
        out += line;
        // Sums the pools, so a question refused for having no pool is not in this number.
        total += pool.total;
    }
    out += "Questions in all: " + std::to_string(total) + "\n";
    if (voiceChecked) {
        out += "Voice-over clips (Kleuter, Eerste): " + std::to_string(clipsPresent) + " of " +
               std::to_string(clipsNeeded) + " present\n";
    } else {
        out += "Voice-over clips (Kleuter, Eerste): " + std::to_string(clipsNeeded) + " needed (not checked)\n";
    }
    for (const auto& note : notes) {
        out += "note: " + note + "\n";
    }
    for (const auto& error : errors) {
        out += "error: " + error + "\n";
    }
    // Errors alone decide the verdict; a run with only notes passes.
    out += errors.empty() ? "Check passed.\n" : "Check FAILED: " + std::to_string(errors.size()) + " problem(s).\n";
    return out;
}

} // namespace content
