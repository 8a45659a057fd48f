/*
 * Builds Dutch arithmetic questions with their answer and plausible wrong answers, and hands them
 * to the pool given to Generate. Each helper covers one topic. Some draw numbers from the pool's
 * dice until a quota is met or the attempts run out, others walk a fixed range once. The right
 * answer is computed here, often cross-checked with Verify by the inverse operation, and the
 * pool's return value tells the drawing loops whether a question counts. Since the dice are
 * shared, the order of the helpers and of their draws determines the content.
 */
#include "tools/content/EersteMath.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/content/ArithmeticErrors.h"
#include "tools/content/NumberFormat.h"

namespace content {

namespace {

// First grade: every number, in the question and in the answers, stays within
// 20 (the builder stops the run otherwise). Texts are read aloud, so amounts
// are "3 euro" and times "4 uur", the way they are said.

std::string N(int value) { return std::to_string(value); }

// Kept apart from the boys' names because the story texts contain "ze" or "hij", so the name has
// to agree with the pronoun.
const std::vector<const char*> kGirls = {"Mila", "Lore", "Fien", "Nora", "Ella", "Noor", "Lina", "Zoë"};
const std::vector<const char*> kBoys = {"Finn", "Jules", "Arthur", "Louis", "Vic", "Lucas", "Adam", "Mats"};

// The kind of sum follows made, not attempt, so a skipped or refused draw is retried as the same
// kind. The attempt limit ends the loop with fewer than 60 sums when too many draws fail.
void Sums(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 60 && attempt < 1500; ++attempt) {
        // Every third sum crosses ten: the step first graders practise most.
        const bool bridge = made % 3 == 0;
        const int a = dice.Range(bridge ? 3 : 1, bridge ? 9 : 15);
        // Without a bridge, b is capped at 20 - a, so a = 15 allows at most 5. With a bridge both
        // terms are single digits and the sum can't pass 18.
        const int b = dice.Range(1, bridge ? 9 : 20 - a);
        const int sum = a + b;
        // Bridge draws that stay at or below ten are thrown away: 3 + 5 = 8 is drawn again, 8 + 5
        // = 13 is kept.
        if (sum > 20 || (bridge && sum <= 10)) {
            continue;
        }
        Verify(sum - b == a && sum - a == b, "sum to 20");
        const std::int64_t swapped = ArithmeticErrors::SwapDigits(sum);
        // The wrong answers mimic slips: one off, a forgotten or extra ten, and subtracting
        // instead of adding. For 8 + 5 = 13 they include 12, 14, 3 and again 3 from 8 - 5. The
        // last two arguments are the limits for this grade.
        made += pool.AddNumber("Hoeveel is " + N(a) + " plus " + N(b) + "?", sum,
                               {sum - 1, sum + 1, sum - 10, swapped, a > b ? a - b : b - a, sum + 2}, made % 2 == 0,
                               0, 20)
                    ? 1
                    : 0;
    }
}

// Works like Sums, with the same quota and retry scheme, but passes the opposite parity of made
// for the flag after the wrong answers.
void Differences(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 60 && attempt < 1500; ++attempt) {
        const bool bridge = made % 3 == 0;
        const int a = dice.Range(bridge ? 11 : 2, 20);
        const int b = dice.Range(1, bridge ? 9 : a);
        const int difference = a - b;
        // A subtraction crosses ten only when the units of a are smaller than b. 13 - 5 is kept
        // because 3 < 5, while 17 - 5 is drawn again because 7 >= 5. With a = 20 the units are 0,
        // so any b passes.
        if (difference < 0 || (bridge && a % 10 >= b)) {
            continue;
        }
        Verify(difference + b == a, "difference to 20");
        // Adding instead of subtracting is offered only while it fits within 20: 12 - 5 gives 17
        // as a wrong answer, but 15 - 8 would give 23, so difference + 2 = 9 takes its place.
        made += pool.AddNumber("Hoeveel is " + N(a) + " min " + N(b) + "?", difference,
                               {difference + 1, difference - 1, a + b <= 20 ? a + b : difference + 2,
                                difference + 10, difference - 10 >= 0 ? difference - 10 : difference + 3},
                               made % 2 == 1, 0, 20)
                    ? 1
                    : 0;
    }
}

void Splitting(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 600; ++attempt) {
        // The first twelve accepted questions split numbers up to 10, the later ones go up to 20.
        // Because part stops at whole - 1, the rest is at least 1.
        const int whole = dice.Range(5, made < 12 ? 10 : 20);
        const int part = dice.Range(1, whole - 1);
        const int rest = whole - part;
        Verify(part + rest == whole, "splitting");
        made += pool.AddNumber("Splits " + N(whole) + " in " + N(part) + " en hoeveel?", rest,
                               {rest + 1, rest - 1, whole + part <= 20 ? whole + part : rest + 2, part}, true, 0, 20)
                    ? 1
                    : 0;
    }
    // The counter restarts so the missing-addend questions get their own quota of 30, whatever the
    // first loop reached.
    made = 0;
    for (int attempt = 0; made < 30 && attempt < 600; ++attempt) {
        const int a = dice.Range(2, 15);
        // Starting at a + 2 makes the missing number at least 2, so missing - 1 is still a
        // positive wrong answer. The cap of 15 on a leaves room for this below 20.
        const int target = dice.Range(a + 2, 20);
        const int missing = target - a;
        Verify(a + missing == target, "missing addend");
        made += pool.AddNumber("Hoeveel moet je bij " + N(a) + " doen om " + N(target) + " te krijgen?", missing,
                               {missing + 1, missing - 1, target, a + target <= 20 ? a + target : missing + 2}, true,
                               0, 20)
                    ? 1
                    : 0;
    }
}

void Stories(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    struct Story {
        const char* start;  // after the name: " heeft %a stickers."
        const char* change; // " Ze krijgt er %b bij."
        const char* ask;    // " Hoeveel stickers heeft ze nu?"
        // Selects both the operation and the number ranges, so it has to match what the change
        // sentence says happens.
        bool adds;
        // Selects the name list and has to match any pronoun in the three text parts.
        bool girl;
    };
    const std::vector<Story> stories = {
        {" heeft %a stickers.", " Ze krijgt er %b bij.", " Hoeveel stickers heeft ze nu?", true, true},
        {" heeft %a knikkers.", " Hij verliest er %b.", " Hoeveel knikkers heeft hij nog?", false, false},
        {" plukt %a bloemen.", " Daarna plukt ze er nog %b.", " Hoeveel bloemen heeft ze nu?", true, true},
        {" heeft %a euro in zijn spaarpot.", " Hij koopt een boekje van %b euro.", " Hoeveel euro heeft hij nog?",
         false, false},
        {" telt %a vissen in de vijver.", " Er komen er %b bij.", " Hoeveel vissen zwemmen er nu?", true, true},
        {" heeft %a snoepjes.", " Ze geeft er %b aan haar broer.", " Hoeveel snoepjes houdt ze zelf?", false, true},
        {" bouwt een toren van %a blokken.", " Er vallen er %b af.", " Hoeveel blokken staan er nog?", false, false},
        {" leest %a bladzijden.", " De dag erna leest hij er nog %b.", " Hoeveel bladzijden heeft hij dan gelezen?",
         true, false},
        {" zet %a stoelen klaar.", " Daarna zet hij er nog %b bij.", " Hoeveel stoelen staan er nu klaar?", true,
         false},
        {" heeft %a ballonnen.", " Er vliegen er %b weg.", " Hoeveel ballonnen heeft ze nog?", false, true},
        {" bakt %a koekjes.", " Haar vriendinnen eten er %b op.", " Hoeveel koekjes liggen er nog?", false, true},
        {" ziet %a vogels in de boom.", " Er komen er nog %b bij.", " Hoeveel vogels zitten er nu in de boom?", true,
         false}};
    // Takes the text by value, so the template stays intact for its next use. Each mark is two
    // characters long and only its first occurrence is replaced; a mark that is absent is skipped,
    // which lets one function serve both the start and the change part.
    auto fill = [](std::string text, int a, int b) {
        for (auto [mark, value] : {std::pair<const char*, int>{"%a", a}, {"%b", b}}) {
            const auto at = text.find(mark);
            if (at != std::string::npos) {
                text.replace(at, 2, std::to_string(value));
            }
        }
        return text;
    };
    int made = 0;
    for (int attempt = 0; made < 48 && attempt < 1200; ++attempt) {
        // Indexing by made cycles through the twelve templates, so a full quota of 48 uses each
        // one four times. A refused question tries the same template again with new numbers.
        const Story& story = stories[static_cast<std::size_t>(made) % stories.size()];
        const char* name = dice.Pick(story.girl ? kGirls : kBoys);
        const int a = dice.Range(story.adds ? 3 : 6, story.adds ? 14 : 20);
        // When adding, a is at most 14, so b has room from 2 to at least 6 and the result can't
        // pass 20. When taking away, b stops at a - 1, so something is always left.
        const int b = dice.Range(2, story.adds ? 20 - a : a - 1);
        const int result = story.adds ? a + b : a - b;
        if (result < 0 || result > 20 || b < 2) {
            continue;
        }
        Verify(story.adds ? result - b == a : result + b == a, "story sum");
        // The ask part is appended without fill, so a %a or %b placed there would end up in the
        // question as written.
        const std::string text = name + fill(story.start, a, b) + fill(story.change, a, b) + story.ask;
        const int opposite = story.adds ? a - b : a + b;
        made += pool.AddNumber(text, result,
                               {result + 1, result - 1, opposite <= 20 ? opposite : result + 2, result + 10,
                                result - 2},
                               true, 0, 20)
                    ? 1
                    : 0;
    }
}

// Apart from the biggest-or-smallest questions, these are fixed series over small ranges. The loop
// limits keep each answer within 20, and a refused question is simply not replaced.
void NumberLine(PoolBuilder& pool) {
    for (int n = 11; n <= 19; ++n) {
        pool.AddNumber("Welk getal ligt tussen " + N(n - 1) + " en " + N(n + 1) + "?", n,
                       {n + 1 <= 20 ? n + 1 : n - 2, n - 1, ArithmeticErrors::SwapDigits(n)}, true, 0, 20);
    }
    for (int n = 10; n <= 19; ++n) {
        pool.AddNumber("Welk getal komt na " + N(n) + "?", n + 1, {n - 1, n + 2, ArithmeticErrors::SwapDigits(n + 1)},
                       true, 0, 20);
    }
    for (int n = 12; n <= 20; ++n) {
        pool.AddNumber("Welk getal komt vóór " + N(n) + "?", n - 1, {n + 1, n - 2, ArithmeticErrors::SwapDigits(n - 1)},
                       true, 0, 20);
    }
    for (int n = 11; n <= 19; ++n) {
        // The singular "eenheid" is needed only for 11. For 14 the wrong answers include 4, where
        // the ten is dropped, and its neighbours 15 and 13.
        pool.AddNumber("Hoeveel is 1 tiental en " + N(n - 10) + (n == 11 ? " eenheid?" : " eenheden?"), n,
                       {ArithmeticErrors::SwapDigits(n), n - 10, n + 1, 10 + n % 10 - 1}, true, 0, 20);
    }
    int made = 0;
    for (int attempt = 0; made < 16 && attempt < 400; ++attempt) {
        // The flag flips after each accepted question, so a full set of sixteen is divided evenly
        // between the two variants.
        made += pool.AddBiggestOrSmallest(2, 20, made % 2 == 0, true) ? 1 : 0;
    }
    // Counting in twos, forward.
    for (int start = 2; start <= 12; start += 2) {
        // The largest start, 12, reads 12, 14, 16 with answer 18, and its largest wrong answer is
        // 12 + 8 = 20, which is why the loop stops there.
        pool.AddNumber("Tel verder met sprongen van 2: " + N(start) + ", " + N(start + 2) + ", " + N(start + 4) +
                           ". Welk getal komt daarna?",
                       start + 6, {start + 5, start + 7, start + 8}, true, 0, 20);
    }
}

void DoublesAndHalves(PoolBuilder& pool) {
    for (int n = 1; n <= 10; ++n) {
        // Stops at n = 10 because its double is exactly 20. The candidate n + 2 stands for adding
        // two instead of doubling: 7 gives 9 rather than 14.
        pool.AddNumber("Wat is het dubbel van " + N(n) + "?", 2 * n, {2 * n + 1, 2 * n - 1, n + 2, n}, true, 0, 20);
    }
    for (int n = 1; n <= 10; ++n) {
        Verify((2 * n) / 2 == n, "half");
        // Here 2 * n - 2 is the matching slip, taking two away instead of halving: 14 gives 12
        // rather than 7.
        pool.AddNumber("Wat is de helft van " + N(2 * n) + "?", n, {n + 1, n - 1, 2 * n - 2, n + 2}, true, 0, 20);
    }
}

// Coins and notes as a six-year-old meets them: 1 and 2 euro coins, 5, 10 and 20 euro notes.
void Money(PoolBuilder& pool) {
    auto euro = [](int n) { return N(n) + " euro"; };
    // Amounts carry the word "euro", so the wrong numbers are picked first and then turned into
    // text for Add. Three elements are read without a size check, so PickWrong has to deliver at
    // least three.
    auto euros = [&](int right, std::vector<std::int64_t> candidates) {
        const auto wrong = pool.PickWrong(right, std::move(candidates), 1, 20);
        return std::vector<std::string>{euro(wrong[0]), euro(wrong[1]), euro(wrong[2])};
    };
    for (int twos = 1; twos <= 4; ++twos) {
        for (int ones = 1; ones <= 3; ++ones) {
            const int total = 2 * twos + ones;
            // For three 2 euro coins and one 1 euro coin the answer is 7. Counting coins instead
            // of their value gives 4, and mixing up the two coin values gives 5.
            pool.Add("In je portemonnee zitten " + N(twos) + (twos == 1 ? " munt" : " munten") + " van 2 euro en " +
                         N(ones) + (ones == 1 ? " munt" : " munten") + " van 1 euro. Hoeveel euro is dat samen?",
                     euro(total), euros(total, {twos + ones, total + 1, total - 1, 2 * ones + twos}), false);
        }
    }
    // Each price has to stay below 10, the smaller note, so there is change to give back.
    // Neighbours are also bought together further down, so the order matters: the pairs now cost
    // 10, 11, 10 and 13, and a pair may not exceed 20.
    const std::vector<std::pair<const char*, int>> toys = {{"een bal", 4},      {"een boekje", 6}, {"een potlood", 2},
                                                           {"een knuffel", 9},  {"een pet", 7},    {"een ijsje", 3},
                                                           {"een puzzel", 8},   {"een frisbee", 5}};
    for (const auto& [toy, price] : toys) {
        for (int note : {10, 20}) {
            const int back = note - price;
            Verify(back + price == note, "change");
            pool.Add(std::string("Je koopt ") + toy + " van " + euro(price) + ". Je betaalt met een briefje van " +
                         euro(note) + ". Hoeveel euro krijg je terug?",
                     euro(back), euros(back, {back + 1, back - 1, price, back + 2}), false);
        }
    }
    // Steps by two, so each toy appears in one pair. With an odd number of toys the last one would
    // be left out.
    for (std::size_t i = 0; i + 1 < toys.size(); i += 2) {
        const auto& [first, a] = toys[i];
        const auto& [second, b] = toys[i + 1];
        pool.Add(std::string("Je koopt ") + first + " van " + euro(a) + " en " + second + " van " + euro(b) +
                     ". Hoeveel euro betaal je samen?",
                 euro(a + b), euros(a + b, {a + b + 1, a + b - 1, a > b ? a - b : b - a, a + b + 2}), false);
    }
}

// Whole and half hours on the clock, said as a first grader says them.
void Clock(PoolBuilder& pool) {
    auto hour = [](int h) { return N(h) + " uur"; };
    for (int h = 1; h <= 12; ++h) {
        // Cycles through 2, 3 and 1 hours as h rises, which varies the step without using the
        // dice.
        const int later = h % 3 + 1;
        // Wraps on a twelve-hour clock without ever giving 0: 3 hours after 11 is (11 + 3 - 1) %
        // 12 + 1 = 2.
        const int at = (h + later - 1) % 12 + 1;
        pool.Add("Het is " + hour(h) + ". Hoe laat is het " + N(later) + " uur later?",
                 hour(at),
                 {hour((h + later) % 12 + 1), hour(h), hour(h > later ? h - later : h + 12 - later)}, false);
    }
    for (int h = 1; h <= 12; ++h) {
        const std::string right = NumberFormat::ClockWords(h, 0);
        // Four candidates are supplied because they can coincide with the answer: at h = 12 the 12
        // o'clock candidate is the right time. The calls also pass hours 0 and 13 at the ends of
        // the loop, so ClockWords has to cope with both.
        pool.AddFirstDistinct("De kleine wijzer staat op de " + N(h) + ", de grote wijzer op de 12. Hoe laat is het?",
                              right,
                              {NumberFormat::ClockWords(h, 30), NumberFormat::ClockWords(h + 1, 0),
                               NumberFormat::ClockWords(12, 0), NumberFormat::ClockWords(h - 1, 0)},
                              false);
    }
    for (int h = 1; h <= 12; ++h) {
        // The grote wijzer on the 6 and the kleine between h and h+1 is "half h+1": the classic slip is "half h".
        const std::string right = NumberFormat::ClockWords(h, 30);
        // The hour after 12 is shown as 1 through h % 12 + 1. Between 3 and 4 the answer is the
        // half hour of h = 3, and the first wrong answer is the one of h = 2.
        pool.AddFirstDistinct("De grote wijzer staat op de 6. De kleine wijzer staat tussen de " + N(h) + " en de " +
                                  N(h % 12 + 1) + ". Hoe laat is het?",
                              right,
                              {NumberFormat::ClockWords(h - 1, 30), NumberFormat::ClockWords(h, 0),
                               NumberFormat::ClockWords(h + 1, 0), NumberFormat::ClockWords(h + 1, 30)},
                              false);
    }
}

void DaysAndMeasures(PoolBuilder& pool) {
    const std::vector<std::string> days = {"maandag", "dinsdag", "woensdag", "donderdag",
                                           "vrijdag", "zaterdag", "zondag"};
    // Counted on from today: "welke dag komt na maandag" is asked in world orientation already.
    for (std::size_t d = 0; d < days.size(); ++d) {
        const std::string& next = days[(d + 1) % 7];
        // Adding 6 is one day back modulo 7 without a negative index: for maandag, 0 + 6 gives
        // zondag.
        const std::string& before = days[(d + 6) % 7];
        // The offsets 6, 2 and 4 differ from each other and from the right offset 1, so the four
        // options are four different days.
        pool.Add("Vandaag is het " + days[d] + ". Welke dag is het morgen?", next,
                 {before, days[(d + 2) % 7], days[(d + 4) % 7]}, false);
        pool.Add("Gisteren was het " + before + ". Welke dag is het vandaag?", days[d],
                 {before, days[(d + 5) % 7], next}, false);
    }
    // In each row a has to be greater than b, since the difference is taken as a - b and the text
    // names the longer object first. Both lengths must stay within 20.
    struct Length {
        const char* longer;
        int a;
        const char* shorter;
        int b;
    };
    const std::vector<Length> lengths = {{"Een potlood", 15, "een gom", 4},    {"Een lat", 20, "een krijtje", 8},
                                         {"Een schoen", 18, "een lepel", 13}, {"Een boek", 19, "een schrift", 17},
                                         {"Een vork", 18, "een theelepel", 12}, {"Een stokje", 16, "een stift", 9}};
    for (const auto& l : lengths) {
        const int difference = l.a - l.b;
        Verify(difference + l.b == l.a, "length difference");
        // The sum of the lengths is a wrong answer only when it fits: 15 and 4 give 19, but 20 and
        // 8 would give 28, so the shorter length 8 is offered instead.
        pool.AddNumber(std::string(l.longer) + " is " + N(l.a) + " cm lang, " + l.shorter + " " + N(l.b) +
                           " cm. Hoeveel cm is het verschil?",
                       difference, {difference + 1, difference - 1, l.a + l.b <= 20 ? l.a + l.b : l.b}, true, 0, 20);
    }
}

} // namespace

// The topics share one dice sequence, so moving a call or adding a draw in one topic changes the
// numbers drawn in later ones, even with the same seed.
void EersteMath::Generate(PoolBuilder& pool) {
    Sums(pool);
    Differences(pool);
    Splitting(pool);
    Stories(pool);
    NumberLine(pool);
    DoublesAndHalves(pool);
    Money(pool);
    Clock(pool);
    DaysAndMeasures(pool);
}

} // namespace content
