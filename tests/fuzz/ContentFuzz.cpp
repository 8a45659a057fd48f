// The question files' parser: any text is questions or messages naming the
// line. The first byte picks the pool, as a file's place in the tree would.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/QuestionParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto grade = static_cast<content::Grade>(data[0] % content::kGradeCount);
    const auto course = static_cast<content::Course>((data[0] / content::kGradeCount) % content::kCourseCount);
    std::vector<content::BankQuestion> questions;
    std::vector<std::string> errors;
    content::QuestionParser::ParseText(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1),
                                       "fuzz.txt", grade, course, questions, errors);
    return 0;
}
