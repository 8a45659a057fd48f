#include "tools/content/TweedeMath.h"

#include <string>
#include <vector>

#include "tools/content/ArithmeticErrors.h"

namespace content {

namespace {

std::string N(std::int64_t value) { return std::to_string(value); }

void AddAndSubtract(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 20 && attempt < 500; ++attempt) {
        const int a = dice.Range(11, 79);
        const int b = dice.Range(made % 2 == 0 ? 3 : 11, 99 - a);
        const int sum = a + b;
        if (sum > 100 || b < 3) {
            continue;
        }
        Verify(sum - a == b, "sum to 100");
        made += pool.AddNumber("Hoeveel is " + N(a) + " + " + N(b) + "?", sum,
                               {ArithmeticErrors::AddWithoutCarry(a, b), sum + 10, sum - 10, sum + 1, sum - 1,
                                ArithmeticErrors::SwapDigits(sum)},
                               made % 3 == 0, 0, 100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 500; ++attempt) {
        const int a = dice.Range(20, 100);
        const int b = dice.Range(made % 2 == 0 ? 3 : 11, a - 5);
        const int difference = a - b;
        Verify(difference + b == a, "difference to 100");
        made += pool.AddNumber("Hoeveel is " + N(a) + " − " + N(b) + "?", difference,
                               {ArithmeticErrors::SubtractSmallFromBig(a, b), difference + 10, difference - 10,
                                difference + 1, difference - 1, ArithmeticErrors::SwapDigits(difference)},
                               made % 3 == 1, 0, 100)
                    ? 1
                    : 0;
    }
}

void Tables(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    const std::vector<int> tables = {1, 2, 5, 10};
    int made = 0;
    for (int attempt = 0; made < 24 && attempt < 400; ++attempt) {
        const int table = tables[static_cast<std::size_t>(made) % tables.size()];
        const int factor = dice.Range(table == 1 ? 3 : 2, 10);
        const int product = factor * table;
        Verify(product / table == factor && product % table == 0, "table");
        const bool typed = made % 3 == 2;
        made += pool.AddNumber("Hoeveel is " + N(factor) + " × " + N(table) + "?", product,
                               {product + table, product - table, factor + table, product + 1,
                                ArithmeticErrors::SwapDigits(product)},
                               typed, 0, 100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 12 && attempt < 300; ++attempt) {
        const int table = tables[1 + static_cast<std::size_t>(made) % 3];
        const int quotient = dice.Range(2, 10);
        const int whole = quotient * table;
        Verify(quotient * table == whole, "sharing");
        made += pool.AddNumber("Hoeveel is " + N(whole) + " : " + N(table) + "?", quotient,
                               {quotient + 1, quotient - 1, whole - table, quotient + 2}, made % 2 == 0, 0, 100)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<int, const char*>> groups = {
        {2, "Een fiets heeft 2 wielen. Hoeveel wielen hebben %n fietsen samen?"},
        {5, "Een hand heeft 5 vingers. Hoeveel vingers hebben %n handen samen?"},
        {10, "In een doos zitten 10 stiften. Hoeveel stiften zitten er in %n dozen?"},
        {2, "Een paar sokken bestaat uit 2 sokken. Hoeveel sokken zijn %n paar?"},
        {5, "Een muntstuk is 5 cent waard. Hoeveel cent zijn %n muntstukken van 5 cent?"},
        {10, "Een briefje is 10 euro waard. Hoeveel euro zijn %n briefjes van 10 euro?"}};
    for (const auto& [size, pattern] : groups) {
        const int count = dice.Range(3, 9);
        std::string text = pattern;
        text.replace(text.find("%n"), 2, N(count));
        pool.AddNumber(text, count * size, {count * size + size, count * size - size, count + size}, true, 0, 100);
    }
}

void HalvesAndDoubles(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 12 && attempt < 300; ++attempt) {
        const int n = dice.Range(6, 50);
        const int twice = n * 2;
        Verify(twice / 2 == n, "double");
        made += pool.AddNumber("Wat is het dubbel van " + N(n) + "?", twice,
                               {twice + 2, twice - 2, n + 2, twice + 10, n / 2}, made % 2 == 0, 0, 100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 12 && attempt < 300; ++attempt) {
        const int half = dice.Range(3, 50);
        const int whole = half * 2;
        Verify(half + half == whole, "half");
        made += pool.AddNumber("Wat is de helft van " + N(whole) + "?", half,
                               {half + 1, half - 1, whole * 2 <= 100 ? whole * 2 : half + 5, whole - 2, half + 10},
                               made % 2 == 1, 0, 100)
                    ? 1
                    : 0;
    }
}

void NumbersTo100(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 8 && attempt < 200; ++attempt) {
        const int tens = dice.Range(1, 9);
        const int ones = dice.Range(1, 9);
        if (tens == ones) {
            continue;
        }
        const int n = tens * 10 + ones;
        made += pool.AddNumber("Welk getal heeft " + N(tens) + (tens == 1 ? " tiental en " : " tientallen en ") +
                                   N(ones) + (ones == 1 ? " eenheid?" : " eenheden?"),
                               n,
                               {ones * 10 + tens, n + 10, n - 1, tens + ones}, true, 0, 100)
                    ? 1
                    : 0;
    }
    for (int n : {29, 49, 69, 89, 39}) {
        pool.AddNumber("Welk getal komt na " + N(n) + "?", n + 1, {n + 10, n - 1, n + 11}, true,
                       0, 100);
    }
    for (int n : {40, 70, 31, 60, 91}) {
        pool.AddNumber("Welk getal komt vóór " + N(n) + "?", n - 1, {n + 1, n - 10, n + 9}, true, 0, 100);
    }
    for (int n : {34, 58, 72, 47, 86}) {
        pool.AddNumber("Hoeveel tientallen zitten er in " + N(n) + "?", n / 10,
                       {n % 10, n / 10 + 1, n / 10 - 1, n}, true, 0, 100);
    }
    for (int n : {30, 70, 45, 15}) {
        pool.AddNumber("Hoeveel moet je bij " + N(n) + " doen om 100 te krijgen?", 100 - n,
                       {100 - n + 10, 100 - n - 10, n, 100 - n + 1}, true, 0, 100);
    }
}

} // namespace

void TweedeMath::Generate(PoolBuilder& pool) {
    AddAndSubtract(pool);
    Tables(pool);
    HalvesAndDoubles(pool);
    NumbersTo100(pool);
}

} // namespace content
