/*
 * Turns text into an int by trimming it, reading it into a wider integer and testing the range
 * last.
 */
#include "core/ObjectExtensions.h"

#include <charconv>
#include <utility>

int ObjectExtensions::ToInt(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so the plus is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Form is tested before range: "99999999999x" is not an integer, whereas "99999999999" is out
    // of range.
    if (text.empty() || ec == std::errc::invalid_argument || end != text.data() + text.size())
        throw std::invalid_argument("ToInt: not an integer");
    if (ec == std::errc::result_out_of_range || !std::in_range<int>(value))
        throw std::overflow_error("ToInt: value out of range");
    return static_cast<int>(value);
}
