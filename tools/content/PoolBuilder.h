#pragma once
// Collects the generated questions of one Math pool and refuses anything the
// checker would reject: repeated texts (in this pool or in an earlier grade's,
// so each grade's pool is its own), answers that are not four distinct ones,
// typed or minigame answers that are too long, and (for the grades that hear
// every text) clip names shared by texts that sound different. A number above
// the grade's ceiling (10 in kindergarten, 20 in the first grade) stops the run.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"
#include "tools/content/Dice.h"

namespace content {

class PoolBuilder {
public:
    // `taken` holds the texts of the grades generated before this one; the
    // builder adds its own to it.
    PoolBuilder(Grade grade, Dice& dice, std::set<std::string>* taken = nullptr);

    // The largest number a question of this grade may show; 0 for no limit.
    static std::int64_t Ceiling(Grade grade);

    // Adds a question; returns false (and adds nothing) when its text was used
    // already or a clip name would clash. Throws std::logic_error when a
    // number in it is above the grade's ceiling. `typeable` says the question makes
    // sense without the four choices; it becomes a typed question when the
    // grade allows it and the right answer is short plain ASCII without spaces.
    // Throws std::logic_error when the answers are not four distinct texts.
    bool Add(const std::string& text, const std::string& right, const std::vector<std::string>& wrong,
             bool typeable);
    // A question with a whole-number answer: three wrong answers are taken, in
    // order of preference after a light shuffle, from `candidates`, skipping the
    // right one, repeats and values outside [low, high]; then neighbours fill up.
    bool AddNumber(const std::string& text, std::int64_t right, std::vector<std::int64_t> candidates, bool typeable,
                   std::int64_t low = 0, std::int64_t high = 100000000);

    // A question whose wrong answers are the first three `candidates` that differ
    // from the right answer and from each other (case-insensitively).
    bool AddFirstDistinct(const std::string& text, const std::string& right, const std::vector<std::string>& candidates,
                          bool typeable);
    // "Welk getal is het grootst (kleinst): a, b, c of d?" with four distinct
    // numbers drawn from [low, high]; the three others are the wrong answers.
    bool AddBiggestOrSmallest(int low, int high, bool biggest, bool typeable);
    // Picks three wrong values as AddNumber does.
    std::vector<std::int64_t> PickWrong(std::int64_t right, std::vector<std::int64_t> candidates, std::int64_t low,
                                        std::int64_t high);

    Grade grade() const { return grade_; }
    Dice& dice() { return dice_; }
    std::size_t size() const { return questions_.size(); }
    std::size_t typedCount() const;
    std::vector<BankQuestion> Take() { return std::move(questions_); }

private:
    bool ClipsFit(const std::vector<std::string>& texts) const;

    Grade grade_;
    Dice& dice_;
    std::set<std::string>* taken_;
    std::vector<BankQuestion> questions_;
    std::set<std::string> texts_;
    std::map<std::string, std::string> clips_;
};

// Stops generation when a computed answer fails its independent check.
void Verify(bool condition, const std::string& what);

} // namespace content
