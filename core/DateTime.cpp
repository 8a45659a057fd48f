/*
 * Stores a date-time as one count of 100-nanosecond ticks and derives the calendar fields from it
 * on request through Split. Parse and Now both go through the checking constructor, so they yield
 * only dates and times that exist. ToString and Parse are inverses for years of four digits.
 */
#include "core/DateTime.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

using namespace std::chrono;

namespace {
constexpr std::int64_t kTicksPerSecond = 10'000'000;

struct Parts {
    year_month_day date;
    hh_mm_ss<DateTime::Ticks> time;
};

Parts Split(DateTime::TimePoint t) {
    // floor rounds towards the past, also for dates before 1970 whose count is negative, so the
    // time of day left over is never negative.
    const auto day = floor<days>(t);
    return {year_month_day{day}, hh_mm_ss<DateTime::Ticks>{t - day}};
}

// Reads exactly n digits at pos; -1 when they are not all digits.
long Digits(std::string_view s, std::size_t pos, std::size_t n) {
    // The length check lets Parse ask for fields beyond the end of a short text and simply get -1.
    // Signs and spaces are refused too, as they are not digits.
    if (pos + n > s.size()) return -1;
    long v = 0;
    for (std::size_t i = pos; i < pos + n; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}
} // namespace

DateTime::DateTime() : time_(local_days{year{1} / January / 1}) {}

DateTime::DateTime(int y, int mo, int d, int h, int mi, int s, std::int64_t fractionTicks) {
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() knows month lengths and leap years: 29 February passes for 2024 and throws for 2023.
    // Second 60 is refused.
    if (!date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59 || fractionTicks < 0 ||
        fractionTicks >= kTicksPerSecond)
        throw std::invalid_argument("DateTime: no such date or time");
    time_ = local_days{date} + hours{h} + minutes{mi} + seconds{s} + Ticks{fractionTicks};
}

DateTime DateTime::Now() {
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // The whole seconds come from the local clock fields and the rest from here. The rounding of
    // to_time_t is not fixed by the standard, so a negative rest is taken as 0 below.
    const auto sub = duration_cast<Ticks>(now - system_clock::from_time_t(secs));
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec, sub.count() < 0 ? 0 : sub.count());
}

std::string DateTime::ToString() const {
    const auto p = Split(time_);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld:%02ld", static_cast<int>(p.date.year()),
                  static_cast<unsigned>(p.date.month()), static_cast<unsigned>(p.date.day()),
                  static_cast<long>(p.time.hours().count()), static_cast<long>(p.time.minutes().count()),
                  static_cast<long>(p.time.seconds().count()));
    std::string out = buf;
    const std::int64_t fraction = p.time.subseconds().count();
    // With 5'000'000 ticks the text is ".5000000" and is trimmed to ".5". A nonzero fraction has a
    // nonzero digit, so trimming stops before the point.
    if (fraction != 0) {
        char frac[16];
        std::snprintf(frac, sizeof frac, ".%07lld", static_cast<long long>(fraction));
        std::string f = frac;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    const long y = Digits(s, 0, 4), mo = Digits(s, 5, 2), d = Digits(s, 8, 2);
    // The digit checks come first: once the day at 8 and 9 has been read, the text has at least 10
    // characters and s[4] and s[7] exist.
    if (y < 0 || mo < 0 || d < 0 || s[4] != '-' || s[7] != '-') return std::nullopt;
    long h = 0, mi = 0, sec = 0;
    std::int64_t fraction = 0;
    if (s.size() > 10) {
        if (s[10] != ' ' && s[10] != 'T') return std::nullopt;
        h = Digits(s, 11, 2);
        mi = Digits(s, 14, 2);
        sec = Digits(s, 17, 2);
        if (h < 0 || mi < 0 || sec < 0 || s[13] != ':' || s[16] != ':') return std::nullopt;
        if (s.size() > 19) {
            // Position 19 is the point, so n is the number of fraction digits; a point with
            // nothing after it is refused.
            const std::size_t n = s.size() - 20;
            if (s[19] != '.' || n < 1 || n > 7) return std::nullopt;
            const long f = Digits(s, 20, n);
            if (f < 0) return std::nullopt;
            fraction = f;
            // Scales the digits to ticks: ".25" reads as 25 with n = 2 and is multiplied by ten
            // five times, giving 2'500'000.
            for (std::size_t i = n; i < 7; ++i) fraction *= 10;
        }
    }
    // Digits only proves the fields numeric; a month 13 or hour 24 is caught by the constructor
    // and becomes an empty result.
    try {
        return DateTime(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d), static_cast<int>(h),
                        static_cast<int>(mi), static_cast<int>(sec), fraction);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

int DateTime::Year() const { return static_cast<int>(Split(time_).date.year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Split(time_).date.month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Split(time_).date.day())); }
int DateTime::DayOfYear() const {
    const auto day = floor<days>(time_);
    const local_days first{year_month_day{day}.year() / January / 1};
    // The difference is 0 on 1 January, hence the 1 added: 1 February gives 31 + 1 = 32.
    return static_cast<int>((day - first).count()) + 1;
}
int DateTime::Hour() const { return static_cast<int>(Split(time_).time.hours().count()); }
int DateTime::Minute() const { return static_cast<int>(Split(time_).time.minutes().count()); }
int DateTime::Second() const { return static_cast<int>(Split(time_).time.seconds().count()); }
std::int64_t DateTime::FractionTicks() const { return Split(time_).time.subseconds().count(); }
