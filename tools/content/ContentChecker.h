#pragma once
// Checks the whole bank against what the game relies on and reports the
// counts per pool. Every problem is one line that names where it comes from.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"
#include "tools/content/SynonymList.h"

namespace content {

struct PoolCount {
    Grade grade;
    Course course;
    std::size_t total = 0;
    std::size_t typed = 0;
    std::size_t mini = 0;
    std::size_t generated = 0;
};

struct CheckOptions {
    // Where the clips <clipname>.wav (or .ogg) of the grades that are read aloud must be.
    std::optional<std::filesystem::path> voiceDir;
    // For the rules on typed answers and options that mean the same.
    SynonymList synonyms;
    // Pools short of the growth targets (ContentLimits.h) are errors, not notes.
    bool growthTargets = false;
};

struct CheckResult {
    std::vector<PoolCount> pools; // the 27 pools, by grade then course
    // "origin: rule: message [question]" for a question, "pool: message" for a pool.
    std::vector<std::string> errors;
    // Pools short of the growth targets while those are not enforced.
    std::vector<std::string> notes;
    std::size_t clipsNeeded = 0;
    std::size_t clipsPresent = 0;
    bool voiceChecked = false;

    bool ok() const { return errors.empty(); }
    // The table of counts, the voice-over line and the errors, for people.
    std::string Report() const;
};

class ContentChecker {
public:
    static CheckResult Check(const std::vector<BankQuestion>& questions, const CheckOptions& options);
    // Without a synonym list and growth targets.
    static CheckResult Check(const std::vector<BankQuestion>& questions,
                             const std::optional<std::filesystem::path>& voiceDir);
};

} // namespace content
