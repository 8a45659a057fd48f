#pragma once
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>

// Conversion of a number of any width (or its text) to a 32-bit int, with a range test.
class ObjectExtensions {
public:
    // Throws std::overflow_error when the value does not fit; floating values
    // round to the nearest integer, ties to even.
    template <class T>
        requires std::is_arithmetic_v<T>
    static int ToInt(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? 1 : 0;
        } else if constexpr (std::is_floating_point_v<T>) {
            const long double rounded = std::nearbyint(static_cast<long double>(value));
            if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
                throw std::overflow_error("ToInt: value out of range");
            return static_cast<int>(rounded);
        } else {
            if (!std::in_range<int>(value)) throw std::overflow_error("ToInt: value out of range");
            return static_cast<int>(value);
        }
    }
    // Parses a decimal integer (surrounding spaces allowed); throws
    // std::invalid_argument or std::overflow_error.
    static int ToInt(std::string_view text);
};
