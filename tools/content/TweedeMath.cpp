/*
 * Fills a pool with Dutch arithmetic questions, most of them with numbers to 100, each with its
 * right answer and candidates for wrong ones. Generate runs one function per topic; they share
 * nothing but the pool and its dice, so adding or moving a draw can change the questions that come
 * after it. The random loops count a question only when the pool reports it as added, and a cap on
 * attempts ends them, so a topic can stay below its target. Verify recomputes many of the answers
 * by the inverse operation before the question is added.
 */
#include "tools/content/TweedeMath.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/content/ArithmeticErrors.h"
#include "tools/content/NumberFormat.h"

namespace content {

namespace {

std::string N(std::int64_t value) { return std::to_string(value); }

void AddAndSubtract(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    // The second condition ends the loop when the pool keeps refusing questions. A refused attempt
    // leaves `made` alone, so the next one is of the same kind.
    for (int attempt = 0; made < 20 && attempt < 500; ++attempt) {
        const int a = dice.Range(11, 79);
        // The lower bound alternates, so every other question is sure to add a number of two
        // digits. With a at most 79 the upper bound is at least 20, which keeps the range from
        // being empty, and the sum stays at 99 or less.
        const int b = dice.Range(made % 2 == 0 ? 3 : 11, 99 - a);
        const int sum = a + b;
        if (sum > 100 || b < 3) {
            continue;
        }
        Verify(sum - a == b, "sum to 100");
        // For 47 + 38 = 85 the plain slips are 95, 75, 86 and 84, next to a forgotten carry and
        // swapped digits. The flag after the candidates asks for a typed answer, here for one
        // question in three; the last two arguments are the limits for answers.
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
        // Ending at a - 5 keeps the difference at 5 or more, and since a is at least 20 the range
        // always reaches 15, above both lower bounds.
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
        // The table follows from the number of questions accepted, not from the attempts, so a
        // refused question is retried with the same table and 24 accepted questions give six for
        // each table.
        const int table = tables[static_cast<std::size_t>(made) % tables.size()];
        const int factor = dice.Range(table == 1 ? 3 : 2, 10);
        const int product = factor * table;
        Verify(product / table == factor && product % table == 0, "table");
        const bool typed = made % 3 == 2;
        // For 7 × 5 = 35 the candidates 40 and 30 are one step off in the table, and 12 comes from
        // adding instead of multiplying.
        made += pool.AddNumber("Hoeveel is " + N(factor) + " × " + N(table) + "?", product,
                               {product + table, product - table, factor + table, product + 1,
                                ArithmeticErrors::SwapDigits(product)},
                               typed, 0, 100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 12 && attempt < 300; ++attempt) {
        // Starting at index 1 leaves out the table of 1 and goes round 2, 5 and 10.
        const int table = tables[1 + static_cast<std::size_t>(made) % 3];
        // The quotient is drawn first and multiplied, so the division has no remainder: 7 and 5
        // give "35 : 5". The candidate whole - table, here 30, is what subtracting would give.
        const int quotient = dice.Range(2, 10);
        const int whole = quotient * table;
        Verify(quotient * table == whole, "sharing");
        made += pool.AddNumber("Hoeveel is " + N(whole) + " : " + N(table) + "?", quotient,
                               {quotient + 1, quotient - 1, whole - table, quotient + 2}, made % 2 == 0, 0, 100)
                    ? 1
                    : 0;
    }
    // Each pattern needs "%n" exactly once: only the first is replaced, and without one the
    // replace below would throw std::out_of_range. The number in front must be the group size the
    // sentence names, as the answer is computed from it.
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
        // With 4 hands of 5 fingers the answer is 20 and the candidates are 25, 15 and, from
        // adding, 9. The result is ignored, so each pattern gets one try.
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
        // For 14 the double is 28; 16 comes from adding two and 7 from halving.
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
        // Doubling instead of halving is offered only while it stays within 100: for 40 the
        // candidate is 80, but for 60 it would be 120, so half + 5 = 35 takes its place.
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
        // With equal digits, as in 44, the reversed number among the candidates would be the right
        // answer itself.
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
    // Each of these numbers ends in 9, so the next one starts a new ten. After 29 comes 30,
    // against 39, 28 and 40.
    for (int n : {29, 49, 69, 89, 39}) {
        pool.AddNumber("Welk getal komt na " + N(n) + "?", n + 1, {n + 10, n - 1, n + 11}, true,
                       0, 100);
    }
    // Most of these step back over a ten: before 40 comes 39, with 41, 30 and 49 as candidates.
    for (int n : {40, 70, 31, 60, 91}) {
        pool.AddNumber("Welk getal komt vóór " + N(n) + "?", n - 1, {n + 1, n - 10, n + 9}, true, 0, 100);
    }
    // For 34 the ones digit and one ten too many are both 4, which still leaves three different
    // candidates: 4, 2 and 34. Check this when changing the numbers.
    for (int n : {34, 58, 72, 47, 86}) {
        pool.AddNumber("Hoeveel tientallen zitten er in " + N(n) + "?", n / 10,
                       {n % 10, n / 10 + 1, n / 10 - 1, n}, true, 0, 100);
    }
    // For 45 the answer is 55, and both 100 - n - 10 and n are 45, so the fourth candidate is
    // needed to have three different ones: 65, 45 and 56.
    for (int n : {30, 70, 45, 15}) {
        pool.AddNumber("Hoeveel moet je bij " + N(n) + " doen om 100 te krijgen?", 100 - n,
                       {100 - n + 10, 100 - n - 10, n, 100 - n + 1}, true, 0, 100);
    }
}


// Money to € 100 in whole euros and the coins of 10, 20 and 50 cent.
void Money(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    // Wrong answers are picked in whole euros between 1 and 100 and only then turned into cents,
    // which NumberFormat::Euro takes: 23 becomes 2300. Pass `right` and the candidates in euros,
    // not in cents.
    auto euros = [&](int right, std::vector<std::int64_t> candidates) {
        const auto wrong = pool.PickWrong(right, std::move(candidates), 1, 100);
        return std::vector<std::string>{NumberFormat::Euro(wrong[0] * 100), NumberFormat::Euro(wrong[1] * 100),
                                        NumberFormat::Euro(wrong[2] * 100)};
    };
    // Prices a child would believe in a toy or sports shop.
    struct Thing {
        const char* name;
        int low;
        int high;
    };
    const std::vector<Thing> things = {{"Een voetbal", 12, 30}, {"Een boek", 8, 25},      {"Een rugzak", 20, 45},
                                       {"Een spel", 15, 40},    {"Een pet", 8, 20},       {"Een knuffel", 10, 30},
                                       {"Een zwembril", 6, 15}, {"Een puzzel", 8, 25},    {"Een skateboard", 35, 60}};
    int made = 0;
    for (int attempt = 0; made < 24 && attempt < 600; ++attempt) {
        const Thing& one = dice.Pick(things);
        const Thing& two = dice.Pick(things);
        const char* first = one.name;
        const char* second = two.name;
        const int a = dice.Range(one.low, one.high);
        const int b = dice.Range(two.low, two.high);
        // Two draws can give the same thing, which would name one article twice with two prices.
        // The total can also pass 100, as with a bag of 45 and a skateboard of 60. Both cases are
        // drawn again.
        if (std::string(first) == second || a + b > 100) {
            continue;
        }
        const int total = a + b;
        Verify(total - b == a, "price sum");
        std::string other = second;
        // Moves the first letter from capital to small by its ASCII distance, so "Een boek"
        // becomes "een boek" inside the sentence. It holds only for names that start with a letter
        // from A to Z.
        other[0] = static_cast<char>(other[0] - 'A' + 'a');
        made += pool.Add(std::string(first) + " kost € " + N(a) + ", " + other + " kost € " + N(b) +
                             ". Hoeveel kosten ze samen?",
                         NumberFormat::Euro(total * 100),
                         euros(total, {ArithmeticErrors::AddWithoutCarry(a, b), total + 10, total - 10, total + 1}),
                         false)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 600; ++attempt) {
        const int note = dice.Pick(std::vector<int>{20, 50, 100});
        // The price stays at least 2 below the note, so there is always change. For 18 paid with
        // 50 the answer is 32, and the price 18 itself is among the candidates.
        const int price = dice.Range(3, note - 2);
        const int change = note - price;
        Verify(change + price == note, "change");
        made += pool.AddNumber("Je koopt iets van € " + N(price) + " en betaalt met een briefje van € " + N(note) +
                                   ". Hoeveel euro krijg je terug?",
                               change, {change + 10, change - 10, change + 1, price, ArithmeticErrors::SwapDigits(change)},
                               made % 2 == 0, 1, 100)
                    ? 1
                    : 0;
    }
    // Goes through all 24 combinations instead of drawing. They run from 30 to 160 cents, hence
    // the limit of 200 for the answers.
    for (int fifty = 0; fifty <= 1; ++fifty) {
        for (int twenty = 1; twenty <= 4; ++twenty) {
            for (int ten = 1; ten <= 3; ++ten) {
                const int cents = 50 * fifty + 20 * twenty + 10 * ten;
                std::string coins = (fifty ? std::string("1 munt van 50 cent, ") : std::string()) + N(twenty) +
                                    (twenty == 1 ? " munt" : " munten") + " van 20 cent en " + N(ten) +
                                    (ten == 1 ? " munt" : " munten") + " van 10 cent";
                // One coin of 50, two of 20 and three of 10 make 120 cents; the candidate fifty +
                // twenty + ten = 6 counts the coins instead of their value.
                pool.AddNumber("Je hebt " + coins + ". Hoeveel cent is dat samen?", cents,
                               {cents + 10, cents - 10, fifty + twenty + ten, cents + 20}, true, 1, 200);
            }
        }
    }
}

// Half and quarter hours, and how long until.
void Clock(PoolBuilder& pool) {
    for (int hour = 1; hour <= 12; ++hour) {
        for (int minute : {0, 30}) {
            const int total = hour * 60 + minute + 30;
            // Maps the hour back to 1 to 12 without giving 0: half past twelve plus 30 minutes is
            // 780 minutes, 780 / 60 = 13, and (13 - 1) % 12 + 1 = 1.
            const int h = (total / 60 - 1) % 12 + 1;
            const int m = total % 60;
            // Half an hour after 3:00 is 3:30, against 4:00, 3:45, 3:15 and 4:30. The hour can be
            // 13 here, when 1 is added to 12.
            pool.AddFirstDistinct("Het is " + NumberFormat::ClockWords(hour, minute) +
                                      ". Hoe laat is het een half uur later?",
                                  NumberFormat::ClockWords(h, m),
                                  {NumberFormat::ClockWords(hour + 1, minute), NumberFormat::ClockWords(h, (m + 15) % 60),
                                   NumberFormat::ClockWords(hour, minute == 0 ? 15 : 45),
                                   NumberFormat::ClockWords(h + 1, m)},
                                  false);
        }
    }
    for (int hour = 1; hour <= 12; ++hour) {
        // Dutch names a half hour after the coming hour, 3:30 being "half vier", so the same half
        // hour one hour earlier and later are the likely mistakes. ClockWords gets hours from 0 to
        // 13 here.
        pool.AddFirstDistinct("Het is " + NumberFormat::ClockWords(hour, 15) + ". Hoe laat is het een kwartier later?",
                              NumberFormat::ClockWords(hour, 30),
                              {NumberFormat::ClockWords(hour, 45), NumberFormat::ClockWords(hour - 1, 30),
                               NumberFormat::ClockWords(hour + 1, 30)},
                              false);
    }
    const std::vector<std::pair<const char*, int>> facts = {
        {"Hoeveel minuten duurt een uur en een kwartier?", 75}, {"Hoeveel minuten duurt een half uur?", 30},
        {"Hoeveel minuten duurt een kwartier?", 15},         {"Hoeveel uren duurt een halve dag?", 12},
        {"Hoeveel dagen zijn 2 weken?", 14},                 {"Hoeveel dagen zijn 3 weken?", 21},
        {"Hoeveel dagen zijn 4 weken?", 28},                 {"Hoeveel maanden zijn 2 jaar?", 24},
        {"Hoeveel minuten duren 2 kwartier?", 30},           {"Hoeveel minuten duren 3 kwartier?", 45}};
    for (const auto& [text, value] : facts) {
        pool.AddNumber(text, value, {value + 10, value - 5, value * 2, value + 1}, true, 1, 100);
    }
    const std::vector<std::string> months = {"januari", "februari", "maart",     "april",   "mei",      "juni",
                                             "juli",    "augustus", "september", "oktober", "november", "december"};
    // Counted on in months: "welke maand komt na maart" is asked in world orientation already.
    for (std::size_t m = 0; m < months.size(); ++m) {
        // The remainder wraps the year: from november, index 10, two months on is index 0,
        // januari. Adding 10 goes two months back, so the wrong answers are one month on, three on
        // and two back.
        pool.Add("Het is nu " + months[m] + ". Welke maand is het over 2 maanden?", months[(m + 2) % 12],
                 {months[(m + 1) % 12], months[(m + 3) % 12], months[(m + 10) % 12]}, m % 3 == 0);
    }
}

// Metres and centimetres, litres and kilograms with numbers to 100.
void Measures(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 16 && attempt < 400; ++attempt) {
        // Keeps both pieces at 11 cm or more. Cutting off 37 leaves 63, and 37 itself is offered
        // as a wrong answer.
        const int cut = dice.Range(11, 89);
        const int left = 100 - cut;
        Verify(left + cut == 100, "metre");
        made += pool.AddNumber("Een lint is 1 meter lang. Je knipt er " + N(cut) + " cm af. Hoeveel cm blijft er over?",
                               left, {left + 10, left - 10, cut, 100 + cut <= 200 ? left + 1 : left - 1}, true, 1, 100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 400; ++attempt) {
        const int a = dice.Range(12, 60);
        // With a at most 60 the upper bound is at least 39, and the two jumps together stay within
        // 99 cm.
        const int b = dice.Range(11, 99 - a);
        if (b < 11) {
            continue;
        }
        Verify(a + b <= 100, "two lengths");
        made += pool.AddNumber("Lotte springt " + N(a) + " cm ver, daarna nog eens " + N(b) +
                                   " cm. Hoeveel cm sprong ze samen?",
                               a + b, {ArithmeticErrors::AddWithoutCarry(a, b), a + b + 10, a + b - 10, a + b + 1},
                               true, 1, 100)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<const char*, int>> facts = {{"Hoeveel cm is 1 meter?", 100},
                                                            {"Hoeveel cm is een halve meter?", 50},
                                                            {"Hoeveel gram is 1 kilogram?", 1000}};
    for (const auto& [text, value] : facts) {
        // The limit is 10000 here because of the kilogram: ten times 1000 has to fit as a
        // candidate.
        pool.AddNumber(text, value, {value * 10, value / 10, value / 2 == 0 ? value + 1 : value * 2}, true, 1, 10000);
    }
    for (int buckets = 2; buckets <= 9; ++buckets) {
        for (int litres : {5, 10}) {
            // The largest case, 9 buckets of 10 litres, gives 90, and one bucket more gives
            // exactly the limit of 100.
            pool.AddNumber("In een emmer gaat " + N(litres) + " liter water. Hoeveel liter gaat er in " + N(buckets) +
                               " emmers?",
                           buckets * litres, {buckets * litres + litres, buckets * litres - litres, buckets + litres},
                           true, 1, 100);
        }
    }
}

// Even and odd, counting on in steps, and a quarter of a number.
void Patterns(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 16 && attempt < 400; ++attempt) {
        const bool even = made % 2 == 0;
        std::vector<int> numbers;
        // Doubling 5 to 49 gives the even numbers from 10 to 98, and adding 1 the odd ones from 11
        // to 99. The three others below add the 1 in the opposite case, so exactly one number
        // shown has the parity asked for.
        const int right = dice.Range(5, 49) * 2 + (even ? 0 : 1);
        // Draws until there are three different numbers; 45 are possible, so repeats are simply
        // drawn again.
        while (numbers.size() < 3) {
            const int n = dice.Range(5, 49) * 2 + (even ? 1 : 0);
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
                numbers.push_back(n);
            }
        }
        std::vector<int> shown = numbers;
        // Position 3 is the end of the vector, so the right number can stand in any of the four
        // places. `numbers` stays without it, to serve as the wrong answers.
        shown.insert(shown.begin() + dice.Range(0, 3), right);
        made += pool.Add(std::string("Welk getal is ") + (even ? "even" : "oneven") + ": " + N(shown[0]) + ", " +
                             N(shown[1]) + ", " + N(shown[2]) + " of " + N(shown[3]) + "?",
                         N(right), {N(numbers[0]), N(numbers[1]), N(numbers[2])}, false)
                    ? 1
                    : 0;
    }
    for (int step : {2, 3, 4, 5, 10}) {
        // Each start is an odd multiple of the step: 5 gives 5, 15, 25 and 35. The highest answer
        // is 60, after 30, 40, 50, and the candidate next + step skips one number in the row.
        for (int start = step; start <= 40; start += step * 2) {
            const int next = start + 3 * step;
            pool.AddNumber("Tel verder: " + N(start) + ", " + N(start + step) + ", " + N(start + 2 * step) +
                               ". Welk getal komt daarna?",
                           next, {next + 1, next - 1, next + step}, true, 1, 100);
        }
    }
    // For 28 the quarter is 7; 14 is the half and 24 comes from taking 4 away. For 8 those two are
    // both 4, leaving 4, 3 and 1 as different candidates.
    for (int q = 2; q <= 10; ++q) {
        pool.AddNumber("Wat is een kwart van " + N(4 * q) + "?", q, {2 * q, q + 1, 4 * q - 4, q - 1}, true, 1, 100);
    }
}

} // namespace

void TweedeMath::Generate(PoolBuilder& pool) {
    AddAndSubtract(pool);
    Tables(pool);
    HalvesAndDoubles(pool);
    NumbersTo100(pool);
    Money(pool);
    Clock(pool);
    Measures(pool);
    Patterns(pool);
}

} // namespace content
