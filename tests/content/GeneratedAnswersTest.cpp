// Recomputes the right answer of every generated sum, difference, product,
// quotient, double, half, part and percentage from the question text alone,
// with exact fractions, as a check independent of the generator's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <regex>
#include <string>

#include "tools/content/MathGenerator.h"

namespace {

struct Fraction {
    std::int64_t n = 0;
    std::int64_t d = 1;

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
    friend Fraction operator/(Fraction a, Fraction b) { return Of(a.n * b.d, a.d * b.n); }
    friend bool operator==(Fraction a, Fraction b) { return a.n == b.n && a.d == b.d; }
};

// "12 345", "2,05", "-3", "3/4", "€ 2,50"; nothing else.
std::optional<Fraction> Number(std::string text) {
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
    for (char c : m[3].str()) {
        value = value * 10 + (c - '0');
        scale *= 10;
    }
    Fraction f = Fraction::Of(m[1].length() ? -value : value, scale);
    if (m[4].matched) {
        if (m[3].matched) {
            return std::nullopt;
        }
        f = f / Fraction::Of(std::stoll(m[4].str()), 1);
    }
    return f;
}

TEST(GeneratedAnswersTest, RecomputedFromTheQuestionText) {
    const std::string num = R"((-?[\d ,/]+?))";
    const std::regex binary("^(?:Uit het hoofd: h|Snel rekenen: h|H)oeveel is " + num +
                            " (\\+|−|×|:|plus|min) " + num + R"(\?$)");
    const std::regex written("^Cijfer: " + num + " (\\+|−|×|:) " + num + R"( = \?$)");
    const std::regex twice("^Wat is het dubbel van " + num + R"(\?$)");
    const std::regex half("^Wat is de helft van " + num + R"(\?$)");
    const std::regex part("^Wat is (\\d+/\\d+) van " + num + R"(\?$)");
    const std::regex percent("^Hoeveel is (\\d+) % van " + num + R"(\?$)");
    const std::regex after("^Welk getal komt (?:net )?na " + num + R"(\?$)");
    const std::regex before("^Welk getal komt vóór " + num + R"(\?$)");

    std::size_t checked = 0;
    for (const auto& q : content::MathGenerator::Generate()) {
        const auto* right = q.RightAnswer();
        ASSERT_NE(right, nullptr) << q.text;
        std::smatch m;
        std::optional<Fraction> expected;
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
        }
        if (!expected) {
            continue;
        }
        const auto given = Number(right->text);
        ASSERT_TRUE(given.has_value()) << q.text << " => " << right->text;
        EXPECT_TRUE(*given == *expected) << q.text << " => " << right->text;
        for (const auto& answer : q.answers) {
            const auto value = Number(answer.text);
            if (!answer.correct && value) {
                EXPECT_FALSE(*value == *expected) << q.text << ": wrong answer " << answer.text << " is right";
            }
        }
        ++checked;
    }
    // Most of the generated bank is plain arithmetic; make sure it was looked at.
    EXPECT_GT(checked, 300u);
}

} // namespace
