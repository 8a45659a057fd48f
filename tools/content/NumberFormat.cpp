/*
 * Builds its text from integers alone, so no floating-point rounding can creep in. Amounts come in
 * as scaled integers, are split into a whole part and a remainder, and the whole part goes through
 * Int for its grouping. The clock phrases take both of their hour names from HourWord. Nothing is
 * kept between calls.
 */
#include "tools/content/NumberFormat.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace content {

std::string NumberFormat::Int(std::int64_t value) {
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    if (digits.size() > 4) {
        std::string grouped;
        // The head holds the one to three digits before the first space: 10000 has five digits, so
        // "10" and then "000". With six digits the head must be 3, not 0, or the text would begin
        // with a space.
        const std::size_t head = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
        grouped = digits.substr(0, head);
        for (std::size_t i = head; i < digits.size(); i += 3) {
            grouped += ' ';
            grouped += digits.substr(i, 3);
        }
        digits = grouped;
    }
    return negative ? "-" + digits : digits;
}

std::string NumberFormat::Decimal(std::int64_t scaled, int decimals) {
    std::int64_t unit = 1;
    for (int i = 0; i < decimals; ++i) {
        unit *= 10;
    }
    const bool negative = scaled < 0;
    // The sign is set aside first, because -5 with one decimal has whole part 0 and would lose its
    // minus: "-0,5".
    const std::int64_t magnitude = negative ? -scaled : scaled;
    std::string out = Int(magnitude / unit);
    std::string fraction = std::to_string(magnitude % unit);
    // Restores the zeros that the remainder lost: 1205 with two decimals leaves 5, padded to "05",
    // giving "12,05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        out += "," + fraction;
    }
    return negative ? "-" + out : out;
}

std::string NumberFormat::Euro(std::int64_t cents) {
    if (cents % 100 == 0) {
        return "€ " + Int(cents / 100);
    }
    std::string fraction = std::to_string(cents % 100);
    if (fraction.size() < 2) {
        fraction.insert(0, "0");
    }
    return "€ " + Int(cents / 100) + "," + fraction;
}

std::string NumberFormat::Fraction(int numerator, int denominator) {
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string NumberFormat::HourWord(int hour) {
    static const std::array<const char*, 12> kWords = {"één",  "twee",  "drie", "vier", "vijf", "zes",
                                                       "zeven", "acht", "negen", "tien", "elf",  "twaalf"};
    // Wraps around the dial, so ClockWords can ask for hour + 1 at twelve: 13 gives "één". The
    // extra + 12 covers hour 0, whose remainder would be negative; it gives "twaalf".
    const int h = ((hour - 1) % 12 + 12) % 12;
    return kWords.at(static_cast<std::size_t>(h));
}

std::string NumberFormat::ClockWords(int hour, int minute) {
    if (minute % 5 != 0 || minute < 0 || minute >= 60) {
        throw std::invalid_argument("clock minutes must be a multiple of five");
    }
    const std::string now = HourWord(hour);
    const std::string next = HourWord(hour + 1);
    switch (minute) {
    case 0: return now + " uur";
    case 5: return "vijf over " + now;
    case 10: return "tien over " + now;
    case 15: return "kwart over " + now;
    // From twenty past on, the phrase names the coming hour: 3:20 is "tien voor half vier".
    case 20: return "tien voor half " + next;
    case 25: return "vijf voor half " + next;
    case 30: return "half " + next;
    case 35: return "vijf over half " + next;
    case 40: return "tien over half " + next;
    case 45: return "kwart voor " + next;
    case 50: return "tien voor " + next;
    default: return "vijf voor " + next;
    }
}

std::string NumberFormat::Digital(int hour, int minute) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%d:%02d", hour, minute);
    return buffer;
}

} // namespace content
