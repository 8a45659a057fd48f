#pragma once
// Checks the whole bank against what the game relies on and reports the
// counts per pool. Every problem is one line that names where it comes from.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

struct PoolCount {
    Grade grade;
    Course course;
    std::size_t total = 0;
    std::size_t typed = 0;
    std::size_t mini = 0;
    std::size_t generated = 0;
};

struct CheckResult {
    std::vector<PoolCount> pools; // the 27 pools, by grade then course
    std::vector<std::string> errors;
    std::size_t clipsNeeded = 0;
    std::size_t clipsPresent = 0;
    bool voiceChecked = false;

    bool ok() const { return errors.empty(); }
    // The table of counts, the voice-over line and the errors, for people.
    std::string Report() const;
};

class ContentChecker {
public:
    // `voiceDir`, when given, is where the clips <clipname>.wav of the grades
    // that are read aloud must be.
    static CheckResult Check(const std::vector<BankQuestion>& questions,
                             const std::optional<std::filesystem::path>& voiceDir);
};

} // namespace content
