/*
 * Fills the pool with arithmetic for parents, partly from random draws and partly from fixed
 * lists. The random loops draw operands, skip those that do not come out even, check the answer
 * with Verify and hand it to the pool together with plausible mistakes. The pool answers false
 * when it refuses a question, and the loops then draw again. All helpers share one pool and one
 * dice stream, so a changed draw in one helper shifts the questions of those that run after it. No
 * question here is offered for typing.
 */
#include "tools/content/OuderMath.h"

#include <string>
#include <vector>

#include "tools/content/ArithmeticErrors.h"
#include "tools/content/NumberFormat.h"

namespace content {

namespace {

std::string N(std::int64_t value) { return NumberFormat::Int(value); }

void Products(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    // Only accepted questions count towards made. The cap on attempts ends the loop when draws
    // keep repeating, so fewer than 60 questions is possible and not an error.
    for (int attempt = 0; made < 60 && attempt < 2000; ++attempt) {
        const int a = dice.Range(12, 49);
        const int b = dice.Range(11, 29);
        const int product = a * b;
        Verify(product / b == a && product % b == 0, "two-digit product");
        // Two of the mistakes are one group too many or too few: product + a is a × (b + 1), and
        // product - b is (a - 1) × b. For 12 × 11 = 132 these are 144 and 121. The last two
        // arguments are the range a wrong answer must lie in.
        made += pool.AddNumber("Uit het hoofd: hoeveel is " + N(a) + " × " + N(b) + "?", product,
                               {product + 10, product - 10, product + a, product - b,
                                ArithmeticErrors::SwapDigits(product), product + 100},
                               false, 1, 100000)
                    ? 1
                    : 0;
    }
    for (int n = 13; n <= 99; n += 2) {
        const int square = n * n;
        pool.AddNumber("Hoeveel is " + N(n) + " × " + N(n) + "?", square, {square + 25, square - 25, square + 100, n * 20},
                       false, 1, 100000);
    }
    // Asks the roots of 121 up to 1024. Working from n to its square guarantees a whole answer.
    for (int n = 11; n <= 32; ++n) {
        const int square = n * n;
        pool.AddNumber("Wat is de vierkantswortel van " + N(square) + "?", n, {n + 1, n - 1, square / 2, n + 2}, false,
                       1, 100000);
    }
    // Each pair has a shortcut: 25 × 48 is 100 × 12 = 1200, and 99 × 37 is 3700 - 37 = 3663. The
    // first two mistakes are one b too many or too few.
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{25, 48}, {125, 16}, {50, 86}, {99, 37}, {101, 43}}) {
        pool.AddNumber("Snel rekenen: hoeveel is " + N(a) + " × " + N(b) + "?", a * b,
                       {a * b + b, a * b - b, a * b + 100, a * b / 10}, false, 1, 1000000);
    }
}

void PercentagesAndMoney(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 36 && attempt < 2000; ++attempt) {
        const int percent = dice.Pick(std::vector<int>{15, 12, 35, 45, 6, 21, 18, 65});
        const int whole = dice.Range(3, 60) * 20;
        // Keeps only whole answers: 15 % of 60 is 9, but 12 % of 60 is 7,2 and is skipped. A
        // skipped draw still uses up an attempt.
        if (whole * percent % 100 != 0) {
            continue;
        }
        const int right = whole * percent / 100;
        Verify(right * 100 == whole * percent, "percentage");
        // whole / 20 is five per cent of the whole, and exact because whole is a multiple of 20.
        // For 15 % of 60 the mistakes are 12 and 6 (20 % and 10 %), 51 (what is left over) and 90
        // (ten times too much).
        made += pool.AddNumber("Hoeveel is " + N(percent) + " % van " + N(whole) + "?", right,
                               {right + whole / 20, right - whole / 20, whole - right, right * 10}, false, 1,
                               1000000)
                    ? 1
                    : 0;
    }
    // The counter is reused, so it must go back to zero before each new loop.
    made = 0;
    for (int attempt = 0; made < 24 && attempt < 1500; ++attempt) {
        const int bill = dice.Range(24, 180) * 100;
        const int people = dice.Pick(std::vector<int>{3, 4, 5, 6, 8});
        // The bill is in cents, and the share must be a multiple of ten cents: € 26 for four gives
        // € 6,50, while € 25 for four would give € 6,25 and is skipped.
        if (bill % (people * 10) != 0) {
            continue;
        }
        const int share = bill / people;
        Verify(share * people == bill, "shared bill");
        // The pool takes the first three distinct mistakes in the order given, so the last is a
        // reserve. It is needed for € 36 shared by eight: the share is € 4,50, and both share - 50
        // and the division by nine give € 4, so € 4,60 steps in.
        made += pool.AddFirstDistinct("Een rekening van " + NumberFormat::Euro(bill) + " wordt eerlijk gedeeld door " +
                                          N(people) + " mensen. Hoeveel betaalt elk?",
                                      NumberFormat::Euro(share),
                                      {NumberFormat::Euro(share + 100), NumberFormat::Euro(share - 50),
                                       NumberFormat::Euro(bill / (people + 1)), NumberFormat::Euro(share + 10)},
                                      false)
                    ? 1
                    : 0;
    }
    for (const auto& [price, percent] : std::vector<std::pair<int, int>>{{80, 25}, {120, 15}, {60, 35}, {250, 12}}) {
        const int newPrice = price + price * percent / 100;
        Verify((newPrice - price) * 100 == price * percent, "price increase");
        // For € 80 plus 25 % the answer is € 100. The mistakes are € 105 (the percentage added as
        // euros), € 60 (a decrease) and € 110. The reserve, price * percent in cents, is the
        // increase alone: € 20.
        pool.AddFirstDistinct("Een prijs van " + NumberFormat::Euro(price * 100) + " stijgt met " + N(percent) +
                                  " %. Wat is de nieuwe prijs?",
                              NumberFormat::Euro(newPrice * 100),
                              {NumberFormat::Euro((price + percent) * 100), NumberFormat::Euro((price - price * percent / 100) * 100),
                               NumberFormat::Euro((newPrice + 10) * 100), NumberFormat::Euro(price * percent)},
                              false);
    }
}

void Puzzles(PoolBuilder& pool) {
    struct Puzzle {
        const char* text;
        std::int64_t right;
        std::vector<std::int64_t> wrong;
    };
    const std::vector<Puzzle> puzzles = {
        {"Hoeveel seconden telt een uur?", 3600, {360, 6000, 60}},
        {"Hoeveel seconden telt een dag?", 86400, {8640, 3600, 144000}},
        {"Hoeveel minuten telt een week?", 10080, {1440, 8400, 100800}},
        {"Hoeveel is 2 tot de tiende macht?", 1024, {1000, 20, 2048}},
        {"Hoeveel is 1 + 2 + 3 + … + 10?", 55, {50, 45, 100}},
        {"Hoeveel is 1 + 2 + 3 + … + 100?", 5050, {5000, 10100, 4950}},
        {"Hoeveel is 999 + 999 + 999?", 2997, {2999, 3000, 2897}},
        {"Hoeveel is 7 × 8 × 125?", 7000, {5600, 700, 8750}},
        {"Hoeveel is 1000 − 1?", 999, {990, 9999, 900}},
        {"Een baksteen weegt 1 kg plus een halve baksteen. Hoeveel kg weegt de baksteen?", 2, {1, 3, 4}},
        {"Een schrift en een pen kosten samen 110 cent. Het schrift kost 100 cent meer dan de pen. Hoeveel cent kost de pen?",
         5, {10, 100, 55}},
        {"Hoeveel dagen telt een schrikkeljaar?", 366, {365, 364, 360}},
        {"Hoeveel is 12 × 12 − 11 × 11?", 23, {1, 22, 121}},
        {"Hoeveel is 25 × 25 − 24 × 24?", 49, {1, 50, 48}}};
    for (const auto& p : puzzles) {
        // Stops before the next line indexes three wrong answers.
        Verify(p.wrong.size() == 3, "puzzle answers");
        pool.Add(p.text, N(p.right), {N(p.wrong[0]), N(p.wrong[1]), N(p.wrong[2])}, false);
    }
    // Checks that the fixed answers above are right, where arithmetic can tell.
    Verify(60 * 60 == 3600 && 24 * 3600 == 86400 && 7 * 24 * 60 == 10080 && (1 << 10) == 1024, "puzzle facts");
    Verify(10 * 11 / 2 == 55 && 100 * 101 / 2 == 5050 && 3 * 999 == 2997 && 7 * 8 * 125 == 7000, "puzzle sums");
    // The difference of neighbouring squares is the sum of their roots: 12 + 11 = 23 and 25 + 24 =
    // 49. A pen of 5 and a notebook of 105 satisfy both the total of 110 and the difference of
    // 100. These checks use their own literals and do not read the table, so an edited puzzle
    // needs its check edited too.
    Verify(12 * 12 - 11 * 11 == 23 && 25 * 25 - 24 * 24 == 49 && 105 + 5 == 110 && 105 - 5 == 100, "puzzle tricks");
}

void Decimals(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 36 && attempt < 1500; ++attempt) {
        const std::int64_t a = dice.Range(11, 99);   // tenths
        const std::int64_t b = dice.Range(2, 9);     // tenths
        // Multiplying tenths as integers keeps the product exact: 2,5 × 0,4 is 25 × 4 = 100
        // hundredths, shown as "1".
        const std::int64_t right = a * b;            // hundredths
        Verify(right / b == a, "decimal product");
        // The first two mistakes have the right digits with the comma one place off: for 1 they
        // are 10 and 0,1.
        made += pool.AddFirstDistinct("Hoeveel is " + NumberFormat::Decimal(a, 1) + " × " + NumberFormat::Decimal(b, 1) +
                                          "?",
                                      NumberFormat::Decimal(right, 2),
                                      {NumberFormat::Decimal(right, 1), NumberFormat::Decimal(right, 3),
                                       NumberFormat::Decimal(right + 10, 2), NumberFormat::Decimal(right - 1, 2)},
                                      false)
                    ? 1
                    : 0;
    }
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{6, 4}, {9, 3}, {12, 5}, {36, 8}}) {
        // a : 0,b  ==  a × 10 / b
        if (a * 10 % b != 0) {
            continue;
        }
        // Dividing by b tenths is multiplying by ten and dividing by b: 12 : 0,5 becomes 120 / 5 =
        // 24.
        const int right = a * 10 / b;
        // For 12 : 0,5 the mistakes are 0,24 and 240 (comma misplaced) and 6 (multiplied instead
        // of divided). The fallback to 1 keeps a small product from being shown as 0.
        pool.AddFirstDistinct("Hoeveel is " + N(a) + " : " + NumberFormat::Decimal(b, 1) + "?", N(right),
                              {NumberFormat::Decimal(a * 10 / b, 2), N(right * 10), N(a * b / 10 > 0 ? a * b / 10 : 1),
                               NumberFormat::Decimal(a * b, 1)},
                              false);
    }
}


// Mental arithmetic a parent does at the till and at the desk.
void Mental(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 1500; ++attempt) {
        const int n = dice.Range(101, 999);
        const int whole = dice.Pick(std::vector<int>{1000, 2000, 5000});
        const int right = whole - n;
        Verify(right + n == whole, "complement");
        // n stays below the smallest whole, so the answer is at least 1. Mistakes below 1 are
        // dropped by the range: 1000 − 995 is 5, and 5 - 10 is not used.
        made += pool.AddNumber("Uit het hoofd: hoeveel is " + N(whole) + " − " + N(n) + "?", right,
                               {right + 10, right - 10, ArithmeticErrors::SubtractSmallFromBig(whole, n), right + 100},
                               false, 1, 100000)
                    ? 1
                    : 0;
    }
    for (int base : {2, 3, 5}) {
        // The highest power differs per base to keep answers below 5000: 4096 for 2, 2187 for 3
        // and 3125 for 5.
        for (int power = 3; power <= (base == 2 ? 12 : base == 3 ? 7 : 5); ++power) {
            std::int64_t value = 1;
            for (int i = 0; i < power; ++i) {
                value *= base;
            }
            // The mistakes are one power too low, one too high, base times power, and base added.
            // For 2 to the power 4, both value / base and base * power give 8; the pool uses it
            // once and still has three.
            pool.AddNumber("Hoeveel is " + N(base) + " tot de macht " + N(power) + "?", value,
                           {value / base, value * base, static_cast<std::int64_t>(base) * power, value + base}, false, 1,
                           100000000);
        }
    }
    made = 0;
    for (int attempt = 0; made < 24 && attempt < 1500; ++attempt) {
        const int percent = dice.Pick(std::vector<int>{10, 15, 20, 25, 30, 40});
        const int price = dice.Range(4, 60) * 20;
        // Prices are multiples of 20 and the listed percentages multiples of 5, so the product is
        // divisible by 100. The test matters once either list changes.
        if (price * percent % 100 != 0) {
            continue;
        }
        const int sale = price - price * percent / 100;
        Verify((price - sale) * 100 == price * percent, "sale price");
        // The reserve is needed at a price of € 100, where subtracting the percentage as euros
        // gives the right answer: with 25 % off, € 75 is dropped and € 25, € 125 and € 65 remain.
        made += pool.AddFirstDistinct("Solden: " + N(percent) + " % korting op " + NumberFormat::Euro(price * 100) +
                                          ". Wat betaal je?",
                                      NumberFormat::Euro(sale * 100),
                                      {NumberFormat::Euro((price - percent) * 100),
                                       NumberFormat::Euro(price * percent),
                                       NumberFormat::Euro((price + price * percent / 100) * 100),
                                       NumberFormat::Euro((sale - 10) * 100)},
                                      false)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 900; ++attempt) {
        const int litres = dice.Range(30, 60);
        const int cents = dice.Range(150, 210);
        const int total = litres * cents;
        Verify(total / litres == cents, "fuel bill");
        // total + litres is the bill at one cent more per litre: 40 litres at € 1,75 cost € 70,
        // and that mistake reads € 70,40.
        made += pool.AddFirstDistinct("Je tankt " + N(litres) + " liter aan " + NumberFormat::Euro(cents) +
                                          " per liter. Hoeveel betaal je?",
                                      NumberFormat::Euro(total),
                                      {NumberFormat::Euro(total + 100), NumberFormat::Euro(total - 100),
                                       NumberFormat::Euro(total + litres), NumberFormat::Euro(total * 10)},
                                      false)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 900; ++attempt) {
        const int km = dice.Range(6, 40) * 10;
        const int speed = dice.Pick(std::vector<int>{60, 80, 100, 120});
        const int minutes = km * 60 / speed;
        // Keeps whole minutes only: 60 km at 80 km/u takes 45, but 70 km would take 52,5.
        if (km * 60 % speed != 0) {
            continue;
        }
        Verify(minutes * speed == km * 60, "travel time");
        // km / speed * 60 loses the part hour: 150 km at 100 km/u gives 60 instead of 90. At 60
        // km/u over 120 km, two candidates equal the right answer, so the pool keeps 150 and 105
        // and adds 121 itself.
        made += pool.AddNumber("Hoeveel minuten rij je over " + N(km) + " km aan gemiddeld " + N(speed) + " km/u?",
                               minutes, {km / speed * 60, minutes + 30, minutes - 15 > 0 ? minutes - 15 : minutes + 15,
                                         km * speed / 60},
                               false, 1, 100000)
                    ? 1
                    : 0;
    }
}

} // namespace

void OuderMath::Generate(PoolBuilder& pool) {
    // A new group added after the last call leaves the draws of the existing ones as they were.
    Products(pool);
    PercentagesAndMoney(pool);
    Puzzles(pool);
    Decimals(pool);
    Mental(pool);
}

} // namespace content
