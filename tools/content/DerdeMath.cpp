/*
 * Fills a question pool with Dutch arithmetic questions, from tables and division to money, clock,
 * measures, fractions and stories. Each builder draws numbers, computes the answer and hands the
 * text, the answer and believable wrong answers to the PoolBuilder; many cross-check the sum with
 * Verify first. Only accepted questions raise made, which often also picks the next kind of
 * question, and a cap on attempts ends the random loops when too few are accepted. The builders
 * share the pool's dice, so adding, dropping or reordering a draw changes the numbers that later
 * ones get.
 */
#include "tools/content/DerdeMath.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/content/ArithmeticErrors.h"
#include "tools/content/NumberFormat.h"

namespace content {

namespace {

std::string N(std::int64_t value) { return NumberFormat::Int(value); }

void Tables(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    // The cap ends the loop even when AddNumber keeps refusing, so 50 is a ceiling and not a
    // promise.
    for (int attempt = 0; made < 50 && attempt < 1500; ++attempt) {
        const int a = dice.Range(3, 10);
        const int b = dice.Range(3, 10);
        const int product = a * b;
        Verify(product / a == b && product % a == 0, "table");
        // The wrong answers are neighbours in the table, the sum instead of the product, and near
        // misses. For 6 × 7 = 42 they include 48, 36, 49, 35, 13 and 43. With a equal to b some
        // coincide, 6 × 6 giving 42 and 30 twice, so the list is longer than the three a question
        // needs.
        made += pool.AddNumber("Hoeveel is " + N(a) + " × " + N(b) + "?", product,
                               {product + a, product - a, product + b, product - b, a + b, product + 1,
                                ArithmeticErrors::SwapDigits(product)},
                               made % 3 == 0, 1, 200)
                    ? 1
                    : 0;
    }
}

void Division(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 40 && attempt < 1500; ++attempt) {
        const int divisor = dice.Range(2, 10);
        const int quotient = dice.Range(2, 10);
        // Built from the quotient upwards, so the division comes out even without having to reject
        // draws.
        const int whole = divisor * quotient;
        Verify(whole / divisor == quotient && whole % divisor == 0, "division");
        // For 56 : 8 = 7 the candidates are 8, 6, the divisor 8, 56 - 8 = 48 and 9; the 8 occurs
        // twice, which still leaves four different ones.
        made += pool.AddNumber("Hoeveel is " + N(whole) + " : " + N(divisor) + "?", quotient,
                               {quotient + 1, quotient - 1, divisor, whole - divisor, quotient + 2},
                               made % 2 == 0, 1, 100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 800; ++attempt) {
        const int divisor = dice.Range(3, 9);
        const int quotient = dice.Range(2, 9);
        // A rest from 1 to divisor - 1 is never zero and never big enough for another whole share,
        // so quotient and rest are the only right pair.
        const int rest = dice.Range(1, divisor - 1);
        const int whole = divisor * quotient + rest;
        Verify(whole / divisor == quotient && whole % divisor == rest, "division with remainder");
        auto answer = [](int q, int r) { return std::to_string(q) + " rest " + std::to_string(r); };
        // For 23 : 5 the right answer is "4 rest 3" and the wrong ones are "5 rest 3", "4 rest 4"
        // and "3 rest 8". The last adds up to 23 too, but its rest is larger than the divisor.
        // When rest + 1 would reach the divisor, the second one goes down instead: 24 : 5 offers
        // "4 rest 3". Divisors start at 3, so that step down never lands on rest 0.
        made += pool.Add("Hoeveel is " + N(whole) + " : " + N(divisor) + "? Vergeet de rest niet.",
                         answer(quotient, rest),
                         {answer(quotient + 1, rest), answer(quotient, rest + 1 < divisor ? rest + 1 : rest - 1),
                          answer(quotient - 1, rest + divisor)},
                         false)
                    ? 1
                    : 0;
    }
    // whole and divisor repeat the numbers inside text, so change them together.
    struct Story {
        int whole;
        int divisor;
        const char* text;
    };
    const std::vector<Story> stories = {
        {24, 4, "24 koekjes worden eerlijk verdeeld over 4 kinderen. Hoeveel koekjes krijgt elk kind?"},
        {42, 6, "Je hebt 42 eieren en legt ze in dozen van 6. Hoeveel dozen vul je?"},
        {56, 8, "Een spin heeft 8 poten. Samen hebben de spinnen 56 poten. Hoeveel spinnen zijn er?"},
        {35, 5, "35 kinderen maken groepjes van 5. Hoeveel groepjes zijn er?"},
        {63, 9, "Een tuinman plant 63 bloemen in 9 gelijke rijen. Hoeveel bloemen staan er in elke rij?"},
        {48, 8, "Een bus rijdt 48 kilometer in 8 gelijke stukken. Hoeveel kilometer is elk stuk?"}};
    for (const auto& story : stories) {
        const int quotient = story.whole / story.divisor;
        // Guards edits to the list: 25 shared by 4 would give 6, and 6 * 4 is 24, not 25.
        Verify(quotient * story.divisor == story.whole, "sharing story");
        pool.AddNumber(story.text, quotient, {quotient + 1, quotient - 1, story.whole - story.divisor}, true, 1, 100);
    }
}

void NumbersTo1000(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 40 && attempt < 1500; ++attempt) {
        const int a = dice.Range(120, 800);
        // The upper bound follows a, which keeps a sum at 999 or less. It does not protect a
        // subtraction.
        const int b = dice.Range(25, 999 - a);
        const bool add = made % 2 == 0;
        const int result = add ? a + b : a - b;
        // A subtraction can drop to zero or below, as 120 − 500 does. Skipping leaves made as it
        // was, so the next attempt tries the same kind of sum with new numbers.
        if (result <= 0 || result > 1000 || b < 25) {
            continue;
        }
        Verify(add ? result - b == a : result + b == a, "sum to 1000");
        // The slip has to belong to the operation that is asked, hence the same add test as for
        // the result.
        const std::int64_t slip =
            add ? ArithmeticErrors::AddWithoutCarry(a, b) : ArithmeticErrors::SubtractSmallFromBig(a, b);
        // made % 2 picks plus or minus and made % 4 < 2 sets the flag, so the flag falls on a plus
        // and a minus, then skips a plus and a minus. Using made % 2 for both would tie the flag
        // to plus sums.
        made += pool.AddNumber("Hoeveel is " + N(a) + (add ? " + " : " − ") + N(b) + "?", result,
                               {slip, result + 100, result - 100, result + 10, result - 10}, made % 4 < 2, 0, 1000)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 600; ++attempt) {
        const int h = dice.Range(1, 9);
        const int t = dice.Range(0, 9);
        const int e = dice.Range(1, 9);
        const int n = h * 100 + t * 10 + e;
        // For 3 hundreds, 0 tens and 7 units the answer is 307. The wrong ones are 703 with the
        // ends swapped, 370 with tens and units swapped, 37 with the hundreds taken as tens, and
        // 407. The tests on 1 choose the singular word.
        made += pool.AddNumber("Welk getal is " + N(h) + (h == 1 ? " honderdtal, " : " honderdtallen, ") + N(t) +
                                   (t == 1 ? " tiental en " : " tientallen en ") + N(e) +
                                   (e == 1 ? " eenheid?" : " eenheden?"),
                               n, {e * 100 + t * 10 + h, h * 100 + e * 10 + t, h * 10 + t + e, n + 100}, true, 0,
                               1000)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 12 && attempt < 600; ++attempt) {
        const int n = dice.Range(101, 989);
        // A number ending in 5 lies exactly halfway and one ending in 0 is already round, so
        // neither is asked.
        if (n % 10 == 5 || n % 10 == 0) {
            continue;
        }
        // Integer division does the rounding: 347 becomes 352 / 10 = 35 and then 350, while 342
        // becomes 34 and then 340.
        const int rounded = (n + 5) / 10 * 10;
        Verify(rounded % 10 == 0 && (rounded - n <= 5 && n - rounded < 5), "rounding to tens");
        // The first wrong answer is the ten on the other side: 340 for 347, 350 for 342. The
        // second rounds to a hundred, 300 for both. For 342 the first and third are both 350,
        // which leaves 300 and 440 beside it.
        made += pool.AddNumber("Rond " + N(n) + " af op een tiental.", rounded,
                               {rounded == (n / 10) * 10 ? rounded + 10 : (n / 10) * 10, (n + 50) / 100 * 100,
                                rounded + 10, n - n % 10 + 100},
                               true, 0, 1000)
                    ? 1
                    : 0;
    }
    for (int n : {199, 509, 990, 699}) {
        // n + 100 reaches 1090 for 990, which is why 1100 is passed here and not the 1000 of the
        // calls above.
        pool.AddNumber("Welk getal komt na " + N(n) + "?", n + 1, {n + 10, n - 1, n + 100}, true, 0, 1100);
    }
}

void Money(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    // Two things bought together, each at a price it really has.
    struct Pair {
        // first opens the sentence and is written with a capital; second follows in the middle and
        // has none. The low and high prices are whole euros.
        const char* first;
        int firstLow, firstHigh;
        const char* second;
        int secondLow, secondHigh;
    };
    const std::vector<Pair> items = {{"Een boek", 8, 15, "een pen", 2, 4},      {"Een bal", 6, 12, "een springtouw", 3, 6},
                                     {"Een ijsje", 2, 4, "een drankje", 2, 3},  {"Een strip", 6, 12, "een schrift", 2, 3},
                                     {"Een knuffel", 8, 15, "een puzzel", 5, 9}, {"Een brood", 2, 4, "een pak melk", 1, 2}};
    int made = 0;
    for (int attempt = 0; made < 16 && attempt < 600; ++attempt) {
        const Pair& pair = dice.Pick(items);
        const char* first = pair.first;
        const char* second = pair.second;
        const int a = dice.Range(pair.firstLow, pair.firstHigh);
        const int b = dice.Range(pair.secondLow, pair.secondHigh);
        const int total = a + b;
        Verify(total - a == b, "price sum");
        // Picked in whole euros and multiplied by 100 afterwards, because Euro takes cents. For 12
        // and 3 euros the total is 15 and the candidates are 16, 14, 25 and 9. Three entries are
        // read below, so PickWrong has to deliver at least that many.
        const auto wrong = pool.PickWrong(total, {total + 1, total - 1, total + 10, a - b}, 1, 100);
        made += pool.Add(std::string(first) + " kost € " + N(a) + " en " + second + " kost € " + N(b) +
                             ". Hoeveel betaal je samen?",
                         NumberFormat::Euro(total * 100),
                         {NumberFormat::Euro(wrong[0] * 100), NumberFormat::Euro(wrong[1] * 100),
                          NumberFormat::Euro(wrong[2] * 100)},
                         false)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 14 && attempt < 600; ++attempt) {
        const int note = dice.Pick(std::vector<int>{10, 20, 50});
        // Staying below the note leaves at least 1 euro of change.
        const int price = dice.Range(2, note - 1);
        const int change = note - price;
        Verify(change + price == note, "change");
        // The price itself is a candidate, for a child who repeats it: paying 13 with a note of 20
        // gives 7, beside 8, 6, 17 and 13.
        made += pool.AddNumber("Je koopt iets van € " + N(price) + " en betaalt met een briefje van € " + N(note) +
                                   ". Hoeveel euro krijg je terug?",
                               change, {change + 1, change - 1, change + 10, price}, true, 0, 100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 6 && attempt < 200; ++attempt) {
        const int euros = dice.Range(1, 9);
        const int cents = dice.Pick(std::vector<int>{0, 10, 20, 50, 75, 5});
        const int total = euros * 100 + cents;
        // The slips are wrong factors for the euros. € 3 and 5 cents is 305, with 35 for times
        // ten, 8 for no factor, 405 for a euro too many and 3005 for times a thousand.
        const auto wrong = pool.PickWrong(total, {euros * 10 + cents, euros + cents, total + 100, euros * 1000 + cents},
                                          1, 10000);
        made += pool.Add("Hoeveel cent is " + NumberFormat::Euro(total) + "?", N(total) + " cent",
                         {N(wrong[0]) + " cent", N(wrong[1]) + " cent", N(wrong[2]) + " cent"}, false)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<int, int>> coins = {{50, 200}, {20, 100}, {10, 50}, {50, 300}, {20, 200}};
    for (const auto& [coin, amount] : coins) {
        const int count = amount / coin;
        Verify(count * coin == amount, "coins");
        // For 200 cents in coins of 50 the answer is 4, with 5, 3, 8 and the number of euros, 2,
        // as wrong ones.
        pool.AddNumber("Hoeveel muntstukken van " + N(coin) + " cent heb je nodig voor " +
                           NumberFormat::Euro(amount) + "?",
                       count, {count + 1, count - 1, count * 2, amount / 100}, true, 1, 100);
    }
}

void Clock(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    // Reading the clock in words, from a digital time.
    int made = 0;
    for (int attempt = 0; made < 20 && attempt < 600; ++attempt) {
        // The wrong answers use the hour before and after, so ClockWords is asked for hours 0 to
        // 12. A wider range here widens that too.
        const int hour = dice.Range(1, 11);
        const int minute = dice.Pick(std::vector<int>{15, 30, 45, 20, 40, 10, 50, 0});
        const std::string right = NumberFormat::ClockWords(hour, minute);
        // The classic slips: "half vier" taken for half past four, an hour off,
        // quarter past and quarter to swapped, half an hour off.
        const std::vector<std::string> wrong = {NumberFormat::ClockWords(hour - 1, minute),
                                                NumberFormat::ClockWords(hour + 1, minute),
                                                NumberFormat::ClockWords(hour, (60 - minute) % 60),
                                                NumberFormat::ClockWords(hour, (minute + 30) % 60)};
        // The four candidates leave three different wrong ones for each minute in the list. At 15
        // the swap and the half hour both give 45; at 0 and 30 the swap gives the right time
        // again. The remainder by 60 turns the swapped 60 of a full hour back into 0.
        made += pool.AddFirstDistinct("De klok wijst " + NumberFormat::Digital(hour, minute) + ". Hoe zeg je dat?",
                                      right, wrong, false)
                    ? 1
                    : 0;
    }
    // Time later on.
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 600; ++attempt) {
        const int hour = dice.Range(8, 17);
        const int minute = dice.Pick(std::vector<int>{0, 15, 30, 45});
        const int later = dice.Pick(std::vector<int>{15, 30, 45, 60, 90});
        // Counting in minutes since midnight lets the hour carry by itself: 9:45 plus 30 is 615,
        // so 10:15. The latest result is 17:45 plus 90, or 19:15, so no day change has to be
        // handled.
        const int total = hour * 60 + minute + later;
        const int h = total / 60;
        const int m = total % 60;
        Verify((h * 60 + m) - (hour * 60 + minute) == later, "clock addition");
        const std::string right = NumberFormat::Digital(h, m);
        // After 9:45 plus 30 minutes the wrong answers are 11:15, 10:45, 9:15 for a forgotten
        // carry, and 10:30.
        made += pool.AddFirstDistinct("Het is " + NumberFormat::Digital(hour, minute) + ". Hoe laat is het " +
                                          N(later) + " minuten later?",
                                      right,
                                      {NumberFormat::Digital(h + 1, m), NumberFormat::Digital(h, (m + 30) % 60),
                                       NumberFormat::Digital(h - 1, m), NumberFormat::Digital(h, (m + 15) % 60)},
                                      false)
                    ? 1
                    : 0;
    }
    // Each fact has its own believable mix-ups (a week of 5 school days, 100 minutes in an hour, ...).
    struct Fact {
        const char* text;
        int value;
        // Written by hand like value, so a changed question needs both worked out again.
        std::vector<std::int64_t> wrong;
    };
    // The plain facts (minutes in an hour, days in a week) are asked in the lower grades.
    const std::vector<Fact> facts = {
        {"Hoeveel kwartier zit er in een uur?", 4, {2, 3, 15, 6}},
        {"Hoeveel minuten duren vijf kwartier?", 75, {125, 60, 90, 105}},
        {"Hoeveel minuten duren anderhalf uur?", 90, {150, 80, 60, 130}},
        {"Hoeveel minuten duren 2 uur?", 120, {200, 100, 60, 240}},
        {"Hoeveel uren duren 2 dagen?", 48, {24, 36, 120, 50}},
        {"Hoeveel seconden duren 2 minuten?", 120, {200, 60, 100, 240}},
        {"Hoeveel dagen duren 5 weken?", 35, {25, 30, 40, 12}},
        {"Hoeveel weken duren 21 dagen?", 3, {7, 4, 14, 2}}};
    for (const auto& fact : facts) {
        pool.AddNumber(fact.text, fact.value, fact.wrong, true, 1, 500);
    }
}


// Metres, centimetres and millimetres; kilograms and grams; litres and decilitres.
void Measures(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    struct Mixed {
        const char* big;
        const char* small;
        // How many small units go into one big unit.
        int factor;
    };
    const std::vector<Mixed> mixed = {{"m", "cm", 100}, {"kg", "g", 1000}, {"l", "dl", 10}, {"cm", "mm", 10},
                                      {"km", "m", 1000}};
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 900; ++attempt) {
        // made walks through the five unit pairs, six rounds for 30 questions. A refused attempt
        // keeps the same pair, so the spread stays even.
        const Mixed& m = mixed[static_cast<std::size_t>(made) % mixed.size()];
        const int big = dice.Range(1, 9);
        // Gives 1 to 9 for factor 10, tens up to 90 for 100 and hundreds up to 900 for 1000. small
        // thus stays below one big unit, which Verify checks.
        const int small = m.factor == 10 ? dice.Range(1, 9) : dice.Range(1, 9) * (m.factor / 10);
        const int right = big * m.factor + small;
        Verify((right - small) / m.factor == big && small < m.factor, "mixed units");
        // For 3 m and 40 cm the answer is 340, with 70, 43, 440 and 3040 as wrong ones. With
        // factor 10 the first candidate equals the answer, 3 cm and 4 mm being 34, and the other
        // three remain.
        made += pool.AddNumber("Hoeveel " + std::string(m.small) + " is " + N(big) + " " + m.big + " en " + N(small) +
                                   " " + m.small + "?",
                               right, {big * 10 + small, big + small, right + m.factor, big * m.factor * 10 + small},
                               true, 1, 100000)
                    ? 1
                    : 0;
    }
    struct Weight {
        const char* what;
        int grams;
    };
    const std::vector<Weight> weights = {{"Een pak boter", 250}, {"Een reep chocolade", 100}, {"Een appel", 200},
                                         {"Een zak snoep", 150}, {"Een potje confituur", 450}};
    for (const auto& w : weights) {
        for (int count = 2; count <= 4; ++count) {
            const int total = w.grams * count;
            // Two packs of 250 g make 500, against 750 and 250 for one pack more or less, 252 for
            // adding the count, and 600.
            pool.AddNumber(std::string(w.what) + " weegt " + N(w.grams) + " g. Hoeveel gram wegen er " + N(count) +
                               " samen?",
                           total, {total + w.grams, total - w.grams, w.grams + count, total + 100}, true, 1, 10000);
        }
    }
}

// Simple fractions of a number, and the perimeter of squares and rectangles.
void FractionsAndShapes(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    const std::vector<std::pair<int, const char*>> unit = {{2, "de helft"}, {3, "een derde"}, {4, "een kwart"},
                                                           {5, "een vijfde"}, {10, "een tiende"}};
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 900; ++attempt) {
        const auto& [d, name] = dice.Pick(unit);
        const int part = dice.Range(3, 20);
        const int whole = d * part;
        // Only a tenth can pass 100: a fifth of the largest part is 5 * 20 = 100, while 10 * 11 is
        // 110 and is drawn again.
        if (whole > 100) {
            continue;
        }
        Verify(part * d == whole, "unit fraction");
        // The list is a temporary, but the pointer picked from it leads to a string literal and
        // stays valid.
        const char* thing = dice.Pick(std::vector<const char*>{"knikkers", "kaartjes", "snoepjes", "stickers"});
        // A fifth of 40 is 8, with 32 for what is left over, 13, 20 for the half and 16. For a
        // half, what is left over equals the answer and so would whole / 2, so part + 1 steps in:
        // half of 24 offers 14, 13 and 24.
        made += pool.AddNumber("Wat is " + std::string(name) + " van " + N(whole) + " " + thing + "?", part,
                               {whole - part, part + d, whole / 2 == part ? part + 1 : whole / 2, part * 2}, true, 1,
                               100)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 600; ++attempt) {
        const int l = dice.Range(3, 20);
        // The width stays below the length, so the text is true to its words and the garden is
        // never a square.
        const int w = dice.Range(2, l - 1);
        const int right = 2 * (l + w);
        Verify(right / 2 - w == l, "perimeter");
        // For 8 by 5 the answer is 26, with 13 for two sides, 40 for the area, 28, and 21 for
        // three sides. The area can equal the perimeter, as 6 by 3 gives 18 for both; three
        // candidates are left then.
        made += pool.AddNumber("Een moestuin is " + N(l) + " m lang en " + N(w) +
                                   " m breed. Hoeveel meter omheining zet je er helemaal rond?",
                               right, {l + w, l * w, right + 2, 2 * l + w}, true, 1, 1000)
                    ? 1
                    : 0;
    }
    for (int side = 3; side <= 12; ++side) {
        // Side 5 gives 20, with the area 25, two sides 10, one unit of four too many 24, and 9.
        pool.AddNumber("Een vierkant heeft zijden van " + N(side) + " cm. Hoeveel cm is de omtrek?", 4 * side,
                       {side * side, 2 * side, 4 * side + 4, side + 4}, true, 1, 1000);
    }
}

// Sharing and grouping stories with the tables.
void Stories(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    struct Story {
        // %c stands for the product of %a and %b, so the division stories come out even.
        const char* text; // %a groups of %b
        bool multiply;
    };
    const std::vector<Story> stories = {
        {"In een zakje zitten %b knikkers. Hoeveel knikkers zitten er in %a zakjes?", true},
        {"Een zaal heeft %a rijen met elk %b stoelen. Hoeveel stoelen zijn er?", true},
        {"Een strip kost € %b. Hoeveel euro betaal je voor %a strips?", true},
        {"Oma verdeelt %c snoepjes eerlijk over %a kleinkinderen. Hoeveel snoepjes krijgt elk kind?", false},
        {"%c kinderen gaan op uitstap. In elk busje passen %b kinderen. Hoeveel busjes zijn er nodig?", false},
        {"Een rij heeft %b plantjes. Hoeveel plantjes staan er in %a rijen?", true},
        {"Een ticket voor het zwembad kost € %b. Hoeveel kosten %a tickets?", true},
        {"Je legt %c foto's in een album, %b op elke bladzijde. Hoeveel bladzijden vul je?", false}};
    int made = 0;
    for (int attempt = 0; made < 32 && attempt < 900; ++attempt) {
        // Takes the eight stories in turn, four times each for 32 questions; a refused attempt
        // retries the same story.
        const Story& story = stories[static_cast<std::size_t>(made) % stories.size()];
        const int a = dice.Range(3, 9);
        const int b = dice.Range(3, 9);
        std::string text = story.text;
        for (auto [mark, value] : {std::pair<const char*, int>{"%a", a}, {"%b", b}, {"%c", a * b}}) {
            // Replaces the first occurrence only, so a story may hold each mark once. A mark that
            // the story lacks is skipped.
            const auto at = text.find(mark);
            if (at != std::string::npos) {
                text.replace(at, 2, std::to_string(value));
            }
        }
        // A division story asks either for the number of groups, a, or for the size of one, b, and
        // the words in the text decide. With a = 4 and b = 6, 24 children at 6 per bus need 4
        // buses, while 24 sweets for 4 children give 6 each. A new story that asks for groups
        // needs its own word in this test, or it gets b.
        const int right = story.multiply ? a * b : (text.find("busjes") != std::string::npos ||
                                                    text.find("bladzijden") != std::string::npos
                                                        ? a
                                                        : b);
        Verify(story.multiply ? right == a * b : right * (right == a ? b : a) == a * b, "story table");
        // For 4 groups of 6 the candidates beside 24 are 10 for adding, 30 for a group more, 20
        // for one less in each group and 28 for one more in each. A division story with answer 6
        // offers 24, 7, 5 and 8.
        made += pool.AddNumber(text, right,
                               {story.multiply ? a + b : a * b, right + (story.multiply ? b : 1),
                                right - (story.multiply ? a : 1), story.multiply ? a * (b + 1) : right + 2},
                               true, 1, 1000)
                    ? 1
                    : 0;
    }
}

} // namespace

// With every loop filled and every fixed question accepted this comes to 406 questions, against a
// target of 300 (kGeneratedTarget). Lowering a loop's ceiling eats into that margin.
void DerdeMath::Generate(PoolBuilder& pool) {
    Tables(pool);
    Division(pool);
    NumbersTo1000(pool);
    Money(pool);
    Clock(pool);
    Measures(pool);
    FractionsAndShapes(pool);
    Stories(pool);
}

} // namespace content
