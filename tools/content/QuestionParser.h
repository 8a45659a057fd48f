#pragma once
// Reads the hand-written question files (content/questions/<Course>/<Grade>.txt).
// Strict: every malformed line is reported with file and line number.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/ContentModel.h"

namespace content {

class QuestionParser {
public:
    // Parses the text of one file of the given pool; `displayPath` names it in messages.
    static void ParseText(std::string_view text, const std::string& displayPath, Grade grade, Course course,
                          std::vector<BankQuestion>& out, std::vector<std::string>& errors);
    // Parses every *.txt below <contentDir>/questions, in a fixed (sorted) order.
    static void ParseTree(const std::filesystem::path& contentDir, std::vector<BankQuestion>& out,
                          std::vector<std::string>& errors);
    // The files ParseTree reads, sorted; for build dependencies.
    static std::vector<std::filesystem::path> QuestionFiles(const std::filesystem::path& contentDir);
};

} // namespace content
