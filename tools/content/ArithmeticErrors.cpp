/*
 * Computes plausible wrong results by handling decimal digits one at a time, from the units
 * upwards, with place holding the weight of the current digit. The column loops expect
 * non-negative numbers.
 */
#include "tools/content/ArithmeticErrors.h"

#include <string>
#include <utility>

namespace content {

std::int64_t ArithmeticErrors::SwapDigits(std::int64_t value) {
    std::string digits = std::to_string(value);
    // Swapping 40 would give 04, read back as the one-digit 4.
    if (digits.size() < 2 || digits.back() == '0') {
        return value;
    }
    std::swap(digits[digits.size() - 1], digits[digits.size() - 2]);
    return std::stoll(digits);
}

std::int64_t ArithmeticErrors::AddWithoutCarry(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    std::int64_t place = 1;
    while (a > 0 || b > 0) {
        // 8 + 5 leaves 3, then 3 + 2 gives 50: 53.
        result += ((a % 10 + b % 10) % 10) * place;
        a /= 10;
        b /= 10;
        place *= 10;
    }
    return result;
}

std::int64_t ArithmeticErrors::SubtractSmallFromBig(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    std::int64_t place = 1;
    while (a > 0 || b > 0) {
        const std::int64_t x = a % 10;
        const std::int64_t y = b % 10;
        result += (x > y ? x - y : y - x) * place;
        a /= 10;
        b /= 10;
        place *= 10;
    }
    return result;
}

std::int64_t ArithmeticErrors::MultiplyWithoutCarry(std::int64_t a, int digit) {
    std::int64_t result = 0;
    std::int64_t place = 1;
    while (a > 0) {
        const std::int64_t product = (a % 10) * digit;
        // The leading digit keeps its whole product: 18 leaves 8, then 12 * 10 makes 128.
        result += (a >= 10 ? product % 10 : product) * place;
        a /= 10;
        place *= 10;
    }
    return result;
}

} // namespace content
