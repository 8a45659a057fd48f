/*
 * Fills a question pool with fourth-grade arithmetic, one function per topic, which Generate runs
 * one after another on the same PoolBuilder. A typical loop draws numbers from the pool's dice,
 * skips draws that miss the step to practise, confirms the answer with Verify by an inverse
 * calculation, and hands the pool the question, the answer and a list of believable slips. These
 * loops count only the questions the pool accepts and also cap the attempts, so a topic can end
 * below its quota but cannot run forever. The remaining questions come from short fixed tables.
 */
#include "tools/content/VierdeMath.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "tools/content/ArithmeticErrors.h"
#include "tools/content/NumberFormat.h"

namespace content {

namespace {

std::string N(std::int64_t value) { return NumberFormat::Int(value); }

// Four loops of the same shape, one for each operation. The made % 2 flag given to AddNumber
// alternates over the accepted questions; made stands still after a refusal, so the next attempt
// keeps the same flag.
void WrittenArithmetic(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 36 && attempt < 1500; ++attempt) {
        const int a = dice.Range(1200, 6999);
        // The upper bound depends on a, so that the sum has at most four digits: with a = 6999, b
        // goes no higher than 3000.
        const int b = dice.Range(300, 9999 - a);
        const int sum = a + b;
        // When the slip of forgetting the carry still gives the true sum, the question does not
        // practise carrying and its first wrong answer would be right.
        if (sum >= 10000 || ArithmeticErrors::AddWithoutCarry(a, b) == sum) {
            continue;
        }
        Verify(sum - b == a, "written addition");
        made += pool.AddNumber("Cijfer: " + N(a) + " + " + N(b) + " = ?", sum,
                               {ArithmeticErrors::AddWithoutCarry(a, b), sum + 100, sum - 10, sum + 1000,
                                sum + 10},
                               made % 2 == 0, 0, 20000)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 36 && attempt < 1500; ++attempt) {
        const int a = dice.Range(2000, 9999);
        // Stopping at a - 200 keeps the difference positive and at least 200. As a starts at 2000,
        // the range for b is never empty.
        const int b = dice.Range(300, a - 200);
        const int difference = a - b;
        // The same filter for borrowing: a subtraction that the digit-by-digit slip gets right is
        // of no use here.
        if (ArithmeticErrors::SubtractSmallFromBig(a, b) == difference) {
            continue;
        }
        Verify(difference + b == a, "written subtraction");
        made += pool.AddNumber("Cijfer: " + N(a) + " − " + N(b) + " = ?", difference,
                               {ArithmeticErrors::SubtractSmallFromBig(a, b), difference + 100, difference - 10,
                                difference + 1000, difference + 10},
                               made % 2 == 1, 0, 20000)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 30 && attempt < 1500; ++attempt) {
        const int a = dice.Range(23, 899);
        const int digit = dice.Range(3, 9);
        // At most 899 × 9 = 8091, so the product fits in four digits.
        const int product = a * digit;
        if (product >= 10000 || ArithmeticErrors::MultiplyWithoutCarry(a, digit) == product) {
            continue;
        }
        Verify(product / digit == a && product % digit == 0, "written multiplication");
        made += pool.AddNumber("Cijfer: " + N(a) + " × " + N(digit) + " = ?", product,
                               {ArithmeticErrors::MultiplyWithoutCarry(a, digit), product + a, product - a,
                                product + 10},
                               made % 2 == 0, 0, 20000)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 24 && attempt < 1500; ++attempt) {
        const int divisor = dice.Range(2, 9);
        // The quotient is drawn first and the dividend built from it, so the division leaves no
        // remainder. The upper bound shrinks as the divisor grows: divisor 2 allows quotients up
        // to 599, divisor 9 up to 211, which makes 1899 the largest dividend.
        const int quotient = dice.Range(102, 999 / divisor + 100);
        const int whole = quotient * divisor;
        if (whole >= 10000) {
            continue;
        }
        Verify(whole / divisor == quotient && whole % divisor == 0, "written division");
        // A forgotten zero in the quotient (624 : 6 = 14) is the classic slip.
        std::string digits = std::to_string(quotient);
        // Drops each zero, so 104 becomes "14". A quotient without a zero, such as 123, stays as
        // it is and noZero then equals the right answer, which is why the list below holds further
        // candidates.
        digits.erase(std::remove(digits.begin(), digits.end(), '0'), digits.end());
        // std::stoll throws on an empty string, hence the test. A quotient from 102 up always
        // keeps at least its first digit.
        const std::int64_t noZero = digits.empty() ? quotient + 1 : std::stoll(digits);
        made += pool.AddNumber("Cijfer: " + N(whole) + " : " + N(divisor) + " = ?", quotient,
                               {noZero, quotient + 10, quotient - 1, ArithmeticErrors::SwapDigits(quotient),
                                quotient + 1},
                               made % 2 == 1, 1, 10000)
                    ? 1
                    : 0;
    }
}

// Three kinds of question: rounding, the number that comes next, and building a number from its
// digits.
void NumbersTo10000(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 16 && attempt < 600; ++attempt) {
        const int n = dice.Range(1001, 9899);
        // Rounding to hundreds and to thousands takes turns by accepted questions, so a full run
        // of 16 has eight of each.
        const bool hundreds = made % 2 == 0;
        const int unit = hundreds ? 100 : 1000;
        // Exactly halfway, as 2350 is for hundreds, both neighbours are equally near. Skipping it
        // keeps the answer free of any rounding convention.
        if (n % unit == unit / 2) {
            continue;
        }
        // Adding half a unit before the integer division rounds to the nearest multiple. For 2367
        // and hundreds: 2417 / 100 * 100 = 2400, while down is 2300. The first wrong answer is the
        // neighbour on the other side, here 2300; the others are the nearest ten 2370, the nearest
        // thousand 2000, and 2500.
        const int rounded = (n + unit / 2) / unit * unit;
        const int down = n / unit * unit;
        Verify(rounded % unit == 0 && std::abs(rounded - n) <= unit / 2, "rounding");
        made += pool.AddNumber("Rond " + N(n) + " af op een " + (hundreds ? "honderdtal" : "duizendtal") + ".",
                               rounded,
                               {rounded == down ? down + unit : down, (n + 5) / 10 * 10,
                                hundreds ? (n + 500) / 1000 * 1000 : (n + 50) / 100 * 100, rounded + unit},
                               true, 0, 20000)
                    ? 1
                    : 0;
    }
    // Four of these roll over at least one digit, as 4099 does to 4100; 8990 only changes its last
    // digit. The result of AddNumber is not counted, so a refused question is not replaced.
    for (int n : {999, 4099, 6999, 8990, 2909}) {
        pool.AddNumber("Welk getal komt net na " + N(n) + "?", n + 1, {n + 10, n + 100, n - 1, n + 1000}, true, 0,
                       20000);
    }
    made = 0;
    for (int attempt = 0; made < 12 && attempt < 600; ++attempt) {
        // Neither d nor e may be zero: d leads the number and e leads its mirror image among the
        // wrong answers, so both have four digits.
        const int d = dice.Range(1, 9);
        const int h = dice.Range(0, 9);
        const int t = dice.Range(0, 9);
        const int e = dice.Range(1, 9);
        // With 3 D, 0 H, 7 T and 5 E this is 3075. The wrong answers are then 5703 (read
        // backwards), 3705 (hundreds and tens swapped), 307 (units lost) and 4075.
        const int n = d * 1000 + h * 100 + t * 10 + e;
        made += pool.AddNumber("Welk getal is " + N(d) + " D, " + N(h) + " H, " + N(t) + " T en " + N(e) + " E?", n,
                               {e * 1000 + t * 100 + h * 10 + d, d * 1000 + t * 100 + h * 10 + e, d * 100 + h * 10 + t,
                                n + 1000},
                               true, 0, 20000)
                    ? 1
                    : 0;
    }
}

void Fractions(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 24 && attempt < 900; ++attempt) {
        const int denominator = dice.Pick(std::vector<int>{2, 3, 4, 5, 10});
        const int numerator = dice.Range(1, denominator - 1);
        const int part = dice.Range(2, 10);
        // Building the whole from the part makes the answer an integer. For 3/5 with part 4 the
        // whole is 20 and the answer 12. The wrong answers are 4 (one fifth only), 20 / 3 = 6, 16,
        // 8 (what is left) and 13.
        const int whole = denominator * part;
        const int right = numerator * part;
        Verify(right * denominator == numerator * whole, "part of a quantity");
        made += pool.AddNumber("Wat is " + NumberFormat::Fraction(numerator, denominator) + " van " + N(whole) + "?",
                               right, {part, whole / numerator, right + part, whole - right, right + 1}, true, 0,
                               1000)
                    ? 1
                    : 0;
    }
    const std::vector<std::vector<int>> sets = {{2, 3, 4, 5}, {3, 6, 4, 8}, {10, 5, 2, 4}, {8, 4, 3, 6}};
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const auto& d = sets[i];
        const bool biggest = i % 2 == 0;
        // With 1 on top, the largest fraction has the smallest denominator and the other way
        // round. The sets take turns: {2, 3, 4, 5} asks for the biggest, 1/2, and {3, 6, 4, 8} for
        // the smallest, 1/8. The four denominators in a set must differ, or fewer than three wrong
        // answers remain.
        const int rightDenominator = biggest ? *std::min_element(d.begin(), d.end()) : *std::max_element(d.begin(), d.end());
        std::vector<std::string> wrong;
        for (int x : d) {
            if (x != rightDenominator) {
                wrong.push_back(NumberFormat::Fraction(1, x));
            }
        }
        std::string list;
        for (std::size_t k = 0; k < d.size(); ++k) {
            // A comma follows all but the last two fractions, " of " the last but one and nothing
            // the last: "1/2, 1/3, 1/4 of 1/5".
            list += NumberFormat::Fraction(1, d[k]) + (k + 2 < d.size() ? ", " : k + 1 < d.size() ? " of " : "");
        }
        pool.Add(std::string("Welke breuk is het ") + (biggest ? "grootst" : "kleinst") + ": " + list + "?",
                 NumberFormat::Fraction(1, rightDenominator), wrong, false);
    }
    struct Equal {
        int n, d, times;
    };
    for (const auto& e : std::vector<Equal>{{1, 2, 2}, {1, 3, 2}, {1, 4, 2}, {3, 4, 2}, {2, 5, 2}, {1, 2, 5}}) {
        const int n = e.n * e.times;
        const int d = e.d * e.times;
        // Compares fractions by cross-multiplying, which stays exact in integers. For 3/4 doubled
        // to 6/8: 6 × 4 equals 8 × 3.
        auto same = [&](int x, int y) { return x * e.d == y * e.n; };
        // Checks the wrong answers as well as the right one, because two equal fractions would
        // both be correct. For 6/8 they are 6/9, 7/8 and 8/6, and none of them equals 3/4.
        Verify(same(n, d) && !same(n, d + 1) && !same(n + 1, d) && !same(d, n), "equal fractions");
        pool.Add("Welke breuk is even groot als " + NumberFormat::Fraction(e.n, e.d) + "?",
                 NumberFormat::Fraction(n, d),
                 {NumberFormat::Fraction(n, d + 1), NumberFormat::Fraction(n + 1, d), NumberFormat::Fraction(d, n)},
                 false);
    }
    // Starting from 3 keeps d - 1 apart from the wrong answer 1.
    for (int d : {3, 4, 5, 8, 10}) {
        pool.AddNumber("Hoeveel stukjes van 1/" + N(d) + " maken samen 1 geheel?", d, {d - 1, d + 1, 1, 2 * d}, true,
                       1, 100);
    }
    // What is left is already in its simplest form, so the child's own fraction is the answer shown.
    const std::vector<std::pair<int, int>> pizza = {{8, 3}, {6, 1}, {4, 1}, {10, 7}};
    // The first pizza leaves 5/8. Its wrong answers are the part eaten, 3/8, and the two ratios of
    // left to eaten, 5/3 and 3/5.
    for (const auto& [slices, eaten] : pizza) {
        const int left = slices - eaten;
        // This is 1 for all four pizzas in the table. An added entry such as 8 slices with 2 eaten
        // would have its answer reduced from 6/8 to 3/4.
        const int g = std::gcd(left, slices);
        pool.Add("Een pizza is in " + N(slices) + " gelijke stukken gesneden. Je eet er " + N(eaten) +
                     ". Welk deel van de pizza is er nog over?",
                 NumberFormat::Fraction(left / g, slices / g),
                 {NumberFormat::Fraction(eaten, slices), NumberFormat::Fraction(left, eaten),
                  NumberFormat::Fraction(eaten, left)},
                 false);
    }
}

void Measures(PoolBuilder& pool) {
    struct Conversion {
        const char* from;
        const char* to;
        int factor;
    };
    // The factor says how many of the second unit go into one of the first, so the conversion is a
    // multiplication from the larger unit to the smaller.
    const std::vector<Conversion> conversions = {{"m", "cm", 100}, {"km", "m", 1000}, {"kg", "g", 1000},
                                                 {"l", "ml", 1000}, {"l", "cl", 100}, {"cm", "mm", 10},
                                                 {"m", "dm", 10},   {"uur", "minuten", 60}};
    Dice& dice = pool.dice();
    for (const auto& c : conversions) {
        // Two tries for each pair of units, without a retry: the result of AddNumber is ignored,
        // so a refusal means one question fewer.
        for (int repeat = 0; repeat < 2; ++repeat) {
            const int amount = dice.Range(2, 9);
            // For 3 uur this is 180, with 1800, 18, 300 and 210 as wrong answers. For 3 m in cm it
            // is 300, with 3000, 30, 30000 and 350.
            const int right = amount * c.factor;
            Verify(right / c.factor == amount, "conversion");
            pool.AddNumber("Hoeveel " + std::string(c.to) + " is " + N(amount) + " " + c.from + "?", right,
                           // Too many or too few zeros; an hour of 100 minutes.
                           {right * 10, right / 10, c.factor == 60 ? amount * 100 : right * 100, right + c.factor / 2},
                           true, 1, 100000);
        }
    }
    // The lower grades ask the half metre and the quarter of an hour in minutes.
    const std::vector<std::pair<const char*, int>> halves = {
        {"Hoeveel gram is een halve kilogram?", 500}, {"Hoeveel meter is een halve kilometer?", 500},
        {"Hoeveel centimeter is anderhalve meter?", 150}, {"Hoeveel seconden duurt een kwartier?", 900},
        {"Hoeveel milliliter is een kwart liter?", 250}};
    // The value 900 doubles as the mark of the quarter-hour question, so another entry with that
    // value would get its wrong answers too. The other entries derive theirs: 500 gives 1000, 100,
    // 550 and 5000.
    for (const auto& [text, value] : halves) {
        // A quarter of an hour taken as 15 or 25 minutes' worth of seconds is believable.
        const std::vector<std::int64_t> wrong = value == 900 ? std::vector<std::int64_t>{1500, 15, 600, 90}
                                                             : std::vector<std::int64_t>{value * 2, value / 5, value + 50,
                                                                                         value * 10};
        pool.AddNumber(text, value, wrong, true, 1, 100000);
    }
}


// Prices with cents, written the Belgian way: "€ 12,75".
void Money(PoolBuilder& pool) {
    // Amounts stay whole numbers of cents until NumberFormat::Euro turns them into text, so no
    // floating-point rounding can creep into a price.
    Dice& dice = pool.dice();
    // Picks the wrong amounts as numbers and only then formats them, in the same notation as the
    // right answer. It reads elements 0 to 2, so PickWrong must return at least three.
    auto euros = [&](std::int64_t right, std::vector<std::int64_t> candidates) {
        const auto wrong = pool.PickWrong(right, std::move(candidates), 5, 100000);
        return std::vector<std::string>{NumberFormat::Euro(wrong[0]), NumberFormat::Euro(wrong[1]),
                                        NumberFormat::Euro(wrong[2])};
    };
    // Shop prices in cents, each within what the thing costs in a Belgian supermarket.
    struct Item {
        const char* name;
        int low;
        int high;
    };
    const std::vector<Item> shop = {{"Een brood", 180, 350},      {"Een pak melk", 90, 180},
                                    {"Een doos koekjes", 150, 350}, {"Een fles water", 60, 150},
                                    {"Een zak appels", 200, 400},  {"Een stuk kaas", 300, 600},
                                    {"Een pot choco", 250, 450},   {"Een pak rijst", 100, 250}};
    int made = 0;
    for (int attempt = 0; made < 24 && attempt < 900; ++attempt) {
        const Item& one = dice.Pick(shop);
        const Item& two = dice.Pick(shop);
        const char* first = one.name;
        const char* second = two.name;
        // Drawing in steps of 5 cents keeps prices payable in coins. The bounds in the table are
        // multiples of 5, so both ends can come up: bread draws 36 to 70, which is 180 to 350
        // cents.
        const int a = dice.Range(one.low / 5, one.high / 5) * 5;
        const int b = dice.Range(two.low / 5, two.high / 5) * 5;
        // Also rejects the same product twice. Bread at 220 and water at 75 give 95 cents together
        // and are skipped; bread at 280 gives 155 and stays. The total is then 355, and 255 is the
        // answer of a child who forgets the extra euro.
        if (std::string(first) == second || (a % 100 + b % 100) < 100) {
            continue; // only sums where the cents make a euro more
        }
        std::string other = second;
        // The second name lands in the middle of the sentence, so "Een" becomes "een". The sum
        // works only for an ASCII capital, with which each name in the table starts.
        other[0] = static_cast<char>(other[0] - 'A' + 'a');
        const int total = a + b;
        Verify(total - a == b, "price with cents");
        made += pool.Add(std::string(first) + " kost " + NumberFormat::Euro(a) + " en " + other + " kost " +
                             NumberFormat::Euro(b) + ". Hoeveel betaal je samen?",
                         NumberFormat::Euro(total),
                         euros(total, {total - 100, total + 100, total - 10, total + 10}), false)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 900; ++attempt) {
        const int note = dice.Pick(std::vector<int>{2000, 5000});
        // The price runs from 750 cents to 50 below the note, so there is always change of at
        // least 50 cents.
        const int price = dice.Range(150, note / 5 - 10) * 5;
        const int change = note - price;
        // A price in whole euros needs no borrowing. At 1235 cents from a note of 2000 the change
        // is 765, and 865 is the slip of not borrowing.
        if (price % 100 == 0) {
            continue;
        }
        Verify(change + price == note, "change with cents");
        made += pool.Add("Je koopt iets van " + NumberFormat::Euro(price) + " en betaalt met een briefje van " +
                             NumberFormat::Euro(note) + ". Hoeveel krijg je terug?",
                         NumberFormat::Euro(change), euros(change, {change + 100, change - 100, change + 10, price}),
                         false)
                    ? 1
                    : 0;
    }
}

// Journeys on the 24-hour clock.
void Clock(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    const std::vector<const char*> trips = {"De trein", "De bus", "Het vliegtuig", "De tram", "De boot"};
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 900; ++attempt) {
        const int hour = dice.Range(7, 20);
        const int minute = dice.Range(0, 11) * 5;
        const int duration = dice.Range(4, 23) * 5;
        // Counting in minutes since midnight lets / and % handle the change of hour: 08:45 plus 35
        // minutes is 560, which is 09:20. The first wrong answer, 08:20, moves the minutes on but
        // forgets the hour.
        const int total = hour * 60 + minute + duration;
        const int h = total / 60;
        const int m = total % 60;
        // The latest possible arrival is 20:55 plus 115 minutes, 22:50, so even the wrong answer
        // one hour later stays on the same day.
        if (h > 23 || minute + duration < 60) {
            continue; // the hour changes: that is the step to practise
        }
        Verify(h * 60 + m - (hour * 60 + minute) == duration, "arrival");
        const char* trip = dice.Pick(trips);
        // Dutch grammar decides the pronoun: "het vliegtuig" is neuter and takes "het", the other
        // four take "hij".
        made += pool.AddFirstDistinct(std::string(trip) + " vertrekt om " + NumberFormat::Digital(hour, minute) +
                                          " en is " + N(duration) + " minuten onderweg. Hoe laat komt " +
                                          (std::string(trip) == "Het vliegtuig" ? "het" : "hij") + " aan?",
                                      NumberFormat::Digital(h, m),
                                      {NumberFormat::Digital(hour, (minute + duration) % 60),
                                       NumberFormat::Digital(h + 1, m), NumberFormat::Digital(h, (m + 10) % 60),
                                       NumberFormat::Digital(h - 1 >= hour ? h - 1 : h + 2, m)},
                                      false)
                    ? 1
                    : 0;
    }
    for (int hour = 13; hour <= 23; ++hour) {
        // Walks through the quarters as the hour rises: 13:15, 14:30, 15:45, 16:00, and round
        // again.
        const int minute = (hour % 4) * 15;
        const std::string right = NumberFormat::ClockWords(hour - 12, minute);
        // The answer uses the twelve-hour reading, so 13:15 is worded from 1 and 15. The wrong
        // ones are an hour early, an hour late, half an hour off and two hours late.
        pool.AddFirstDistinct("Het is " + NumberFormat::Digital(hour, minute) + ". Hoe zeg je dat?", right,
                              {NumberFormat::ClockWords(hour - 13, minute), NumberFormat::ClockWords(hour - 11, minute),
                               NumberFormat::ClockWords(hour - 12, (minute + 30) % 60),
                               NumberFormat::ClockWords(hour - 10, minute)},
                              false);
    }
}

// Areas of floors and gardens, and multiplication stories.
void Stories(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 20 && attempt < 600; ++attempt) {
        const int l = dice.Range(3, 8); // a room in a house
        // Bounded by l, so the width never exceeds the length; a square room is allowed.
        const int w = dice.Range(2, l);
        // A room of 7 by 4 gives 28. The wrong answers are the perimeter 22, half of it 11, one
        // row too many 35, and 24.
        const int area = l * w;
        Verify(area / l == w, "floor area");
        made += pool.AddNumber("Een kamer is " + N(l) + " m lang en " + N(w) + " m breed. Hoeveel m² is de vloer?",
                               area, {2 * (l + w), l + w, area + l, area - w}, true, 1, 10000)
                    ? 1
                    : 0;
    }
    // Each story with numbers it really has: a class of 18 to 26, not of 45.
    struct Story {
        const char* pattern;
        int aLow, aHigh, bLow, bHigh;
    };
    const std::vector<Story> stories = {
        {"Een school heeft %a klassen van %b leerlingen. Hoeveel leerlingen zijn er?", 8, 24, 18, 26},
        {"Een boer zet %a rijen van %b kolen. Hoeveel kolen staan er?", 6, 30, 12, 48},
        {"Een fietser rijdt elke dag %b km. Hoeveel km rijdt hij in %a dagen?", 6, 30, 12, 48},
        {"In een zaal staan %a rijen van %b stoelen. Hoeveel stoelen zijn er?", 6, 30, 12, 30},
        {"Op een vel staan %b stickers. Hoeveel stickers staan er op %a vellen?", 6, 30, 12, 48}};
    made = 0;
    for (int attempt = 0; made < 25 && attempt < 900; ++attempt) {
        // Chosen by accepted questions, so a full quota of 25 uses each story five times and a
        // refusal retries the same story with new numbers.
        const Story& story = stories[static_cast<std::size_t>(made) % stories.size()];
        const int a = dice.Range(story.aLow, story.aHigh);
        const int b = dice.Range(story.bLow, story.bHigh);
        std::string text = story.pattern;
        // Each pattern must contain both marks: without one, find returns npos and replace throws.
        // Their order is free, and some stories name %b first.
        text.replace(text.find("%a"), 2, N(a));
        text.replace(text.find("%b"), 2, N(b));
        const int right = a * b;
        Verify(right / a == b, "story product");
        // For 12 rows of 24 the answer is 288, with 36, 300, 264 and 298 among the wrong ones. The
        // slip from ArithmeticErrors takes only the last digit of a.
        made += pool.AddNumber(text, right,
                               {a + b, right + a, right - b, ArithmeticErrors::MultiplyWithoutCarry(b, a % 10),
                                right + 10},
                               true, 1, 100000)
                    ? 1
                    : 0;
    }
}

} // namespace

// The topics draw from the dice of one pool in turn, so reordering them, or drawing more in one,
// changes the numbers the later ones get.
void VierdeMath::Generate(PoolBuilder& pool) {
    WrittenArithmetic(pool);
    NumbersTo10000(pool);
    Fractions(pool);
    Measures(pool);
    Money(pool);
    Clock(pool);
    Stories(pool);
}

} // namespace content
