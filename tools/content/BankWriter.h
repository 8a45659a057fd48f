#pragma once
// Writes the question bank JSON that the database builder reads.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

class BankWriter {
public:
    // Orders the bank by grade and course and mixes each pool with a fixed
    // seed: never-asked questions are drawn in stored order, so a pool written
    // topic by topic would otherwise serve one topic for weeks.
    static void Arrange(std::vector<BankQuestion>& questions, std::uint64_t seed);
    static std::string ToJson(const std::vector<BankQuestion>& questions);
    // Writes through a temporary file and a rename, so a failed run never
    // leaves half a bank behind. Throws std::runtime_error on failure.
    static void Write(const std::filesystem::path& path, const std::vector<BankQuestion>& questions);
};

} // namespace content
