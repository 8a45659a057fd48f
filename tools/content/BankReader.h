#pragma once
// Reads the bank JSON back, for the tools that work on the written bank
// (the voice-over maker) and for checking what was shipped.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

class BankReader {
public:
    // Throws std::runtime_error when the text is not a bank.
    static std::vector<BankQuestion> FromJson(const std::string& json);
    static std::vector<BankQuestion> Read(const std::filesystem::path& path);
};

} // namespace content
