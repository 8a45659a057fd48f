/*
 * Converts between grade names and their enum values and parses the bot's player list.
 * ParsePlayers splits the text at commas, checks each entry through GradeByName, and returns an
 * error message, or an empty string when the list is good.
 */
#include "app/autoplay/AutoPlayOptions.h"

#include <array>

namespace {
// The order must follow QuestionGrade, because positions are cast to and from its values: "Eerste"
// at index 1 becomes the grade with value 1.
constexpr std::array<const char*, 8> kGrades{"Kleuter", "Eerste", "Tweede", "Derde", "Vierde", "Vijfde", "Zesde", "Ouder"};
} // namespace

std::optional<QuestionGrade> AutoPlayOptions::GradeByName(const std::string& name) {
    for (std::size_t i = 0; i < kGrades.size(); ++i)
        if (name == kGrades[i]) return static_cast<QuestionGrade>(i);
    return std::nullopt;
}

const char* AutoPlayOptions::GradeName(QuestionGrade grade) {
    const auto i = static_cast<std::size_t>(grade);
    // A value outside the table gives "?" instead of reading past its end.
    return i < kGrades.size() ? kGrades[i] : "?";
}

std::string AutoPlayOptions::ParsePlayers(const std::string& text, std::vector<AutoPlayPlayer>& out) {
    out.clear();
    std::size_t start = 0;
    // The loop also runs when start equals the size, so a trailing comma yields an empty entry,
    // which is refused.
    while (start <= text.size()) {
        const std::size_t comma = text.find(',', start);
        const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Searching from the right lets a name contain colons: "A:B:Eerste" is player "A:B" in
        // grade "Eerste".
        const std::size_t colon = item.rfind(':');
        if (colon == std::string::npos || colon == 0 || colon + 1 == item.size())
            return "--players needs Name:Grade entries separated by commas, e.g. \"Lotte:Eerste,Noor:Vijfde\"";
        AutoPlayPlayer player;
        player.name = item.substr(0, colon);
        const auto grade = GradeByName(item.substr(colon + 1));
        if (!grade)
            return "unknown grade '" + item.substr(colon + 1) +
                   "' (Kleuter, Eerste, Tweede, Derde, Vierde, Vijfde, Zesde or Ouder)";
        player.grade = *grade;
        // Names must be unique within the list; the comparison is exact, so case matters.
        for (const auto& other : out)
            if (other.name == player.name) return "player '" + player.name + "' is named twice";
        out.push_back(std::move(player));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (out.empty() || out.size() > 4) return "--players needs one to four players";
    return {};
}
