/*
 * Puts questions into a repeatable order and saves them as JSON. Arrange works in place and is a
 * separate step: Write stores the questions in whatever order it receives.
 */
#include "tools/content/BankWriter.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/content/Dice.h"

namespace content {

void BankWriter::Arrange(std::vector<BankQuestion>& questions, std::uint64_t seed) {
    // Stable, so each group enters the shuffle in its input order and the same seed can repeat the
    // result.
    std::stable_sort(questions.begin(), questions.end(), [](const BankQuestion& a, const BankQuestion& b) {
        return std::pair(a.grade, a.course) < std::pair(b.grade, b.course);
    });
    auto begin = questions.begin();
    while (begin != questions.end()) {
        const auto end = std::find_if(begin, questions.end(), [&](const BankQuestion& q) {
            return q.grade != begin->grade || q.course != begin->course;
        });
        std::vector<BankQuestion> pool(std::make_move_iterator(begin), std::make_move_iterator(end));
        // Each group gets its own seed: grade 2, course 3 mixes in 0x203. Changing one group
        // therefore leaves the order of the others alone.
        Dice dice(seed ^ (static_cast<std::uint64_t>(begin->grade) << 8) ^ static_cast<std::uint64_t>(begin->course));
        dice.Shuffle(pool);
        std::move(pool.begin(), pool.end(), begin);
        begin = end;
    }
}

std::string BankWriter::ToJson(const std::vector<BankQuestion>& questions) {
    // The ordered variant keeps keys as inserted; plain json would sort them.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& q : questions) {
        nlohmann::ordered_json answers = nlohmann::ordered_json::array();
        for (const auto& a : q.answers) {
            answers.push_back({{"text", a.text}, {"correct", a.correct}});
        }
        list.push_back({{"grade", static_cast<int>(q.grade)},
                        {"course", static_cast<int>(q.course)},
                        {"text", q.text},
                        {"textInput", q.textInput},
                        {"miniGame", q.miniGame},
                        {"answers", std::move(answers)}});
    }
    nlohmann::ordered_json bank;
    bank["questions"] = std::move(list);
    return bank.dump(1) + "\n";
}

void BankWriter::Write(const std::filesystem::path& path, const std::vector<BankQuestion>& questions) {
    const std::string json = ToJson(questions);
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    // Written beside the target and renamed at the end, so a failed write leaves the old bank in
    // place.
    const auto temporary = std::filesystem::path(path.string() + ".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json;
        // Pushes buffered data out so that a full disk shows up in the check below.
        out.flush();
        if (!out) {
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, path);
}

} // namespace content
