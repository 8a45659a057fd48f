#pragma once
// Numbers written the way Flemish schoolbooks write them: a decimal comma,
// thousands grouped with a space from 10 000 on, euro amounts as "€ 3,50".
#include <cstdint>
#include <string>

namespace content {

class NumberFormat {
public:
    static std::string Int(std::int64_t value);
    // value / 10^decimals, trailing zeros dropped: Decimal(250, 2) = "2,5".
    static std::string Decimal(std::int64_t scaled, int decimals);
    // Always two decimals unless whole: Euro(350) = "€ 3,50", Euro(500) = "€ 5".
    static std::string Euro(std::int64_t cents);
    static std::string Fraction(int numerator, int denominator);
    // Hour words for the clock ("drie", "twaalf"); hour in 1..12.
    static std::string HourWord(int hour);
    // Flemish clock reading of h:m (m a multiple of 5): "kwart over drie",
    // "tien voor half vier", "vijf uur".
    static std::string ClockWords(int hour, int minute);
    // "14:05"
    static std::string Digital(int hour, int minute);
};

} // namespace content
