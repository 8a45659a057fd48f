// Recomputes the right answer of every generated sum, difference, product,
// quotient, double, half, part and percentage from the question text alone,
// with exact fractions, as a check independent of the generator's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <regex>
#include <map>
#include <string>
#include <vector>

#include "tools/content/MathGenerator.h"

namespace {

// Turns each generated question back into arithmetic: one regular expression per phrasing picks
// the numbers out of the text, Number reads them into exact fractions, and the outcome is held
// against the answer marked correct and against the wrong ones. Fractions made by Of are in lowest
// terms with the sign in the numerator, so equality can compare the two fields directly. Phrasings
// are tried in turn and the first match decides; a question that fits none is skipped, which is
// why the handled ones are counted. The second test reads the same bank for the number ceilings
// and for texts shared between grades.
struct Fraction {
    std::int64_t n = 0;
    std::int64_t d = 1;

    // The sign moves to the numerator and both parts are divided by their greatest common divisor:
    // Of(6, -4) gives -3/2 and Of(0, 5) gives 0/1. That divisor is zero only when both parts are
    // zero; the reduction then divides by 1 instead.
    static Fraction Of(std::int64_t num, std::int64_t den) {
        if (den < 0) {
            num = -num;
            den = -den;
        }
        const std::int64_t g = std::gcd(num < 0 ? -num : num, den);
        return {num / (g == 0 ? 1 : g), den / (g == 0 ? 1 : g)};
    }
    friend Fraction operator+(Fraction a, Fraction b) { return Of(a.n * b.d + b.n * a.d, a.d * b.d); }
    friend Fraction operator-(Fraction a, Fraction b) { return Of(a.n * b.d - b.n * a.d, a.d * b.d); }
    friend Fraction operator*(Fraction a, Fraction b) { return Of(a.n * b.n, a.d * b.d); }
    // A negative b gives a negative product below the line, which Of turns round: 3 divided by -2
    // arrives as Of(3, -2) and leaves as -3/2.
    friend Fraction operator/(Fraction a, Fraction b) { return Of(a.n * b.d, a.d * b.n); }
    friend bool operator==(Fraction a, Fraction b) { return a.n == b.n && a.d == b.d; }
};

// "12 345", "2,05", "-3", "3/4", "€ 2,50"; nothing else.
std::optional<Fraction> Number(std::string text) {
    // The whole text has to match, so "12 34" is refused: a space may only stand before a group of
    // exactly three digits. "1234" without a space is accepted through the second alternative.
    static const std::regex kNumber(R"((-?)(\d{1,3}(?: \d{3})*|\d+)(?:,(\d+))?(?:/(\d+))?)");
    if (text.rfind("€ ", 0) == 0) {
        text = text.substr(4); // "€" is three bytes, then the space
    }
    std::smatch m;
    if (!std::regex_match(text, m, kNumber)) {
        return std::nullopt;
    }
    std::string digits = m[2].str();
    digits.erase(std::remove(digits.begin(), digits.end(), ' '), digits.end());
    std::int64_t value = std::stoll(digits);
    std::int64_t scale = 1;
    // Each decimal shifts the value one place and multiplies the scale by ten: "2,05" goes from 2
    // to 20 to 205 with scale 100, which Of reduces to 41/20.
    for (char c : m[3].str()) {
        value = value * 10 + (c - '0');
        scale *= 10;
    }
    // The sign is applied after the decimals are in. Put on the whole part alone it would be lost
    // for "-0,5", where that part is 0.
    Fraction f = Fraction::Of(m[1].length() ? -value : value, scale);
    if (m[4].matched) {
        // A decimal comma and a slash together, as in "1,5/2", count as no number.
        if (m[3].matched) {
            return std::nullopt;
        }
        f = f / Fraction::Of(std::stoll(m[4].str()), 1);
    }
    return f;
}

TEST(GeneratedAnswersTest, RecomputedFromTheQuestionText) {
    // Deliberately loose: it takes any run of digits, spaces, commas and slashes, and leaves the
    // strict reading to Number. A capture that Number refuses then shows up as a failure in
    // operand instead of as a question quietly skipped.
    const std::string num = R"((-?[\d ,/]+?))";
    // The h belongs to the alternatives because "hoeveel" has a small letter after an opening
    // phrase and a capital at the start. The minus and multiplication signs take several bytes in
    // UTF-8, so they must be alternatives; a bracketed set would match single bytes.
    const std::regex binary("^(?:Uit het hoofd: h|Snel rekenen: h|H)oeveel is " + num +
                            " (\\+|−|×|:|plus|min) " + num + R"(\?$)");
    const std::regex written("^Cijfer: " + num + " (\\+|−|×|:) " + num + R"( = \?$)");
    const std::regex twice("^Wat is het dubbel van " + num + R"(\?$)");
    const std::regex half("^Wat is de helft van " + num + R"(\?$)");
    const std::regex part("^Wat is (\\d+/\\d+) van " + num + R"(\?$)");
    const std::regex percent("^Hoeveel is (\\d+) % van " + num + R"(\?$)");
    const std::regex after("^Welk getal komt (?:net )?na " + num + R"(\?$)");
    const std::regex before("^Welk getal komt vóór " + num + R"(\?$)");
    // Also takes one word after the number, such as a unit. "de helft" without such a word is
    // caught earlier by the pattern for halves.
    const std::regex named("^Wat is (de helft|een derde|een kwart|een vijfde|een tiende) van " + num + R"((?: \w+)?\?$)");
    const std::regex mean(R"(^Wat is het gemiddelde van ([\d, ]+) en (\d+)\?$)");
    const std::regex power(R"(^Hoeveel is (\d+) tot de macht (\d+)\?$)");
    const std::regex together(R"(^.* kost (€ \d+(?:,\d+)?),? (?:en )?.* kost (€ \d+(?:,\d+)?)\. Hoeveel (?:betaal je|kosten ze) samen\?$)");
    const std::regex change(R"(^Je (?:betaalt|koopt iets van) (€ \d+(?:,\d+)?) (?:en betaalt )?met een briefje van (€ [\d]+)\. Hoeveel (?:euro )?krijg je terug\?$)");
    const std::regex mixed(R"(^Hoeveel (cm|g|dl|mm|m) is (\d+) (m|kg|l|cm|km) en (\d+) (?:cm|g|dl|mm|m)\?$)");
    const std::regex arrival(R"(^.* vertrekt om (\d+):(\d\d) en is (\d+) minuten onderweg\. Hoe laat komt (?:hij|het) aan\?$)");
    // The keys must be the same phrases as in the pattern above, since at() throws on a phrase it
    // does not hold.
    const std::map<std::string, int> named_parts = {{"de helft", 2}, {"een derde", 3}, {"een kwart", 4},
                                                    {"een vijfde", 5}, {"een tiende", 10}};
    // Looked up by the larger unit alone, so each one stands for a fixed pair: m to cm, kg to g, l
    // to dl, cm to mm and km to m. "2 m en 35 cm" becomes 2 * 100 + 35 = 235.
    const std::map<std::string, int> factors = {{"m", 100}, {"kg", 1000}, {"l", 10}, {"cm", 10}, {"km", 1000}};

    std::size_t checked = 0;
    for (const auto& q : content::MathGenerator::Generate()) {
        const auto* right = q.RightAnswer();
        ASSERT_NE(right, nullptr) << q.text;
        std::smatch m;
        std::optional<Fraction> expected;
        // Reads group i of the latest match, because m is captured by reference and refilled by
        // each regex_match. An unreadable number records a failure and yields 0, so the loop goes
        // on to the next question.
        auto operand = [&](int i) {
            const auto v = Number(m[i].str());
            EXPECT_TRUE(v.has_value()) << q.text;
            return v.value_or(Fraction{});
        };
        if (std::regex_match(q.text, m, binary) || std::regex_match(q.text, m, written)) {
            const Fraction a = operand(1);
            const Fraction b = operand(3);
            const std::string op = m[2].str();
            expected = op == "+" || op == "plus" ? a + b
                       : op == "−" || op == "min" ? a - b
                       : op == "×"                ? a * b
                                                  : a / b;
        } else if (std::regex_match(q.text, m, twice)) {
            expected = operand(1) * Fraction{2, 1};
        } else if (std::regex_match(q.text, m, half)) {
            expected = operand(1) / Fraction{2, 1};
        } else if (std::regex_match(q.text, m, part)) {
            expected = operand(1) * operand(2);
        } else if (std::regex_match(q.text, m, percent)) {
            expected = operand(1) * operand(2) / Fraction{100, 1};
        } else if (std::regex_match(q.text, m, after)) {
            expected = operand(1) + Fraction{1, 1};
        } else if (std::regex_match(q.text, m, before)) {
            expected = operand(1) - Fraction{1, 1};
        } else if (std::regex_match(q.text, m, named)) {
            expected = operand(2) / Fraction{named_parts.at(m[1].str()), 1};
        } else if (std::regex_match(q.text, m, mean)) {
            std::int64_t sum = 0;
            std::int64_t count = 0;
            // The comma added to the first list closes its last item; the number after "en" is
            // closed by the check behind the inner loop. "4, 6 en 8" gives sum 18 and count 3, so
            // 6.
            for (const auto& list : {m[1].str() + ",", m[2].str()}) {
                std::string item;
                for (char c : list) {
                    if (c == ',') {
                        if (!item.empty()) {
                            sum += std::stoll(item);
                            ++count;
                        }
                        item.clear();
                    } else if (c != ' ') {
                        item.push_back(c);
                    }
                }
                if (!item.empty()) {
                    sum += std::stoll(item);
                    ++count;
                }
            }
            expected = Fraction::Of(sum, count);
        } else if (std::regex_match(q.text, m, power)) {
            std::int64_t value = 1;
            for (int i = 0; i < std::stoi(m[2].str()); ++i) {
                value *= std::stoll(m[1].str());
            }
            expected = Fraction{value, 1};
        } else if (std::regex_match(q.text, m, together)) {
            expected = operand(1) + operand(2);
        } else if (std::regex_match(q.text, m, change)) {
            // The price is the first amount in both phrasings and the banknote the second, hence
            // the reversed order.
            expected = operand(2) - operand(1);
        } else if (std::regex_match(q.text, m, mixed)) {
            expected = operand(2) * Fraction{factors.at(m[3].str()), 1} + operand(4);
        } else if (std::regex_match(q.text, m, arrival)) {
            // Counted in minutes since midnight: 8:50 plus 15 is 545, which is 9 hours and 5
            // minutes and needs the zero in "9:05". Times are compared as text, since Number
            // accepts no colon, and the branch therefore ends with its own count and continue.
            const std::int64_t minutes = std::stoll(m[1].str()) * 60 + std::stoll(m[2].str()) + std::stoll(m[3].str());
            const std::string time = std::to_string(minutes / 60) + ":" + (minutes % 60 < 10 ? "0" : "") +
                                     std::to_string(minutes % 60);
            EXPECT_EQ(right->text, time) << q.text;
            for (const auto& answer : q.answers) {
                EXPECT_TRUE(answer.correct || answer.text != time) << q.text;
            }
            ++checked;
            continue;
        }
        if (!expected) {
            continue;
        }
        const auto given = Number(right->text);
        ASSERT_TRUE(given.has_value()) << q.text << " => " << right->text;
        EXPECT_TRUE(*given == *expected) << q.text << " => " << right->text;
        for (const auto& answer : q.answers) {
            const auto value = Number(answer.text);
            // Compared by value, so a wrong answer "0,5" is caught when 1/2 is right. Wrong
            // answers that are not numbers are passed over.
            if (!answer.correct && value) {
                EXPECT_FALSE(*value == *expected) << q.text << ": wrong answer " << answer.text << " is right";
            }
        }
        ++checked;
    }
    // Most of the generated bank is plain arithmetic; make sure it was looked at.
    EXPECT_GT(checked, 1200u);
}

// The youngest hear numbers up to 10 (kindergarten) and 20 (first grade) only,
// in the question and in every answer; and no grade asks what another asks.
TEST(GeneratedAnswersTest, LevelsStayWithinTheGradeAndPoolsAreTheirOwn) {
    static const std::regex kDigits(R"(\d+)");
    std::map<std::string, content::Grade> seen;
    for (const auto& q : content::MathGenerator::Generate()) {
        // Zero stands for no ceiling and keeps the digit loop below from running for the other
        // grades.
        const int ceiling = q.grade == content::Grade::Kleuter ? 10 : q.grade == content::Grade::Eerste ? 20 : 0;
        std::vector<std::string> texts = {q.text};
        for (const auto& a : q.answers) {
            texts.push_back(a.text);
        }
        for (const auto& text : texts) {
            // Every run of digits counts by itself, so "3,12" is seen as 3 and 12. The iterator
            // keeps a pointer to the expression, which must outlive it.
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kDigits); ceiling > 0 && it != std::sregex_iterator();
                 ++it) {
                EXPECT_LE(std::stoll(it->str()), ceiling) << q.text << " / " << text;
            }
        }
        // emplace leaves an existing entry alone, so first points to the grade that asked the text
        // first. A repeat within that same grade passes.
        const auto [first, fresh] = seen.emplace(q.text, q.grade);
        EXPECT_TRUE(fresh || first->second == q.grade) << "asked in two grades: " << q.text;
    }
}

} // namespace
