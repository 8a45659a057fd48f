/*
 * Gathers the questions of one grade and guards the rules they must meet. The helpers that choose
 * wrong answers all end in Add, which checks the question and stores it. A repeated text or a
 * clash between audio clips returns false and leaves the pool unchanged, so the caller can draw
 * again. An unusable answer set or a number too high for the grade throws std::logic_error
 * instead. The records of used texts and clips change only once all checks have passed.
 */
#include "tools/content/PoolBuilder.h"

#include <algorithm>
#include <stdexcept>

#include "tools/content/ContentLimits.h"
#include "tools/content/NumberFormat.h"
#include "tools/content/TextUtil.h"

namespace content {

// Throws rather than using assert, so the check also runs in builds that define NDEBUG.
void Verify(bool condition, const std::string& what) {
    if (!condition) {
        throw std::logic_error("generated answer failed its check: " + what);
    }
}

// taken may be null; repeats are then looked for in this pool only.
PoolBuilder::PoolBuilder(Grade grade, Dice& dice, std::set<std::string>* taken)
    : grade_(grade), dice_(dice), taken_(taken) {}

std::int64_t PoolBuilder::Ceiling(Grade grade) {
    // Zero stands for no ceiling, and Add then skips the number check.
    return grade == Grade::Kleuter ? 10 : grade == Grade::Eerste ? 20 : 0;
}

namespace {

// The largest run of digits in a text; grouped thousands do not occur below the ceilings.
std::int64_t LargestNumber(const std::string& text) {
    std::int64_t largest = 0;
    std::int64_t current = -1;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // A current of -1 means no number is being read. "12 of 7" goes 1, 12, reset, 7 and
            // gives 12. A comma also ends a run, so "3,50" counts as 3 and 50.
            current = (current < 0 ? 0 : current) * 10 + (c - '0');
            largest = std::max(largest, current);
            // Leaving early keeps a very long run of digits from overflowing; the value is far
            // above either ceiling by then.
            if (current > 1000000) {
                return current;
            }
        } else {
            current = -1;
        }
    }
    return largest;
}

} // namespace

std::size_t PoolBuilder::typedCount() const {
    return static_cast<std::size_t>(
        std::count_if(questions_.begin(), questions_.end(), [](const BankQuestion& q) { return q.textInput; }));
}

// One clip name may stand for only one spoken text. clips_ holds the names of accepted questions,
// and local catches two texts clashing within this one. Nothing is recorded here, so a refused
// question leaves no trace.
bool PoolBuilder::ClipsFit(const std::vector<std::string>& texts) const {
    std::map<std::string, std::string> local;
    for (const auto& text : texts) {
        const std::string clip = ClipName(text);
        const std::string spoken = SpokenKey(text);
        if (clip.empty()) {
            return false;
        }
        const auto known = clips_.find(clip);
        if (known != clips_.end() && known->second != spoken) {
            return false;
        }
        // emplace leaves an existing entry alone and returns it, so the comparison sees the first
        // text that had this name.
        const auto mine = local.emplace(clip, spoken).first;
        if (mine->second != spoken) {
            return false;
        }
    }
    return true;
}

bool PoolBuilder::Add(const std::string& text, const std::string& right, const std::vector<std::string>& wrong,
                      bool typeable) {
    if (wrong.size() != 3) {
        throw std::logic_error("generated question needs three wrong answers: " + text);
    }
    std::set<std::string> seen{FoldCase(right)};
    for (const auto& w : wrong) {
        // Answers differing only in case count as equal. This runs before the test for repeats, so
        // a bad answer set throws even when the text was already used.
        if (w.empty() || !seen.insert(FoldCase(w)).second) {
            throw std::logic_error("generated answers are not distinct: " + text);
        }
    }
    const std::string key = FoldCase(Trim(text));
    if (texts_.count(key) != 0 || (taken_ != nullptr && taken_->count(key) != 0)) {
        return false;
    }
    std::vector<std::string> all{text, right};
    all.insert(all.end(), wrong.begin(), wrong.end());
    // The question text is held to the ceiling as well as the answers.
    if (const std::int64_t ceiling = Ceiling(grade_); ceiling > 0) {
        for (const auto& t : all) {
            if (LargestNumber(t) > ceiling) {
                throw std::logic_error(std::string(GradeName(grade_)) + " question shows a number above " +
                                       std::to_string(ceiling) + ": " + text + " / " + t);
            }
        }
    }
    if (IsReadAloud(grade_) && !ClipsFit(all)) {
        return false;
    }
    BankQuestion question;
    question.grade = grade_;
    question.course = Course::Math;
    question.text = text;
    question.generated = true;
    question.origin = std::string("generator ") + GradeName(grade_);
    question.answers.push_back({right, true});
    for (const auto& w : wrong) {
        question.answers.push_back({w, false});
    }
    // Typed answers must be ASCII without spaces: "12" qualifies, "€ 3,50" and "10 000" do not.
    // The cast is needed because char may be signed, and the bytes of "€" would then compare as
    // negative and pass.
    const bool plain = std::all_of(right.begin(), right.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80 && c != ' ';
    });
    question.textInput = typeable && TypingAllowed(grade_, Course::Math) && plain &&
                         Utf8Length(right) <= kTypedAnswerMax;
    // Starts at the second element to leave out the question text; one long answer rules out the
    // mini game.
    question.miniGame = std::all_of(all.begin() + 1, all.end(),
                                    [](const std::string& a) { return Utf8Length(a) <= kMiniAnswerMax; });
    // No check can refuse the question after this point, so the records and the list stay in step.
    texts_.insert(key);
    if (taken_ != nullptr) {
        taken_->insert(key);
    }
    if (IsReadAloud(grade_)) {
        for (const auto& t : all) {
            clips_.emplace(ClipName(t), SpokenKey(t));
        }
    }
    questions_.push_back(std::move(question));
    return true;
}

bool PoolBuilder::AddFirstDistinct(const std::string& text, const std::string& right,
                                   const std::vector<std::string>& candidates, bool typeable) {
    std::vector<std::string> wrong;
    std::set<std::string> seen{FoldCase(right)};
    for (const auto& candidate : candidates) {
        // Candidates are taken in the order given, so the likeliest mistakes belong first and
        // later ones are reserves. No values are made up here, unlike in PickWrong: too few
        // distinct candidates throws.
        if (wrong.size() < 3 && !candidate.empty() && seen.insert(FoldCase(candidate)).second) {
            wrong.push_back(candidate);
        }
    }
    if (wrong.size() < 3) {
        throw std::logic_error("fewer than three distinct wrong answers: " + text);
    }
    return Add(text, right, wrong, typeable);
}

bool PoolBuilder::AddBiggestOrSmallest(int low, int high, bool biggest, bool typeable) {
    std::vector<int> numbers;
    // Draws until four different numbers are found, so low to high must span at least four values
    // or the loop never ends.
    while (numbers.size() < 4) {
        const int n = dice_.Range(low, high);
        if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
            numbers.push_back(n);
        }
    }
    const int right = biggest ? *std::max_element(numbers.begin(), numbers.end())
                              : *std::min_element(numbers.begin(), numbers.end());
    std::vector<std::string> wrong;
    for (int n : numbers) {
        // The numbers are all different, so leaving out the right one leaves exactly the three
        // that Add demands.
        if (n != right) {
            wrong.push_back(NumberFormat::Int(n));
        }
    }
    return Add(std::string("Welk getal is het ") + (biggest ? "grootst" : "kleinst") + ": " +
                   NumberFormat::Int(numbers[0]) + ", " + NumberFormat::Int(numbers[1]) + ", " +
                   NumberFormat::Int(numbers[2]) + " of " + NumberFormat::Int(numbers[3]) + "?",
               NumberFormat::Int(right), wrong, typeable);
}

std::vector<std::int64_t> PoolBuilder::PickWrong(std::int64_t right, std::vector<std::int64_t> candidates,
                                                 std::int64_t low, std::int64_t high) {
    // Every candidate is plausible; shuffle so the same kind of error is not always shown.
    if (candidates.size() > 3) {
        // Three or fewer candidates use no dice, so giving a call a fourth one also shifts later
        // draws.
        dice_.Shuffle(candidates);
    }
    std::vector<std::int64_t> picked;
    auto consider = [&](std::int64_t value) {
        if (picked.size() < 3 && value != right && value >= low && value <= high &&
            std::find(picked.begin(), picked.end(), value) == picked.end()) {
            picked.push_back(value);
        }
    };
    for (auto value : candidates) {
        consider(value);
    }
    // Fills up with the nearest neighbours, alternating above and below. Near a bound only one
    // side remains: right 1 in 1..10 gives 2, 3 and 4.
    for (std::int64_t step = 1; picked.size() < 3 && step < 1000; ++step) {
        consider(right + step);
        consider(right - step);
    }
    if (picked.size() < 3) {
        throw std::logic_error("no three wrong answers near " + std::to_string(right));
    }
    return picked;
}

bool PoolBuilder::AddNumber(const std::string& text, std::int64_t right, std::vector<std::int64_t> candidates,
                            bool typeable, std::int64_t low, std::int64_t high) {
    // The dice may be used before Add looks for repeats, so a refused question can still advance
    // the stream.
    const auto wrong = PickWrong(right, std::move(candidates), low, high);
    return Add(text, NumberFormat::Int(right),
               {NumberFormat::Int(wrong[0]), NumberFormat::Int(wrong[1]), NumberFormat::Int(wrong[2])}, typeable);
}

} // namespace content
