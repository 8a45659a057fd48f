#include "tools/content/ContentChecker.h"

#include <cstdio>
#include <map>
#include <set>
#include <tuple>

#include "tools/content/ContentLimits.h"
#include "tools/content/TextUtil.h"

namespace content {

namespace {

std::string PoolName(Grade grade, Course course) { return std::string(GradeName(grade)) + " " + CourseName(course); }

struct ClipUse {
    std::string spoken;
    std::string text;
    std::string origin;
};

class Checker {
public:
    Checker(const std::vector<BankQuestion>& questions, const std::optional<std::filesystem::path>& voiceDir)
        : questions_(questions), voiceDir_(voiceDir) {}

    CheckResult Run() {
        for (int g = 0; g < kGradeCount; ++g) {
            for (int c = 0; c < kCourseCount; ++c) {
                if (GradeHasCourse(static_cast<Grade>(g), static_cast<Course>(c))) {
                    index_[{g, c}] = result_.pools.size();
                    result_.pools.push_back({static_cast<Grade>(g), static_cast<Course>(c)});
                }
            }
        }
        for (const auto& question : questions_) {
            Question(question);
        }
        Pools();
        Voice();
        return std::move(result_);
    }

private:
    void Error(const BankQuestion& q, const std::string& message) {
        result_.errors.push_back(q.origin + ": " + message + " [" + q.text + "]");
    }

    void Question(const BankQuestion& q) {
        const auto found = index_.find({static_cast<int>(q.grade), static_cast<int>(q.course)});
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
            if (right != nullptr && Utf8Length(right->text) > kTypedAnswerMax) {
                Error(q, "{typ} right answer \"" + right->text + "\" is longer than " +
                             std::to_string(kTypedAnswerMax) + " characters");
            }
        }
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
            return;
        }
        const std::string spoken = SpokenKey(text);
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
        for (const auto& q : questions_) {
            if (q.generated) {
                auto& [typed, mini] = generated[static_cast<int>(q.grade)];
                typed += q.textInput ? 1 : 0;
                mini += q.miniGame ? 1 : 0;
            }
        }
        for (int g = 0; g < kGradeCount; ++g) {
            const auto grade = static_cast<Grade>(g);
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

    void Voice() {
        result_.clipsNeeded = clips_.size();
        if (!voiceDir_) {
            return;
        }
        result_.voiceChecked = true;
        for (const auto& [name, use] : clips_) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(*voiceDir_ / (name + ".wav"), ec)) {
                ++result_.clipsPresent;
            } else {
                result_.errors.push_back(use.origin + ": no voice-over clip " + name + ".wav for \"" + use.text +
                                         "\"");
            }
        }
    }

    const std::vector<BankQuestion>& questions_;
    std::optional<std::filesystem::path> voiceDir_;
    CheckResult result_;
    std::map<std::pair<int, int>, std::size_t> index_;
    std::map<std::size_t, std::set<std::string>> texts_;
    std::map<std::string, ClipUse> clips_;
};

} // namespace

CheckResult ContentChecker::Check(const std::vector<BankQuestion>& questions,
                                  const std::optional<std::filesystem::path>& voiceDir) {
    return Checker(questions, voiceDir).Run();
}

std::string CheckResult::Report() const {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%-18s %6s %6s %6s %10s\n", "Pool", "Total", "Typed", "Mini", "Generated");
    out += line;
    std::size_t total = 0;
    for (const auto& pool : pools) {
        std::snprintf(line, sizeof line, "%-18s %6zu %6zu %6zu %10zu\n", PoolName(pool.grade, pool.course).c_str(),
                      pool.total, pool.typed, pool.mini, pool.generated);
        out += line;
        total += pool.total;
    }
    out += "Questions in all: " + std::to_string(total) + "\n";
    if (voiceChecked) {
        out += "Voice-over clips (Kleuter, Eerste): " + std::to_string(clipsPresent) + " of " +
               std::to_string(clipsNeeded) + " present\n";
    } else {
        out += "Voice-over clips (Kleuter, Eerste): " + std::to_string(clipsNeeded) + " needed (not checked)\n";
    }
    for (const auto& error : errors) {
        out += "error: " + error + "\n";
    }
    out += errors.empty() ? "Check passed.\n" : "Check FAILED: " + std::to_string(errors.size()) + " problem(s).\n";
    return out;
}

} // namespace content
