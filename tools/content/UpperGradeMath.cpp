/*
 * Fills a pool with Dutch arithmetic questions for two levels: level 6 selects the harder ranges
 * and lists, any other value the easier ones. Each public method covers one topic and can be
 * called without the others; they share only the pool and its dice. Decimals, prices and distances
 * are computed as integers in a small unit and formatted at the end, so no rounding error gets
 * into an answer. Random loops advance only when the pool accepts a question and give up after a
 * number of attempts, so fewer questions than the target are possible. Verify recomputes answers
 * before they are added, mostly by the inverse operation.
 */
#include "tools/content/UpperGradeMath.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tools/content/NumberFormat.h"

namespace content {

namespace {

std::string N(std::int64_t value) { return NumberFormat::Int(value); }
// Values in hundredths.
std::string D(std::int64_t hundredths) { return NumberFormat::Decimal(hundredths, 2); }

// Adds a question whose answers are decimals given in hundredths.
bool AddDecimal(PoolBuilder& pool, const std::string& text, std::int64_t right, std::vector<std::int64_t> candidates,
                bool typeable, const std::string& unit = "") {
    // The candidates are in hundredths too, so the limits stand for 0,01 up to 1 000 000. They
    // keep zero and negative results of the callers' subtractions out of the answers.
    const auto wrong = pool.PickWrong(right, std::move(candidates), 1, 100000000);
    return pool.Add(text, D(right) + unit, {D(wrong[0]) + unit, D(wrong[1]) + unit, D(wrong[2]) + unit}, typeable);
}

// Divides top and bottom by their common divisor, so 6 and 8 give 3/4. Callers compare the
// resulting texts, and equal values match only when both went through here. The denominator must
// not be zero.
std::string Simplified(int n, int d) {
    const int g = std::gcd(n, d);
    return NumberFormat::Fraction(n / g, d / g);
}

} // namespace

// Runs four rounds, each in its own unit: sums in hundredths, shifts by a power of ten in
// hundred-thousandths, products from tenths to hundredths, and comparisons in thousandths. Mixing
// these units puts the comma in the wrong place without any error.
void UpperGradeMath::Decimals(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 36 && attempt < 1500; ++attempt) {
        // a has one decimal, b two (level 6) or one (level 5): misplaced commas show.
        const std::int64_t a = dice.Range(11, 99) * 10;
        const std::int64_t b = level == 6 ? dice.Range(101, 899) : dice.Range(11, 89) * 10;
        const bool add = made % 2 == 0;
        // Keeps the difference above zero. `made` does not change, so the next attempt is a
        // subtraction again and the two kinds keep alternating.
        if (!add && b >= a) {
            continue;
        }
        const std::int64_t right = add ? a + b : a - b;
        Verify(add ? right - b == a : right + b == a, "decimal sum");
        // Writing the numbers under each other without lining up the commas.
        const std::int64_t misaligned = add ? a / 10 + b : (a / 10 > b ? a / 10 - b : b - a / 10);
        // For 4,5 + 1,23 the values are 450 and 123. Adding 45 to 123 as if the last digits lined
        // up gives 168, or 1,68, where 5,73 is right. For the subtraction the smaller is taken
        // from the larger, 123 - 45 = 78, so that this mistake stays positive too.
        made += AddDecimal(pool, "Hoeveel is " + D(a) + (add ? " + " : " − ") + D(b) + "?", right,
                           {misaligned, right + 10, right - 10, right + 100, right - 1}, true)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 24 && attempt < 1200; ++attempt) {
        const std::int64_t a = dice.Range(101, 9999); // hundredths
        const int power = dice.Pick(std::vector<int>{10, 100, 1000});
        const bool times = made % 2 == 0;
        // Work in hundred-thousandths so that dividing by 1000 stays exact.
        const std::int64_t scaled = a * 1000;
        // 3,45 is 345 hundredths and becomes 345000. Divided by 1000 that is 345, shown with five
        // decimals as 0,00345.
        const std::int64_t right = times ? scaled * power : scaled / power;
        Verify(times ? right / power == scaled : right * power == scaled, "shift by a power of ten");
        auto show = [](std::int64_t v) { return NumberFormat::Decimal(v, 5); };
        // The comma one place short, one place too far, and the opposite operation. For 3,45 : 10
        // = 0,345 these are 3,45, 0,0345 and 34,5.
        std::vector<std::int64_t> others = {times ? scaled * power / 10 : scaled * 10 / power,
                                            times ? scaled * power * 10 : scaled / power / 10,
                                            times ? scaled / power : scaled * power};
        std::vector<std::string> wrong;
        for (auto v : others) {
            if (v != right && std::find(wrong.begin(), wrong.end(), show(v)) == wrong.end()) {
                wrong.push_back(show(v));
            }
        }
        if (wrong.size() < 3) {
            continue;
        }
        // Every fourth question can be typed. `times` holds for even `made`, so these are always
        // multiplications, whose answers do not grow longer behind the comma.
        made += pool.Add("Hoeveel is " + D(a) + (times ? " × " : " : ") + N(power) + "?", show(right), wrong,
                         made % 4 == 0)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 900; ++attempt) {
        const std::int64_t tenths = dice.Range(2, level == 6 ? 95 : 9);
        const int factor = dice.Range(3, 9);
        if (tenths % 10 == 0) {
            continue; // a whole number would make this a plain table question
        }
        // Tenths times a whole number are tenths, and the factor 10 turns them into the hundredths
        // AddDecimal expects: 0,7 × 6 gives 7 * 6 * 10 = 420, which is 4,2.
        const std::int64_t right = tenths * factor * 10; // hundredths
        Verify(right / factor == tenths * 10, "decimal times whole");
        // For 0,7 × 6 = 4,2 the candidates are 42 and 0,42 with the comma shifted, 4,8 as the
        // product of 0,8 × 6, and 6,7 from adding the two numbers.
        made += AddDecimal(pool, "Hoeveel is " + NumberFormat::Decimal(tenths, 1) + " × " + N(factor) + "?", right,
                           {right * 10, right / 10, right + 10 * factor, tenths * 10 + factor * 100}, true)
                    ? 1
                    : 0;
    }
    // In thousandths; a longer decimal is not a bigger one.
    const std::vector<std::vector<std::int64_t>> sets =
        level == 6 ? std::vector<std::vector<std::int64_t>>{{2050, 2005, 2500, 250}, {608, 680, 86, 806},
                                                            {1101, 1011, 1110, 111}, {4040, 404, 4400, 440},
                                                            {75, 705, 750, 57}}
                   : std::vector<std::vector<std::int64_t>>{{450, 405, 540, 45}, {700, 70, 170, 710},
                                                            {1250, 250, 1520, 120}, {990, 909, 99, 9},
                                                            {3010, 310, 3100, 130}};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const auto& values = sets[i];
        // Sets at even positions ask for the biggest and the others for the smallest, so
        // reordering the sets changes which question each one gets.
        const bool biggest = i % 2 == 0;
        const std::int64_t right = biggest ? *std::max_element(values.begin(), values.end())
                                           : *std::min_element(values.begin(), values.end());
        // The loop below drops every value equal to the right one. Only with a single extreme do
        // exactly three wrong answers remain from the four values.
        Verify(std::count(values.begin(), values.end(), right) == 1, "one extreme decimal");
        std::vector<std::string> wrong;
        std::string list;
        for (std::size_t k = 0; k < values.size(); ++k) {
            const std::string shown = NumberFormat::Decimal(values[k], 3);
            // A semicolon separates the numbers because the comma is already the decimal sign;
            // "of" comes before the last one, as in "2,05; 2,005; 2,5 of 0,25".
            list += shown + (k + 2 < values.size() ? "; " : k + 1 < values.size() ? " of " : "");
            if (values[k] != right) {
                wrong.push_back(shown);
            }
        }
        pool.Add(std::string("Welk kommagetal is het ") + (biggest ? "grootst" : "kleinst") + ": " + list + "?",
                 NumberFormat::Decimal(right, 3), wrong, false);
    }
}

void UpperGradeMath::Fractions(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 20 && attempt < 900; ++attempt) {
        const int d = dice.Range(3, 12);
        const int factor = dice.Range(2, 5);
        const int n = dice.Range(1, d - 1);
        // Only a fraction already in its simplest form is enlarged, so n/d is the one answer to
        // the simplification. For 6/8 = 3/4 the candidates are 4/3, 6/4, 4/4, 3/5 and 3/8.
        if (std::gcd(n, d) != 1) {
            continue;
        }
        Verify(std::gcd(n * factor, d * factor) == factor, "simplify");
        // Turned upside down, simplified only at the top, or one off.
        made += pool.AddFirstDistinct("Vereenvoudig " + NumberFormat::Fraction(n * factor, d * factor) + ".",
                                      NumberFormat::Fraction(n, d),
                                      {NumberFormat::Fraction(d, n), NumberFormat::Fraction(n * factor, d),
                                       NumberFormat::Fraction(n + 1, d), NumberFormat::Fraction(n, d + 1),
                                       NumberFormat::Fraction(n, d * factor)},
                                      true)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 24 && attempt < 900; ++attempt) {
        int d1 = dice.Range(2, 8);
        // Level 5 adds fractions with the same denominator. Level 6 draws a second one, and the
        // check below refuses equal pairs, so a common denominator is always needed there.
        int d2 = level == 6 ? dice.Range(2, 8) : d1;
        const int n1 = dice.Range(1, d1 - 1);
        const int n2 = dice.Range(1, d2 - 1);
        // For 1/4 + 1/6 the common denominator is 12 and the top is 1 * 3 + 1 * 2 = 5, so the
        // answer is 5/12. Sums of 1 or more are drawn again.
        const int d = std::lcm(d1, d2);
        const int n = n1 * (d / d1) + n2 * (d / d2);
        if (n >= d || (level == 6 && d1 == d2)) {
            continue;
        }
        // Compares both sides by multiplying crosswise, without dividing: for 1/4 + 1/6 it is 5 *
        // 24 = 120 against (6 + 4) * 12 = 120.
        Verify(n * d1 * d2 == (n1 * d2 + n2 * d1) * d, "fraction sum");
        // Adding tops and bottoms is the classic mistake.
        const std::string right = Simplified(n, d);
        std::vector<std::string> wrong;
        for (const auto& w : {NumberFormat::Fraction(n1 + n2, d1 + d2), NumberFormat::Fraction(n1 + n2, d1 * d2),
                              Simplified(n + 1, d), NumberFormat::Fraction(n1 * n2, d1 * d2)}) {
            // A whole number written as "1/1" would stand out as wrong.
            const bool whole = w.size() > 2 && w.compare(w.size() - 2, 2, "/1") == 0;
            // Takes the first three usable candidates in the order given. For 1/3 + 1/3 they are
            // 2/6 and 2/9, then 3/3, which simplifies to "1/1" and is skipped, and 1/9 as the
            // third.
            if (!whole && w != right && std::find(wrong.begin(), wrong.end(), w) == wrong.end() && wrong.size() < 3) {
                wrong.push_back(w);
            }
        }
        if (wrong.size() < 3) {
            continue;
        }
        made += pool.Add("Hoeveel is " + NumberFormat::Fraction(n1, d1) + " + " + NumberFormat::Fraction(n2, d2) + "?",
                         right, wrong, true)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 900; ++attempt) {
        const int d = dice.Pick(std::vector<int>{3, 4, 5, 6, 8, 10});
        const int n = dice.Range(2, d - 1);
        const int part = dice.Range(level == 6 ? 6 : 3, level == 6 ? 30 : 12);
        // The whole is built from the size of one part, so dividing by d leaves no remainder. For
        // 3/8 of 40 a part is 5 and the answer 15; 5 forgets to multiply, 40 / 3 = 13 divides by
        // the top, and 25 is what is left over.
        const int whole = d * part;
        const int right = n * part;
        Verify(right * d == n * whole, "fraction of a quantity");
        made += pool.AddNumber("Wat is " + NumberFormat::Fraction(n, d) + " van " + N(whole) + "?", right,
                               {part, whole / n, right + part, whole - right}, true, 1, 100000)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<int, int>> toDecimal =
        level == 6 ? std::vector<std::pair<int, int>>{{3, 5}, {4, 5}, {1, 20}, {9, 10}, {5, 8}, {3, 8}, {11, 20}, {1, 25}}
                   : std::vector<std::pair<int, int>>{{1, 2}, {1, 4}, {3, 4}, {1, 5}, {2, 5}, {3, 10}, {1, 8}, {7, 20}};
    // Each denominator in the lists divides 1000, which the check below relies on: 3/8 gives
    // exactly 375 thousandths, while 1/3 would give 333 and fail, as 333 * 3 is 999.
    for (const auto& [n, d] : toDecimal) {
        const std::int64_t thousandths = 1000 * n / d;
        Verify(thousandths * d == 1000 * n, "fraction as decimal");
        const std::string right = NumberFormat::Decimal(thousandths, 3);
        std::vector<std::string> wrong;
        // For 3/8 = 0,375 the candidates are 0,38 from writing both digits behind the comma, 2,6
        // from dividing the wrong way round and cutting off, 3,75 with the comma shifted, and
        // 0,425. The first three that differ are used.
        for (const auto& w : {std::string("0,") + std::to_string(n) + std::to_string(d), NumberFormat::Decimal(d * 10 / n, 1),
                              NumberFormat::Decimal(thousandths * 10, 3), NumberFormat::Decimal(thousandths + 50, 3)}) {
            if (w != right && std::find(wrong.begin(), wrong.end(), w) == wrong.end() && wrong.size() < 3) {
                wrong.push_back(w);
            }
        }
        pool.Add("Schrijf " + NumberFormat::Fraction(n, d) + " als kommagetal.", right, wrong, true);
    }
}

void UpperGradeMath::Percentages(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    const std::vector<int> easy = {10, 20, 25, 50, 75, 5};
    const std::vector<int> hard = {15, 30, 35, 40, 60, 12, 80};
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 1200; ++attempt) {
        // At level 6 the questions alternate between the easy and the hard list; otherwise only
        // the easy one is used.
        const int percent = level == 6 && made % 2 == 1 ? dice.Pick(hard) : dice.Pick(easy);
        const int whole = dice.Range(2, level == 6 ? 60 : 20) * 20;
        // Keeps only whole answers. The whole is a multiple of 20, so each percentage divisible by
        // 5 passes; 12 % passes only for multiples of 100, since 12 % of 40 would be 4,8.
        if (whole * percent % 100 != 0) {
            continue;
        }
        const int right = whole * percent / 100;
        Verify(right * 100 == whole * percent, "percentage");
        // For 25 % of 80 = 20 the candidates are 60, the rest; 200, a zero too many; 28, ten
        // percent too much; 80 / 25 = 3, dividing by the percentage; and 10, half the answer.
        made += pool.AddNumber("Hoeveel is " + N(percent) + " % van " + N(whole) + "?", right,
                               {whole - right, right * 10, right + whole / 10, whole / percent, right / 2}, true, 1,
                               100000)
                    ? 1
                    : 0;
    }
    made = 0;
    // Prices in tens of euros that each thing really has.
    struct Priced {
        const char* item;
        int low; // in tens of euros
        int high;
    };
    const std::vector<Priced> items = {{"Een fiets", 15, 40}, {"Een jas", 4, 15}, {"Een spel", 2, 6}, {"Een tent", 6, 25}};
    for (int attempt = 0; made < 16 && attempt < 900; ++attempt) {
        const Priced& priced = dice.Pick(items);
        const int price = dice.Range(priced.low, priced.high) * 10;
        const int percent = dice.Pick(level == 6 ? std::vector<int>{15, 20, 25, 30, 40} : std::vector<int>{10, 20, 25, 50});
        // Refuses a discount that is not in whole euros, such as 15 % of 50, because price and
        // answer are shown without cents.
        if (price * percent % 100 != 0) {
            continue;
        }
        const int discount = price * percent / 100;
        const int pay = price - discount;
        Verify(pay + discount == price, "discount");
        // At € 80 with 25 % off the answer is 60. The candidates are 20, the discount itself; 55,
        // the percentage taken off as euros; 40, the discount taken off twice; and 100, the
        // discount added.
        const auto wrong = pool.PickWrong(pay, {discount, price - percent, pay - discount, price + discount}, 1, 100000);
        made += pool.Add(std::string(priced.item) + " kost € " + N(price) + ". Je krijgt " + N(percent) +
                             " % korting. Hoeveel euro betaal je nog?",
                         N(pay), {N(wrong[0]), N(wrong[1]), N(wrong[2])}, true)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<int, int>> asPercent =
        level == 6 ? std::vector<std::pair<int, int>>{{3, 5}, {4, 5}, {9, 20}, {1, 20}, {3, 25}, {7, 20}, {11, 50}, {9, 10}}
                   : std::vector<std::pair<int, int>>{{1, 2}, {1, 4}, {3, 4}, {1, 5}, {1, 10}, {2, 5}, {3, 20}, {7, 10}};
    for (const auto& [n, d] : asPercent) {
        const int right = 100 * n / d;
        // Holds because each denominator in the lists divides 100. The six candidates below leave
        // little room: for 9/10 two of them are 100, above the limit of 99, and n * d is the right
        // 90, so just 95, 10 and 9 remain.
        Verify(right * d == 100 * n, "fraction as percentage");
        // A part of a whole is under 100 %: a wrong answer above it would rule itself out.
        const auto wrong = pool.PickWrong(right, {n * 10 + d, d * 10, right + 5, 100 - right, n * d, n}, 1, 99);
        pool.Add("Hoeveel procent is " + NumberFormat::Fraction(n, d) + "?", N(right) + " %",
                 {N(wrong[0]) + " %", N(wrong[1]) + " %", N(wrong[2]) + " %"}, false);
    }
}

void UpperGradeMath::Ratios(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 14 && attempt < 900; ++attempt) {
        const int persons = dice.Pick(std::vector<int>{2, 4, 5});
        // The amount per person comes out at 50 to 150 g in steps of 25, and the guests are a
        // multiple of the persons, so no step needs a fraction.
        const int flour = persons * dice.Range(2, 6) * 25;
        const int guests = persons * dice.Range(2, 4);
        // Dividing first is exact because flour is a multiple of persons. 300 g for 4 persons is
        // 75 g each, so 12 guests need 900 g.
        const int right = flour / persons * guests;
        Verify(right * persons == flour * guests, "recipe");
        // With 300 g, 4 persons and 12 guests, 308 adds the difference in people instead of
        // scaling, 3600 skips the division, and 975 and 825 are one person off.
        made += pool.AddNumber("Voor " + N(persons) + " personen heb je " + N(flour) + " g bloem nodig. Hoeveel gram bloem heb je nodig voor " +
                                   N(guests) + " personen?",
                               right, {flour + guests - persons, flour * guests, right + flour / persons, right - flour / persons},
                               true, 1, 100000)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 14 && attempt < 900; ++attempt) {
        const int a = dice.Range(1, 4);
        // b is always above a, so the number of boys, offered as a wrong answer, never equals the
        // number of girls asked for.
        const int b = dice.Range(a + 1, 5);
        const int groups = dice.Range(2, 6);
        if (std::gcd(a, b) != 1) {
            continue; // a ratio is given in its simplest form
        }
        const int total = (a + b) * groups;
        const int right = b * groups;
        Verify(right * (a + b) == total * b, "ratio share");
        // With 2 : 3 and four groups there are 20 children and 12 girls. The candidates are 8, the
        // boys; 18, the total less 2; 20 / 3 = 6, one number of the ratio used as divisor; and 13.
        made += pool.AddNumber("In een groep is de verhouding jongens : meisjes = " + N(a) + " : " + N(b) + ". Er zijn " +
                                   N(total) + " kinderen. Hoeveel meisjes zijn er?",
                               right, {a * groups, total - a, total / b, right + 1}, true, 1, 1000)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<int, int>> maps = level == 6
                                                      ? std::vector<std::pair<int, int>>{{100000, 3}, {50000, 4}, {25000, 8}, {200000, 5}}
                                                      : std::vector<std::pair<int, int>>{{1000, 5}, {100, 7}, {10000, 3}, {1000, 12}};
    for (const auto& [scale, cm] : maps) {
        // Widened before multiplying, so a larger scale added to the list does not overflow an
        // int.
        const std::int64_t realCm = static_cast<std::int64_t>(scale) * cm;
        Verify(realCm % 100 == 0, "scale");
        const std::int64_t meters = realCm / 100;
        // Distances from 1000 m that are a multiple of 100 m are shown in kilometres with one
        // decimal, the rest in metres: 3000 becomes 30 tenths of a kilometre, while 1250 stays in
        // metres.
        auto show = [](std::int64_t m) {
            return m >= 1000 && m % 100 == 0 ? NumberFormat::Decimal(m / 100, 1) + " km" : N(m) + " m";
        };
        std::vector<std::string> wrong;
        // The zeros are what goes wrong with a scale.
        for (auto m : {meters * 10, meters / 10, meters * 100, meters * 1000, meters / 100}) {
            // A short distance loses its smaller candidates: 7 m divided by 10 or by 100 is 0. The
            // three multiples, 70, 700 and 7000, then fill the places, which is why there are five
            // candidates.
            if (m <= 0 || m * 100 % 10 != 0) {
                continue;
            }
            const std::string shown = show(m);
            // Compares the texts as shown, so no two answers look alike, and stops taking
            // candidates after three.
            if (shown != show(meters) && std::find(wrong.begin(), wrong.end(), shown) == wrong.end() &&
                wrong.size() < 3) {
                wrong.push_back(shown);
            }
        }
        pool.Add("Op een kaart met schaal 1 : " + N(scale) + " is een weg " + N(cm) + " cm lang. Hoe lang is die weg echt?",
                 show(meters), wrong, false);
    }
}

void UpperGradeMath::LargeNumbers(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    struct Written {
        std::int64_t value;
        const char* words;
        std::vector<std::string> wrong;
    };
    // The wrong answers are ready text while the right one is formatted by N, so both must group
    // digits in the same way or the odd one out gives the answer away. In these lists numbers of
    // four digits have no space.
    const std::vector<Written> written =
        level == 6
            ? std::vector<Written>{{12400000, "twaalf miljoen vierhonderdduizend", {"1 240 000", "124 000 000", "12 040 000"}},
                                   {3006000, "drie miljoen zesduizend", {"3 600 000", "3 060 000", "306 000"}},
                                   {250000000, "tweehonderdvijftig miljoen", {"25 000 000", "2 500 000 000", "250 000"}},
                                   {1000001, "één miljoen één", {"1 000 100", "100 001", "1 001 000"}},
                                   {7070000, "zeven miljoen zeventigduizend", {"7 700 000", "7 007 000", "70 070 000"}},
                                   {2000000000, "twee miljard", {"200 000 000", "2 000 000", "20 000 000 000"}}}
            : std::vector<Written>{{3200000, "drie miljoen tweehonderdduizend", {"320 000", "32 000 000", "3 020 000"}},
                                   {45000, "vijfenveertigduizend", {"4500", "450 000", "40 005"}},
                                   {1050000, "één miljoen vijftigduizend", {"1 500 000", "150 000", "1 005 000"}},
                                   {708000, "zevenhonderdachtduizend", {"78 000", "7 008 000", "700 800"}},
                                   {2000500, "twee miljoen vijfhonderd", {"2 500 000", "2 005 000", "200 500"}},
                                   {960000, "negenhonderdzestigduizend", {"96 000", "9 600 000", "906 000"}}};
    for (const auto& w : written) {
        pool.Add(std::string("Hoe schrijf je ") + w.words + " in cijfers?", N(w.value), w.wrong, false);
    }
    int made = 0;
    for (int attempt = 0; made < 20 && attempt < 900; ++attempt) {
        const std::int64_t n = dice.Range(10001, level == 6 ? 9999999 : 999999);
        const std::int64_t unit = made % 2 == 0 ? 1000 : level == 6 ? 100000 : 10000;
        // A number exactly halfway, such as 34 500 for thousands, is drawn again, so the answer
        // never depends on which way a half is rounded.
        if (n % unit == unit / 2) {
            continue;
        }
        // Adding half a unit before the integer division rounds to the nearest: 34 672 becomes 35
        // 172, then 35 000. Without the half, `down` gives the lower neighbour, 34 000.
        const std::int64_t rounded = (n + unit / 2) / unit * unit;
        const std::int64_t down = n / unit * unit;
        Verify(rounded % unit == 0 && (rounded - n) * 2 <= unit && (n - rounded) * 2 < unit, "rounding large numbers");
        const char* name = unit == 1000 ? "duizendtal" : unit == 10000 ? "tienduizendtal" : "honderdduizendtal";
        // The first candidate is the neighbour on the other side. For 34 672 it is 34 000, then
        // come 34 700, rounded to hundreds, and 45 000; rounded - unit is 34 000 again, so three
        // different ones remain.
        made += pool.AddNumber("Rond " + N(n) + " af op een " + name + ".", rounded,
                               {rounded == down ? down + unit : down, (n + 50) / 100 * 100, rounded + unit * 10,
                                rounded - unit},
                               false, 0, 100000000)
                    ? 1
                    : 0;
    }
    using Fact = std::pair<const char*, std::int64_t>;
    const std::vector<Fact> facts = level == 6 ? std::vector<Fact>{{"Hoeveel miljoenen zijn er in een miljard?", 1000},
                                                                   {"Hoeveel duizendtallen zijn er in 100 000?", 100},
                                                                   {"Hoeveel nullen telt een miljard?", 9},
                                                                   {"Hoeveel nullen telt honderd miljoen?", 8}}
                                               : std::vector<Fact>{{"Hoeveel duizendtallen zijn er in een miljoen?", 1000},
                                                                   {"Hoeveel honderdtallen zijn er in 10 000?", 100},
                                                                   {"Hoeveel nullen telt een miljoen?", 6},
                                                                   {"Hoeveel nullen telt tienduizend?", 4}};
    for (const auto& [text, value] : facts) {
        // For a small answer such as 6 the division by ten gives 0, so 8 is used instead, next to
        // 60, 7 and 5.
        pool.AddNumber(text, value, {value * 10, value / 10 > 0 ? value / 10 : value + 2, value + 1, value - 1}, true, 1,
                       100000000);
    }
}

void UpperGradeMath::AreaAndPerimeter(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 1200; ++attempt) {
        const int length = dice.Range(3, level == 6 ? 25 : 12);
        // The width stays below the length, so a shape called a rectangle is never a square.
        const int width = dice.Range(2, length - 1);
        const bool area = made % 2 == 0;
        // Squares come at every fourth question, always where the perimeter is asked, since area
        // questions have an even `made`. Areas are thus asked only of rectangles.
        const bool square = made % 4 == 1;
        const int l = length;
        const int w = square ? length : width;
        const int right = area ? l * w : 2 * (l + w);
        // Undoes the calculation: the area divided by the width, or half the perimeter less the
        // width, must give the length back.
        Verify(area ? right / w == l : right / 2 - w == l, "rectangle");
        const int other = area ? 2 * (l + w) : l * w;
        const std::string unit = area ? " cm²" : " cm";
        const std::string shape = square ? "Een vierkant heeft zijden van " + N(l) + " cm."
                                         : "Een rechthoek is " + N(l) + " cm lang en " + N(w) + " cm breed.";
        const std::string ask = area ? " Hoeveel cm² is de oppervlakte?" : " Hoeveel cm is de omtrek?";
        // For a rectangle of 6 by 4 the area is 24, against 20, the perimeter; 10, the two sides
        // added once; 26; and 30, a row too many. For a square l * 4 is the right perimeter, which
        // leaves the first three.
        made += pool.AddNumber(shape + ask, right, {other, l + w, right + 2, area ? right + l : l * 4}, true, 1, 100000)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<int, int>> sides = level == 6 ? std::vector<std::pair<int, int>>{{28, 4}, {44, 4}, {60, 4}, {52, 4}}
                                                              : std::vector<std::pair<int, int>>{{24, 4}, {36, 4}, {20, 4}, {48, 4}};
    // For a perimeter of 24 the side is 6. The candidates are 12, only halved; 36, the area; 8;
    // and 20, where 4 is subtracted instead of divided by.
    for (const auto& [perimeter, count] : sides) {
        const int side = perimeter / count;
        Verify(side * count == perimeter, "side of a square");
        pool.AddNumber("De omtrek van een vierkant is " + N(perimeter) + " cm. Hoeveel cm is één zijde?", side,
                       {perimeter / 2, side * side, side + 2, perimeter - 4}, true, 1, 1000);
    }
    using Unit = std::pair<const char*, int>;
    // An area unit changes by the square of the length unit: 1 m is 100 cm, so 1 m² is 100 × 100 =
    // 10000 cm².
    const std::vector<Unit> units = level == 6 ? std::vector<Unit>{{"Hoeveel cm² is 1 m²?", 10000},
                                                                   {"Hoeveel mm² is 1 cm²?", 100},
                                                                   {"Hoeveel are is 1 hectare?", 100},
                                                                   {"Hoeveel dm² is 1 are?", 10000}}
                                               : std::vector<Unit>{{"Hoeveel cm² is 1 dm²?", 100},
                                                                   {"Hoeveel dm² is 1 m²?", 100},
                                                                   {"Hoeveel m² is 1 are?", 100},
                                                                   {"Hoeveel m² is 1 hectare?", 10000}};
    for (const auto& [text, value] : units) {
        pool.AddNumber(text, value, {value / 10, value * 10, value == 100 ? 1000 : 1000000}, false, 1, 10000000);
    }
}

void UpperGradeMath::OrderOfOperations(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 24 && attempt < 900; ++attempt) {
        const int a = dice.Range(2, 20);
        const int b = dice.Range(2, 9);
        const int c = dice.Range(2, 9);
        const bool brackets = level == 6 && made % 2 == 1;
        // The other reading becomes the first wrong answer. For 5 + 3 × 4 the right answer is 17
        // and working from left to right gives 32; for (5 + 3) × 4 it is the other way round.
        const int right = brackets ? (a + b) * c : a + b * c;
        const int leftToRight = brackets ? a + b * c : (a + b) * c;
        // The two readings differ by a * (c - 1). Both a and c start at 2, so the difference is at
        // least 2; letting c be 1 would make this fail.
        Verify(right != leftToRight, "order of operations matters");
        const std::string text = brackets ? "Hoeveel is (" + N(a) + " + " + N(b) + ") × " + N(c) + "?"
                                          : "Hoeveel is " + N(a) + " + " + N(b) + " × " + N(c) + "?";
        made += pool.AddNumber(text, right, {leftToRight, right + c, right - b, a * b + c}, true, 1, 100000) ? 1 : 0;
    }
}

void UpperGradeMath::Everyday(PoolBuilder& pool, int level) {
    Dice& dice = pool.dice();
    // Unit price: "3 kg appels kost € 7,50. Hoeveel kost 1 kg?", each at a price per unit it really has.
    struct Good {
        const char* what;
        const char* unit;
        int low; // cents per unit
        int high;
    };
    const std::vector<Good> goods = {{"kg appels", "kg", 150, 400},     {"liter melk", "liter", 80, 150},
                                     {"kg kaas", "kg", 800, 1800},      {"m stof", "m", 300, 1500},
                                     {"kg aardappelen", "kg", 80, 250}};
    int made = 0;
    for (int attempt = 0; made < 16 && attempt < 900; ++attempt) {
        const Good& good = dice.Pick(goods);
        const char* what = good.what;
        const char* unit = good.unit;
        const int count = dice.Range(2, level == 6 ? 9 : 5);
        // Draws in steps of 5 cents, so 150 to 400 becomes 30 to 80 times 5. The bounds in the
        // list should be multiples of 5, as the division would cut off the rest.
        const int each = dice.Range(good.low / 5, good.high / 5) * 5;
        const int total = count * each;
        Verify(total / count == each && total % count == 0, "unit price");
        // For 3 kg at € 7,50 the price is € 2,50, against € 5,00, € 3,00, € 2,45 and € 0,75. With
        // a count of 2, total - each is the right price itself, so all three others are needed.
        const auto wrong = pool.PickWrong(each, {total - each, each + 50, each - 5, total / 10}, 5, 100000);
        made += pool.Add(N(count) + " " + what + " kost " + NumberFormat::Euro(total) + ". Hoeveel kost 1 " + unit + "?",
                         NumberFormat::Euro(each),
                         {NumberFormat::Euro(wrong[0]), NumberFormat::Euro(wrong[1]), NumberFormat::Euro(wrong[2])},
                         false)
                    ? 1
                    : 0;
    }
    // Speed, distance and time in whole hours.
    // Speeds each of them really goes.
    const std::vector<std::pair<const char*, std::vector<int>>> movers = {
        {"Een fietser", {12, 15, 18, 20}}, {"Een wandelaar", {4, 5, 6}},     {"Een auto", {60, 80, 90, 100, 120}},
        {"Een trein", {100, 120, 150}},    {"Een bromfiets", {25, 30, 45}}};
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 900; ++attempt) {
        const auto& [who, speeds] = dice.Pick(movers);
        // Level 5 always takes the first speed of a list, so the order inside each list matters:
        // put the easiest one in front.
        const int speed = level == 6 ? dice.Pick(speeds) : speeds.front();
        const int hours = dice.Range(2, level == 6 ? 6 : 4);
        const int distance = speed * hours;
        Verify(distance / hours == speed, "speed");
        // Level 6 alternates between asking the distance and asking the time; level 5 asks only
        // the distance.
        const bool askTime = level == 6 && made % 2 == 1;
        const std::string text =
            askTime ? std::string(who) + " legt " + N(speed) + " km per uur af. Hoeveel uur doet hij over " +
                          N(distance) + " km?"
                    : std::string(who) + " legt " + N(speed) + " km per uur af. Hoeveel km is dat in " + N(hours) +
                          " uur?";
        const int right = askTime ? hours : distance;
        // Both branches name the vector type because a bare brace list cannot be an operand of ?:.
        // For 60 km per hour during 3 hours the distance is 180, against 63 from adding, 240 and
        // 120 for an hour too many or too few, and 1800. For the time, 3, they are 4, 2, 18 and 6.
        made += pool.AddNumber(text, right,
                               askTime ? std::vector<std::int64_t>{hours + 1, hours - 1, distance / 10, hours * 2}
                                       : std::vector<std::int64_t>{speed + hours, distance + speed, distance - speed,
                                                                   distance * 10},
                               true, 1, 100000)
                    ? 1
                    : 0;
    }
    // The mean of a few scores.
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 900; ++attempt) {
        const int count = level == 6 ? dice.Range(4, 5) : 3;
        std::vector<int> values;
        int sum = 0;
        for (int i = 0; i < count; ++i) {
            values.push_back(dice.Range(2, level == 6 ? 40 : 20));
            sum += values.back();
        }
        // Only a whole mean is asked. A sum that does not divide leads to a new set of scores, so
        // many attempts are lost here and the cap is far above the target.
        if (sum % count != 0) {
            continue;
        }
        const int mean = sum / count;
        std::string list;
        for (int i = 0; i < count; ++i) {
            // Puts a comma between the scores and "en" before the last, as in "4, 9 en 11".
            list += N(values[static_cast<std::size_t>(i)]) + (i + 2 < count ? ", " : i + 1 < count ? " en " : "");
        }
        Verify(mean * count == sum, "mean");
        // For 4, 9 and 11 the mean is 8. The candidates are 24, the sum left undivided; 9 and 7;
        // 24 / 4 = 6, divided by one too many; and 11, the highest score.
        made += pool.AddNumber("Wat is het gemiddelde van " + list + "?", mean,
                               {sum, mean + 1, mean - 1, sum / (count + 1), *std::max_element(values.begin(), values.end())},
                               true, 1, 100000)
                    ? 1
                    : 0;
    }
    // How long from one time to another, in minutes.
    made = 0;
    for (int attempt = 0; made < 14 && attempt < 900; ++attempt) {
        // Counts in steps of five minutes, twelve to the hour, so the start lies between 8:00 and
        // 19:00. The longest show takes 200 minutes and ends at 22:20 at the latest, so no time
        // passes midnight.
        const int start = dice.Range(8 * 12, 19 * 12) * 5;
        const int length = dice.Range(level == 6 ? 14 : 7, level == 6 ? 40 : 24) * 5;
        const int end = start + length;
        // At level 6 the minutes must run over a full hour. 9:40 plus 85 minutes passes, as 40 +
        // 25 is 65; 9:10 plus 75 does not, as 10 + 15 is only 25, and is drawn again.
        if (start % 60 + length % 60 < 60 && level == 6) {
            continue;
        }
        Verify(end - start == length, "duration");
        // Subtracting clock times as plain numbers counts 100 minutes in an hour, 40 too many:
        // from 9:50 to 10:25 that gives 1025 - 950 = 75 instead of 35. Taking 40 off would go
        // below zero for 35, so 95 is used there; it equals the next candidate, which still leaves
        // 75, 95 and 45.
        made += pool.AddNumber("Een voorstelling begint om " + NumberFormat::Digital(start / 60, start % 60) +
                                   " en eindigt om " + NumberFormat::Digital(end / 60, end % 60) +
                                   ". Hoeveel minuten duurt ze?",
                               length, {length + 40, length - 40 > 0 ? length - 40 : length + 60, length + 60, length + 10},
                               true, 1, 10000)
                    ? 1
                    : 0;
    }
}

} // namespace content
