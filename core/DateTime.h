#pragma once
// A local calendar date-time with 100-nanosecond resolution. The database keeps
// it as text "yyyy-MM-dd HH:mm:ss.FFFFFFF" (fraction without trailing zeros, and
// without its point when zero), which sorts in time order.
#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class DateTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    using TimePoint = std::chrono::local_time<Ticks>;

    // 0001-01-01 00:00:00, the value of a date-time never set.
    DateTime();
    explicit DateTime(TimePoint time) : time_(time) {}
    // Throws std::invalid_argument for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             std::int64_t fractionTicks = 0);

    static DateTime Now();

    // "yyyy-MM-dd HH:mm:ss.FFFFFFF".
    std::string ToString() const;
    // Reads the text form back; also accepts a 'T' between date and time and a
    // date alone. Empty when the text is not such a date-time.
    static std::optional<DateTime> Parse(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    std::int64_t FractionTicks() const;

    TimePoint Time() const { return time_; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimePoint time_;
};
