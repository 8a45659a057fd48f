/*
 * Holds DateTime to one text form and to the calendar. The cases go from value to text and back,
 * through spellings that Parse also takes, and through input it must refuse with an empty result.
 * The last test relies on the fixed-width text: sorting the strings must give the same order as
 * sorting the times.
 */
#include <gtest/gtest.h>

#include "core/DateTime.h"

TEST(DateTime, TextFormRoundTrips) {
    struct Case {
        DateTime value;
        const char* text;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 5), "2024-03-05 00:00:00"},  // midnight: no point, no fraction
        {DateTime(2024, 3, 5, 13, 45, 7), "2024-03-05 13:45:07"},
        {DateTime(2024, 3, 5, 13, 45, 7, 5000000), "2024-03-05 13:45:07.5"},  // trailing zeros dropped
        {DateTime(2024, 12, 31, 23, 59, 59, 1234567), "2024-12-31 23:59:59.1234567"},
        {DateTime(1999, 1, 1, 0, 0, 0, 1), "1999-01-01 00:00:00.0000001"},
        {DateTime(), "0001-01-01 00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.text);
        const auto back = DateTime::Parse(c.text);
        ASSERT_TRUE(back.has_value()) << c.text;
        EXPECT_EQ(*back, c.value) << c.text;
    }
}

TEST(DateTime, ParsesOtherSpellingsAndRefusesNonsense) {
    EXPECT_EQ(DateTime::Parse("2024-03-05T10:00:00"), DateTime(2024, 3, 5, 10));
    EXPECT_EQ(DateTime::Parse("2024-03-05"), DateTime(2024, 3, 5));
    EXPECT_EQ(DateTime::Parse("2024-03-05 10:00:00.50"), DateTime(2024, 3, 5, 10, 0, 0, 5000000));
    // February 30 fails even in a leap year, a point needs at least one digit after it, and eight
    // fraction digits are one more than a tick can hold.
    for (const char* bad : {"", "2024-02-30 00:00:00", "2024-13-01", "24-03-05", "2024-03-05 25:00:00",
                            "2024-03-05 10:00:00.", "2024-03-05 10:00:00.12345678", "vandaag"})
        EXPECT_FALSE(DateTime::Parse(bad).has_value()) << bad;
}

TEST(DateTime, TextOrderIsTimeOrderAndFieldsReadBack) {
    // The three values lie one tick apart: 9999999 is the last tick of 2023, and c is the first
    // one after midnight.
    const DateTime a(2023, 12, 31, 23, 59, 59, 9999999), b(2024, 1, 1), c(2024, 1, 1, 0, 0, 0, 1);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_LT(a.ToString(), b.ToString());
    // The midnight text has no fraction and is a prefix of the other, and a prefix sorts first.
    EXPECT_LT(b.ToString(), c.ToString());
    const DateTime d(2024, 3, 1, 8, 9, 10, 42);
    EXPECT_EQ(d.Year(), 2024);
    EXPECT_EQ(d.Month(), 3);
    EXPECT_EQ(d.Day(), 1);
    // 31 days of January, 29 of February and 1 of March.
    EXPECT_EQ(d.DayOfYear(), 61);  // leap year
    EXPECT_EQ(d.Hour(), 8);
    EXPECT_EQ(d.Minute(), 9);
    EXPECT_EQ(d.Second(), 10);
    EXPECT_EQ(d.FractionTicks(), 42);
    // The constructor throws on an impossible date, while Parse reports one by returning nothing.
    EXPECT_THROW(DateTime(2023, 2, 29), std::invalid_argument);
}
