#include "tools/content/KleuterMath.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content {

namespace {

struct Thing {
    const char* one;
    const char* many;
};

const std::vector<Thing> kThings = {
    {"appel", "appels"},     {"ballon", "ballonnen"}, {"koekje", "koekjes"}, {"auto", "auto's"},
    {"knikker", "knikkers"}, {"bloem", "bloemen"},    {"vis", "vissen"},     {"snoepje", "snoepjes"},
    {"blokje", "blokken"},   {"sticker", "stickers"}, {"peer", "peren"},     {"schelp", "schelpen"}};

const std::vector<const char*> kNames = {"Noor", "Lucas", "Mila", "Finn", "Lore", "Jules", "Fien", "Arthur",
                                         "Nora", "Louis", "Ella", "Vic"};

std::string N(int value) { return std::to_string(value); }

void AfterAndBefore(PoolBuilder& pool) {
    for (int n = 1; n <= 9; ++n) {
        pool.AddNumber("Welk getal komt na " + N(n) + "?", n + 1, {n - 1, n + 2, n, n + 3}, false, 0, 10);
    }
    for (int n = 2; n <= 10; ++n) {
        pool.AddNumber("Welk getal komt vóór " + N(n) + "?", n - 1, {n + 1, n - 2, n, n + 2}, false, 0, 10);
    }
    for (int n = 1; n <= 9; ++n) {
        pool.AddNumber("Welk getal zit tussen " + N(n - 1) + " en " + N(n + 1) + "?", n,
                       {n + 2, n - 1 >= 0 ? n - 1 : n + 3, n + 1}, false, 0, 10);
    }
    for (int n = 0; n <= 9; ++n) {
        pool.AddNumber("Wat is 1 meer dan " + N(n) + "?", n + 1, {n, n + 2, n - 1}, false, 0, 10);
    }
    for (int n = 1; n <= 10; ++n) {
        pool.AddNumber("Wat is 1 minder dan " + N(n) + "?", n - 1, {n, n + 1, n - 2}, false, 0, 10);
    }
}

void CountingOn(PoolBuilder& pool) {
    for (int start = 1; start <= 6; ++start) {
        const int length = 3 + start % 2;
        std::string text = "Tel mee: ";
        for (int i = 0; i < length; ++i) {
            text += N(start + i) + (i + 1 < length ? ", " : ".");
        }
        const int next = start + length;
        Verify(next <= 10, "counting stays within ten");
        pool.AddNumber(text + " Welk getal komt daarna?", next, {next + 1, next - 1, next + 2}, false, 0, 10);
    }
    for (int start = 10; start >= 5; --start) {
        std::string text = "Tel terug: ";
        for (int i = 0; i < 3; ++i) {
            text += N(start - i) + (i < 2 ? ", " : ".");
        }
        const int next = start - 3;
        pool.AddNumber(text + " Welk getal komt daarna?", next, {next + 1, next - 1, start + 1}, false, 0, 10);
    }
}

void Listening(PoolBuilder& pool) {
    struct Sound {
        const char* intro;
        const char* word;
        std::vector<int> counts;
    };
    const std::vector<Sound> sounds = {{"Ik klap in mijn handen", "klap", {3, 5}},
                                       {"De trommel doet", "boem", {2, 4}},
                                       {"De poes zegt", "miauw", {1, 3}},
                                       {"De hond blaft", "waf", {4, 6}},
                                       {"De klok doet", "tik", {5, 2}},
                                       {"De eend zegt", "kwak", {6, 3}}};
    for (const auto& sound : sounds) {
        for (int count : sound.counts) {
            std::string said;
            for (int i = 0; i < count; ++i) {
                said += std::string(sound.word) + (i + 1 < count ? ", " : ".");
            }
            pool.AddNumber(std::string(sound.intro) + ": " + said + " Hoe vaak hoorde je " + sound.word + "?", count,
                           {count + 1, count - 1, count + 2}, false, 1, 10);
        }
    }
}

void AddAndTakeAway(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 14 && attempt < 200; ++attempt) {
        const Thing& thing = dice.Pick(kThings);
        const int have = dice.Range(1, 7);
        const int extra = dice.Range(1, 3);
        const int total = have + extra;
        if (total > 10) {
            continue;
        }
        Verify(total - extra == have, "adding");
        const std::string text = "Je hebt " + N(have) + " " + (have == 1 ? thing.one : thing.many) +
                                 ". Je krijgt er nog " + N(extra) + " bij. Hoeveel " + thing.many +
                                 " heb je nu?";
        made += pool.AddNumber(text, total, {total - 1, total + 1, have, extra}, false, 0, 10) ? 1 : 0;
    }
    struct Story {
        const char* before;    // "Er zitten ", then the number
        const char* what;      // " vogels op het dak."
        const char* goneOne;   // "Er vliegt er "
        const char* goneMany;  // "Er vliegen er "
        const char* goneTail;  // " weg."
        const char* question;  // "Hoeveel vogels zitten er nog?"
    };
    const std::vector<Story> stories = {
        {"Er zitten ", " vogels op het dak.", "Er vliegt er ", "Er vliegen er ", " weg.",
         "Hoeveel vogels zitten er nog?"},
        {"Er zwemmen ", " eendjes in de vijver.", "Er zwemt er ", "Er zwemmen er ", " weg.",
         "Hoeveel eendjes zwemmen er nog?"},
        {"Er spelen ", " kinderen op de speelplaats.", "Er gaat er ", "Er gaan er ", " naar huis.",
         "Hoeveel kinderen spelen er nog?"},
        {"Er zitten ", " kikkers op een blad.", "Er springt er ", "Er springen er ", " in het water.",
         "Hoeveel kikkers zitten er nog op het blad?"},
        {"Er liggen ", " koekjes op een bord.", "Jij eet er ", "Jij eet er ", " op.",
         "Hoeveel koekjes liggen er nog?"},
        {"Er hangen ", " ballonnen aan de muur.", "Er knalt er ", "Er knallen er ", ".",
         "Hoeveel ballonnen hangen er nog?"}};
    made = 0;
    for (int attempt = 0; made < 14 && attempt < 300; ++attempt) {
        const Story& story = dice.Pick(stories);
        const int have = dice.Range(3, 10);
        const int less = dice.Range(1, 3);
        const int left = have - less;
        Verify(left + less == have, "taking away");
        const std::string text = story.before + N(have) + story.what + " " +
                                 (less == 1 ? story.goneOne : story.goneMany) + N(less) + story.goneTail + " " +
                                 story.question;
        made += pool.AddNumber(text, left, {left + 1, left - 1, have, have + less}, false, 0, 10) ? 1 : 0;
    }
    const std::vector<std::pair<int, int>> hands = {{2, 3}, {3, 3}, {4, 2}, {5, 2}, {2, 2}, {5, 5}, {4, 4}, {3, 5}};
    for (const auto& [a, b] : hands) {
        pool.AddNumber("Je steekt " + N(a) + " vingers op aan de ene hand en " + N(b) +
                           " aan de andere hand. Hoeveel vingers steek je op?",
                       a + b, {a + b + 1, a + b - 1, a, b}, false, 0, 10);
    }
}

void MoreAndFewer(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 16 && attempt < 300; ++attempt) {
        const char* first = dice.Pick(kNames);
        const char* second = dice.Pick(kNames);
        if (std::string(first) == second) {
            continue;
        }
        const Thing& thing = dice.Pick(kThings);
        const int a = dice.Range(1, 10);
        const int b = made % 5 == 4 ? a : dice.Range(1, 10);
        const bool askMore = dice.Chance(50);
        const std::string right = a == b ? "evenveel" : ((a > b) == askMore ? first : second);
        const std::string other = right == first ? second : first;
        std::vector<std::string> wrong;
        if (a == b) {
            // With equal counts "niemand" would be right too; a child not in the question is plainly wrong.
            const char* third = *std::find_if(kNames.begin(), kNames.end(), [&](const char* name) {
                return std::string(name) != first && std::string(name) != second;
            });
            wrong = {first, second, third};
        } else {
            wrong = {other, "evenveel", "niemand"};
        }
        const std::string text = std::string(first) + " heeft " + N(a) + " " + (a == 1 ? thing.one : thing.many) +
                                 ". " + second + " heeft " + N(b) + " " + (b == 1 ? thing.one : thing.many) +
                                 ". Wie heeft er " + (askMore ? "meer" : "minder") + "?";
        made += pool.Add(text, right, wrong, false) ? 1 : 0;
    }
    made = 0;
    for (int attempt = 0; made < 16 && attempt < 300; ++attempt) {
        std::vector<int> numbers;
        while (numbers.size() < 4) {
            const int n = dice.Range(0, 10);
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) {
                numbers.push_back(n);
            }
        }
        const bool biggest = made % 2 == 0;
        const int right = biggest ? *std::max_element(numbers.begin(), numbers.end())
                                  : *std::min_element(numbers.begin(), numbers.end());
        std::vector<std::string> wrong;
        for (int n : numbers) {
            if (n != right) {
                wrong.push_back(N(n));
            }
        }
        const std::string text = std::string("Welk getal is het ") + (biggest ? "grootst" : "kleinst") + ": " +
                                 N(numbers[0]) + ", " + N(numbers[1]) + ", " + N(numbers[2]) + " of " +
                                 N(numbers[3]) + "?";
        made += pool.Add(text, N(right), wrong, false) ? 1 : 0;
    }
}

} // namespace

void KleuterMath::Generate(PoolBuilder& pool) {
    AfterAndBefore(pool);
    CountingOn(pool);
    Listening(pool);
    AddAndTakeAway(pool);
    MoreAndFewer(pool);
}

} // namespace content
