/*
 * Tests the helpers for shuffling lists, reading JSON arrays, converting values to int and
 * formatting question text. DrawCount keeps running across shuffles and threads, so the tests
 * compare its value before and after their own work.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <thread>

#include "core/JsonHelper.h"
#include "core/ListExtensions.h"
#include "core/ObjectExtensions.h"
#include "core/StringExtensions.h"

TEST(ListExtensions, ShuffleDrawsNMinusOneNumbersAndKeepsTheElements) {
    for (std::size_t n : {0u, 1u, 2u, 7u, 40u}) {
        std::vector<int> list(n);
        std::iota(list.begin(), list.end(), 0);
        const auto before = ListExtensions::DrawCount();
        ListExtensions::Shuffle(list);
        // n is unsigned, so n - 1 would wrap for an empty list; the test on n > 1 gives 0 draws
        // for sizes 0 and 1, and 6 for size 7.
        EXPECT_EQ(ListExtensions::DrawCount() - before, n > 1 ? n - 1 : 0) << n;
        // Sorting the shuffled copy must give back 0 to n - 1, which shows that no element was
        // lost or doubled.
        std::vector<int> sorted = list;
        std::sort(sorted.begin(), sorted.end());
        for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(sorted[i], static_cast<int>(i));
    }
}

TEST(ListExtensions, ShuffleReachesEveryOrderOfThree) {
    // The fixed seed makes the outcome repeatable. Three elements have 6 orders, so 600 shuffles
    // give about 100 hits for each.
    ListExtensions::Seed(12345);
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        ListExtensions::Shuffle(list);
        seen.insert(list);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ListExtensions, ShuffleFromManyThreadsAtOnce) {
    const auto before = ListExtensions::DrawCount();
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 200; ++i) {
                std::vector<int> list(10);
                std::iota(list.begin(), list.end(), 0);
                ListExtensions::Shuffle(list);
            }
        });
    for (auto& t : threads) t.join();
    // Read after the joins, when no thread draws any more: 8 threads of 200 shuffles with 9 draws
    // make 14400. A lost update of the counter would give less.
    EXPECT_EQ(ListExtensions::DrawCount() - before, 8u * 200u * 9u);
}

TEST(JsonHelper, ReadsABareArray) {
    EXPECT_TRUE(JsonHelper::getJsonArray<std::string>("[]").empty());
    EXPECT_EQ(JsonHelper::getJsonArray<std::string>(R"(["3A", "4B", "Klas één"])"),
              (std::vector<std::string>{"3A", "4B", "Klas één"}));
    EXPECT_EQ(JsonHelper::getJsonArray<int>("[1, 2, 3]"), (std::vector<int>{1, 2, 3}));
    // An object instead of an array and a text that breaks off both surface as the library's
    // common exception base.
    EXPECT_THROW(JsonHelper::getJsonArray<std::string>("{\"a\": 1}"), nlohmann::json::exception);
    EXPECT_THROW(JsonHelper::getJsonArray<std::string>("[\"open"), nlohmann::json::exception);
}

TEST(ObjectExtensions, ToIntConvertsWithARangeTest) {
    EXPECT_EQ(ObjectExtensions::ToInt(std::int64_t{200}), 200);
    EXPECT_EQ(ObjectExtensions::ToInt(std::int64_t{-404}), -404);
    EXPECT_EQ(ObjectExtensions::ToInt(std::uint16_t{65535}), 65535);
    EXPECT_EQ(ObjectExtensions::ToInt(2.5), 2);  // ties to even
    EXPECT_EQ(ObjectExtensions::ToInt(3.5f), 4);
    EXPECT_EQ(ObjectExtensions::ToInt(true), 1);
    EXPECT_EQ(ObjectExtensions::ToInt(std::string_view(" 42 ")), 42);
    EXPECT_THROW(ObjectExtensions::ToInt(std::int64_t{1} << 40), std::overflow_error);
    // 3000000000 fits the unsigned source type but lies above the int maximum of 2147483647.
    EXPECT_THROW(ObjectExtensions::ToInt(std::uint32_t{3000000000u}), std::overflow_error);
    EXPECT_THROW(ObjectExtensions::ToInt(1e12), std::overflow_error);
    // Trailing letters are an invalid argument, while a well-formed number that is too large is an
    // overflow; blanks around the digits are accepted above.
    EXPECT_THROW(ObjectExtensions::ToInt(std::string_view("12a")), std::invalid_argument);
    EXPECT_THROW(ObjectExtensions::ToInt(std::string_view("99999999999")), std::overflow_error);
}

TEST(StringExtensions, HashMarksBecomeLineBreaks) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Marks are replaced one by one, so two in a row give two line breaks.
    for (const auto& c : {Case{"Geen breuk", "Geen breuk"}, Case{"##", "\n\n"}, Case{"", ""},
                          Case{"Welk woord?#Kies goed.", "Welk woord?\nKies goed."}})
        EXPECT_EQ(StringExtensions::FormatQuestionString(c.in), c.out);
}
