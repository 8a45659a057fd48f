#pragma once
// The mistakes children really make, used as wrong answers.
#include <cstdint>

namespace content {

class ArithmeticErrors {
public:
    // 47 -> 74; numbers with one digit, or a zero last digit, stay as they are.
    static std::int64_t SwapDigits(std::int64_t value);
    // Column addition that forgets every carry: 38 + 25 -> 53.
    static std::int64_t AddWithoutCarry(std::int64_t a, std::int64_t b);
    // Column subtraction that takes the smaller digit from the bigger: 72 - 38 -> 46.
    static std::int64_t SubtractSmallFromBig(std::int64_t a, std::int64_t b);
    // Multiplication of a number by one digit that forgets the carries: 46 × 3 -> 128.
    static std::int64_t MultiplyWithoutCarry(std::int64_t a, int digit);
};

} // namespace content
