/*
 * Turns a bank's JSON text into questions, with Read loading the file and handing its text to
 * FromJson. Reading stops at the first bad entry, so callers get the whole bank or an exception.
 */
#include "tools/content/BankReader.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

namespace content {

std::vector<BankQuestion> BankReader::FromJson(const std::string& json) {
    std::vector<BankQuestion> out;
    try {
        const auto bank = nlohmann::json::parse(json);
        const auto& list = bank.at("questions");
        out.reserve(list.size());
        std::size_t index = 0;
        for (const auto& item : list) {
            BankQuestion q;
            const int grade = item.at("grade").get<int>();
            const int course = item.at("course").get<int>();
            // Checked as plain integers before the casts, so no enum holds a value outside its
            // range. This exception isn't a JSON one and passes the catch below unchanged.
            if (grade < 0 || grade >= kGradeCount || course < 0 || course >= kCourseCount) {
                throw std::runtime_error("question " + std::to_string(index) + " has no valid grade or course");
            }
            q.grade = static_cast<Grade>(grade);
            q.course = static_cast<Course>(course);
            q.text = item.at("text").get<std::string>();
            q.textInput = item.at("textInput").get<bool>();
            q.miniGame = item.at("miniGame").get<bool>();
            for (const auto& answer : item.at("answers")) {
                q.answers.push_back({answer.at("text").get<std::string>(), answer.at("correct").get<bool>()});
            }
            // The origin isn't stored in the file; it is rebuilt from the position, counted from
            // 0.
            q.origin = "bank question " + std::to_string(index++);
            out.push_back(std::move(q));
        }
    } catch (const nlohmann::json::exception& e) {
        throw std::runtime_error(std::string("not a question bank: ") + e.what());
    }
    return out;
}

std::vector<BankQuestion> BankReader::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path.string());
    }
    std::ostringstream buffer;
    // An empty file gives empty text, which the parser rejects as not a bank.
    buffer << in.rdbuf();
    return FromJson(buffer.str());
}

} // namespace content
