#include "tools/content/EersteMath.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/content/ArithmeticErrors.h"

namespace content {

namespace {

std::string N(int value) { return std::to_string(value); }

const std::vector<const char*> kGirls = {"Mila", "Lore", "Fien", "Nora", "Ella", "Noor"};
const std::vector<const char*> kBoys = {"Finn", "Jules", "Arthur", "Louis", "Vic", "Lucas"};

void Sums(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 500; ++attempt) {
        // Every third sum crosses ten: the step first graders practise most.
        const int a = dice.Range(made % 3 == 0 ? 3 : 1, made % 3 == 0 ? 9 : 15);
        const int b = dice.Range(1, made % 3 == 0 ? 9 : 20 - a);
        const int sum = a + b;
        if (sum > 20 || (made % 3 == 0 && sum <= 10)) {
            continue;
        }
        Verify(sum - b == a && sum - a == b, "sum to 20");
        const std::int64_t swapped = ArithmeticErrors::SwapDigits(sum);
        made += pool.AddNumber("Hoeveel is " + N(a) + " plus " + N(b) + "?", sum,
                               {sum - 1, sum + 1, sum - 10, swapped, a > b ? a - b : b - a, sum + 2}, made % 2 == 0,
                               0, 20)
                    ? 1
                    : 0;
    }
}

void Differences(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 500; ++attempt) {
        const int a = dice.Range(made % 3 == 0 ? 11 : 2, 20);
        const int b = dice.Range(1, made % 3 == 0 ? 9 : a);
        const int difference = a - b;
        if (difference < 0 || (made % 3 == 0 && a % 10 >= b)) {
            continue;
        }
        Verify(difference + b == a, "difference to 20");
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
    for (int attempt = 0; made < 14 && attempt < 300; ++attempt) {
        const int whole = dice.Range(5, made < 8 ? 10 : 20);
        const int part = dice.Range(1, whole - 1);
        const int rest = whole - part;
        Verify(part + rest == whole, "splitting");
        made += pool.AddNumber("Splits " + N(whole) + " in " + N(part) + " en hoeveel?", rest,
                               {rest + 1, rest - 1, whole + part <= 20 ? whole + part : rest + 2, part}, true, 0, 20)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 12 && attempt < 300; ++attempt) {
        const int a = dice.Range(2, 12);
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
        const char* start;  // "{name} heeft {a} stickers."
        const char* change; // " Ze krijgt er {b} bij."
        const char* ask;    // " Hoeveel stickers heeft ze nu?"
        bool adds;
        bool girl;
    };
    const std::vector<Story> stories = {
        {" heeft %a stickers.", " Ze krijgt er %b bij.", " Hoeveel stickers heeft ze nu?", true, true},
        {" heeft %a knikkers.", " Hij verliest er %b.", " Hoeveel knikkers heeft hij nog?", false, false},
        {" plukt %a bloemen.", " Daarna plukt ze er nog %b.", " Hoeveel bloemen heeft ze nu?", true, true},
        {" heeft %a euro in zijn spaarpot.", " Hij koopt een boekje van %b euro.",
         " Hoeveel euro heeft hij nog?", false, false},
        {" telt %a vissen in de vijver.", " Er komen er %b bij.", " Hoeveel vissen zwemmen er nu?", true, true},
        {" heeft %a snoepjes.", " Ze geeft er %b aan haar broer.", " Hoeveel snoepjes houdt ze zelf?", false, true},
        {" bouwt een toren van %a blokken.", " Er vallen er %b af.", " Hoeveel blokken staan er nog?", false, false},
        {" leest %a bladzijden.", " De dag erna leest hij er nog %b.", " Hoeveel bladzijden heeft hij dan gelezen?",
         true, false}};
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
    for (int attempt = 0; made < 16 && attempt < 400; ++attempt) {
        const Story& story = stories[static_cast<std::size_t>(made) % stories.size()];
        const char* name = dice.Pick(story.girl ? kGirls : kBoys);
        const int a = dice.Range(story.adds ? 3 : 6, story.adds ? 14 : 20);
        const int b = dice.Range(2, story.adds ? 20 - a : a - 1);
        const int result = story.adds ? a + b : a - b;
        if (result < 0 || result > 20 || b < 2) {
            continue;
        }
        Verify(story.adds ? result - b == a : result + b == a, "story sum");
        const std::string text = name + fill(story.start, a, b) + fill(story.change, a, b) + story.ask;
        made += pool.AddNumber(text, result,
                               {result + 1, result - 1, story.adds ? a - b : a + b, result + 10, result - 2}, true, 0,
                               20)
                    ? 1
                    : 0;
    }
}

void NumberLine(PoolBuilder& pool) {
    for (int n = 11; n <= 19; n += 2) {
        pool.AddNumber("Welk getal ligt tussen " + N(n - 1) + " en " + N(n + 1) + "?", n,
                       {n + 2, n - 2, ArithmeticErrors::SwapDigits(n)}, true, 0, 20);
    }
    for (int n = 10; n <= 19; n += 3) {
        pool.AddNumber("Welk getal komt na " + N(n) + "?", n + 1, {n - 1, n + 2, ArithmeticErrors::SwapDigits(n + 1)},
                       true, 0, 30);
    }
    for (int n = 12; n <= 20; n += 4) {
        pool.AddNumber("Welk getal komt vóór " + N(n) + "?", n - 1, {n + 1, n - 2, ArithmeticErrors::SwapDigits(n - 1)},
                       true, 0, 30);
    }
    const std::vector<std::vector<int>> sets = {{12, 21, 15, 9}, {18, 13, 19, 11}, {14, 17, 10, 16},
                                                {20, 2, 12, 19},  {16, 6, 13, 15}, {11, 19, 17, 8}};
    int index = 0;
    for (const auto& numbers : sets) {
        const bool biggest = index++ % 2 == 0;
        int right = numbers[0];
        for (int n : numbers) {
            right = biggest ? std::max(right, n) : std::min(right, n);
        }
        std::vector<std::string> wrong;
        for (int n : numbers) {
            if (n != right) {
                wrong.push_back(N(n));
            }
        }
        pool.Add(std::string("Welk getal is het ") + (biggest ? "grootst" : "kleinst") + ": " + N(numbers[0]) + ", " +
                     N(numbers[1]) + ", " + N(numbers[2]) + " of " + N(numbers[3]) + "?",
                 N(right), wrong, true);
    }
    for (int n = 13; n <= 19; n += 2) {
        pool.AddNumber("Hoeveel is 1 tiental en " + N(n - 10) + " eenheden?", n,
                       {ArithmeticErrors::SwapDigits(n), n - 10, n + 10, 10 + n % 10 + 1}, true, 0, 99);
    }
}

} // namespace

void EersteMath::Generate(PoolBuilder& pool) {
    Sums(pool);
    Differences(pool);
    Splitting(pool);
    Stories(pool);
    NumberLine(pool);
}

} // namespace content
