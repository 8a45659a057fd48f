/*
 * Fills the pool with short Dutch counting, comparing, ordering and shape questions whose numeric
 * answers lie between 0 and 10. Small topics are enumerated completely with nested loops, larger
 * ones are sampled with the pool's dice until a quota or an attempt limit is reached. Sentences
 * are put together from word tables that hold singular and plural forms, so the grammar follows
 * the number drawn. Generate runs the topics in a fixed order, and as they share one random
 * sequence, that order is part of the result.
 */
#include "tools/content/KleuterMath.h"

#include <algorithm>
#include <string>
#include <vector>

namespace content {

namespace {

// Everything here is heard, not read: numbers up to ten, short sentences, and
// no answer that the wording of the question makes defensible.

struct Thing {
    // Used for a count of exactly 1.
    const char* one;
    // Used for other counts, zero included, and after "Hoeveel", which takes the plural whatever
    // the answer is.
    const char* many;
};

const std::vector<Thing> kThings = {
    {"appel", "appels"},     {"ballon", "ballonnen"}, {"koekje", "koekjes"}, {"auto", "auto's"},
    {"knikker", "knikkers"}, {"bloem", "bloemen"},    {"vis", "vissen"},     {"snoepje", "snoepjes"},
    {"blokje", "blokjes"},   {"sticker", "stickers"}, {"peer", "peren"},     {"schelp", "schelpen"},
    {"boek", "boeken"},      {"potlood", "potloden"}, {"kers", "kersen"},    {"eitje", "eitjes"}};

// Names that do not sound alike when read aloud.
const std::vector<const char*> kNames = {"Noor", "Lucas", "Mila", "Finn", "Lore", "Jules", "Fien", "Arthur",
                                         "Sara", "Louis", "Ella", "Vic"};

std::string N(int value) { return std::to_string(value); }
// Gives "1 appel" for one and "3 appels" for three.
std::string Count(int n, const Thing& thing) { return N(n) + " " + (n == 1 ? thing.one : thing.many); }

// Goes through six fixed series without dice. Each loop ends where its answer reaches the edge of
// 0 to 10, so changing a limit by one can push an answer outside the range.
void AfterAndBefore(PoolBuilder& pool) {
    for (int n = 1; n <= 9; ++n) {
        // The number just heard, n, is among the wrong answers, and so is n - 1 for counting the
        // wrong way: after 4 comes 5, against 3, 6, 4 and 7.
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
        // Starts at 1 so the smallest answer is 0.
        pool.AddNumber("Wat is 1 minder dan " + N(n) + "?", n - 1, {n, n + 1, n - 2}, false, 0, 10);
    }
    for (int n = 0; n <= 8; ++n) {
        // Ends at 8 because 8 + 2 is the last answer within ten. Here n + 1 is the slip of adding
        // only one.
        pool.AddNumber("Wat is 2 meer dan " + N(n) + "?", n + 2, {n + 1, n + 3, n}, false, 0, 10);
    }
}

void CountingOn(PoolBuilder& pool) {
    for (int start = 0; start <= 7; ++start) {
        for (int length : {3, 4}) {
            // Only the row 7, 8, 9, 10 is dropped, as its next number would be 11. The other
            // starts and lengths give fifteen questions.
            if (start + length > 10) {
                continue;
            }
            std::string text = "Tel mee: ";
            for (int i = 0; i < length; ++i) {
                // A comma follows each number but the last, which gets the full stop: start 4 with
                // length 3 reads "4, 5, 6." and asks for 7.
                text += N(start + i) + (i + 1 < length ? ", " : ".");
            }
            const int next = start + length;
            Verify(next <= 10, "counting stays within ten");
            pool.AddNumber(text + " Welk getal komt daarna?", next, {next + 1, next - 1, next + 2}, false, 0, 10);
        }
    }
    // Counting back stops at start 4, which reads 4, 3, 2 and leaves 1 as the answer.
    for (int start = 10; start >= 4; --start) {
        std::string text = "Tel terug: ";
        for (int i = 0; i < 3; ++i) {
            text += N(start - i) + (i < 2 ? ", " : ".");
        }
        const int next = start - 3;
        // The candidate start + 1 continues the row in the wrong direction. For start 10 that
        // would be 11, so next + 2 = 9 replaces it.
        pool.AddNumber(text + " Welk getal komt daarna?", next, {next + 1, next - 1, start + 1 <= 10 ? start + 1 : next + 2},
                       false, 0, 10);
    }
}

// The question names who made the sound, never the sound itself: read aloud,
// "Hoe vaak hoorde je miauw?" would be one more "miauw".
void Listening(PoolBuilder& pool) {
    struct Sound {
        const char* intro; // "De poes zegt"
        const char* word;  // "miauw"
        const char* ask;   // "Hoe vaak miauwde de poes?"
    };
    const std::vector<Sound> sounds = {{"Ik klap in mijn handen", "klap", "Hoe vaak klapte ik?"},
                                       {"De trommel doet", "boem", "Hoe vaak klonk de trommel?"},
                                       {"De poes zegt", "miauw", "Hoe vaak miauwde de poes?"},
                                       {"De hond blaft", "waf", "Hoe vaak blafte de hond?"},
                                       {"De klok doet", "tik", "Hoe vaak tikte de klok?"},
                                       {"De eend zegt", "kwak", "Hoe vaak kwaakte de eend?"},
                                       {"De koe zegt", "boe", "Hoe vaak loeide de koe?"},
                                       {"De bel doet", "ring", "Hoe vaak ging de bel?"}};
    for (const auto& sound : sounds) {
        // Each sound is repeated one to six times, giving six questions per sound without any
        // dice.
        for (int count = 1; count <= 6; ++count) {
            std::string said;
            for (int i = 0; i < count; ++i) {
                said += std::string(sound.word) + (i + 1 < count ? ", " : ".");
            }
            // The lower limit is 1 here, not 0, because the sound is heard at least once. With a
            // single "klap", count - 1 is 0 and falls outside that limit.
            pool.AddNumber(std::string(sound.intro) + ": " + said + " " + sound.ask, count,
                           {count + 1, count - 1, count + 2}, false, 1, 10);
        }
    }
}

// Combines three series: 40 drawn additions, 40 drawn subtraction stories, and the full five by
// five table of fingers on two hands. The drawn loops count accepted questions only and may end
// early at the attempt limit.
void AddAndTakeAway(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 40 && attempt < 600; ++attempt) {
        const Thing& thing = dice.Pick(kThings);
        const int have = dice.Range(1, 7);
        // At most 7 + 3, so the total can't pass ten.
        const int extra = dice.Range(1, 3);
        const int total = have + extra;
        if (total > 10) {
            continue;
        }
        Verify(total - extra == have, "adding");
        const std::string text = "Je hebt " + Count(have, thing) + ". Je krijgt er nog " + N(extra) +
                                 " bij. Hoeveel " + thing.many + " heb je nu?";
        // Both numbers from the story are offered as wrong answers, for a child who repeats what
        // was heard instead of adding.
        made += pool.AddNumber(text, total, {total - 1, total + 1, have, extra}, false, 0, 10) ? 1 : 0;
    }
    struct Story {
        const char* before;    // "Er zitten ", then the number
        const char* what;      // " vogels op het dak."
        // The verb agrees with the number that leaves, not with the number at the start. Where
        // someone else acts, as in "Jij eet er", both forms are the same.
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
         "Hoeveel koekjes liggen er nog op het bord?"},
        {"Er hangen ", " ballonnen aan de muur.", "Er knalt er ", "Er knallen er ", ".",
         "Hoeveel ballonnen hangen er nog?"},
        {"Er staan ", " bloemen in de vaas.", "Mama neemt er ", "Mama neemt er ", " uit.",
         "Hoeveel bloemen staan er nog in de vaas?"},
        {"Er slapen ", " poesjes in de mand.", "Er loopt er ", "Er lopen er ", " weg.",
         "Hoeveel poesjes slapen er nog in de mand?"}};
    made = 0;
    for (int attempt = 0; made < 40 && attempt < 600; ++attempt) {
        const Story& story = dice.Pick(stories);
        // At least 3, so the plural opening sentence is always correct, and with at most 3 taken
        // away the result never drops below 0.
        const int have = dice.Range(3, 10);
        const int less = dice.Range(1, 3);
        const int left = have - less;
        Verify(left + less == have, "taking away");
        // With 5 and 1 the first story reads "Er zitten 5 vogels op het dak. Er vliegt er 1 weg.
        // Hoeveel vogels zitten er nog?" The spaces around the numbers come from the table, those
        // between sentences are added here.
        const std::string text = story.before + N(have) + story.what + " " +
                                 (less == 1 ? story.goneOne : story.goneMany) + N(less) + story.goneTail + " " +
                                 story.question;
        made += pool.AddNumber(text, left, {left + 1, left - 1, have, have + less}, false, 0, 10) ? 1 : 0;
    }
    for (int a = 1; a <= 5; ++a) {
        for (int b = 1; b <= 5; ++b) {
            // Only the first hand names the fingers, so only a decides between singular and
            // plural. Both 2 and 3 and 3 and 2 are asked, since the sentences differ.
            pool.AddNumber("Je steekt " + N(a) + (a == 1 ? " vinger" : " vingers") + " op aan de ene hand en " +
                               N(b) + " aan de andere hand. Hoeveel vingers steek je op?",
                           a + b, {a + b + 1, a + b - 1, a, b}, false, 0, 10);
        }
    }
}

void TwoDice(PoolBuilder& pool) {
    for (int a = 1; a <= 6; ++a) {
        // Starting b at a gives each pair of dice once, without its mirror image. The second
        // condition drops 5 with 6 and 6 with 6, whose totals exceed ten, which leaves nineteen
        // throws.
        for (int b = a; b <= 6 && a + b <= 10; ++b) {
            pool.AddNumber("Je gooit met twee dobbelstenen. De ene toont " + N(a) + (a == 1 ? " stip" : " stippen") +
                               ", de andere " + N(b) + ". Hoeveel stippen zijn dat samen?",
                           a + b, {a + b + 1, a + b - 1, a == b ? a + b + 2 : b}, false, 0, 10);
        }
    }
}

// Three series with separate quotas: who has more or fewer, how many make "evenveel", and the
// biggest or smallest number.
void MoreAndFewer(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 30 && attempt < 600; ++attempt) {
        const char* first = dice.Pick(kNames);
        const char* second = dice.Pick(kNames);
        const Thing& thing = dice.Pick(kThings);
        const int a = dice.Range(1, 10);
        const int b = dice.Range(1, 10);
        // Equal amounts have to be skipped because "evenveel" is offered as a wrong answer below
        // and would then be right. The names are compared as text, and two equal names would leave
        // the question without a clear answer.
        if (std::string(first) == second || a == b) {
            continue;
        }
        const bool askMore = dice.Chance(50);
        // The first child is right when "has more" and "asked for more" agree. With 3 against 7
        // and "minder" asked, both are false, so the first child, who has 3, is the answer.
        const std::string right = (a > b) == askMore ? first : second;
        const std::string other = right == first ? second : first;
        const std::string text = std::string(first) + " heeft " + Count(a, thing) + ". " + second + " heeft " +
                                 Count(b, thing) + ". Wie heeft er " + (askMore ? "meer" : "minder") + "?";
        made += pool.Add(text, right, {other, "evenveel", "niemand"}, false) ? 1 : 0;
    }
    // "Evenveel" taught on its own: the count is asked, so no second answer can be right.
    made = 0;
    for (int attempt = 0; made < 14 && attempt < 300; ++attempt) {
        const char* first = dice.Pick(kNames);
        const char* second = dice.Pick(kNames);
        const Thing& thing = dice.Pick(kThings);
        // At least 2, so the noun is always plural and a - 1 stays positive.
        const int a = dice.Range(2, 9);
        if (std::string(first) == second) {
            continue;
        }
        // Doubling, as if both children's things were counted together, is a wrong answer while it
        // fits: 4 gives 8, but 7 would give 14, so 7 + 2 = 9 is used.
        made += pool.AddNumber(std::string(first) + " heeft " + Count(a, thing) + ". " + second +
                                   " heeft er evenveel. Hoeveel " + thing.many + " heeft " + second + "?",
                               a, {a + 1, a - 1, a * 2 <= 10 ? a * 2 : a + 2}, false, 0, 10)
                    ? 1
                    : 0;
    }
    made = 0;
    for (int attempt = 0; made < 20 && attempt < 300; ++attempt) {
        made += pool.AddBiggestOrSmallest(0, 10, made % 2 == 0, false) ? 1 : 0;
    }
}

// Who stands where in a row of four, all four named in the question.
void Order(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    const std::vector<const char*> places = {"eerste", "tweede", "derde", "vierde"};
    int made = 0;
    for (int attempt = 0; made < 28 && attempt < 400; ++attempt) {
        // Shuffling a copy and keeping its first four gives four different names, provided kNames
        // has no duplicates. The shared list itself stays unchanged.
        std::vector<const char*> row = kNames;
        dice.Shuffle(row);
        row.resize(4);
        const int place = dice.Range(0, 3);
        // One accepted question in seven asks for "als laatste", so a full quota of 28 holds four
        // of them.
        const bool last = made % 7 == 6;
        const std::string text = std::string("Vier kinderen staan in een rij, van voor naar achter: ") + row[0] + ", " + row[1] + ", " +
                                 row[2] + " en " + row[3] + ". Wie staat er " +
                                 (last ? std::string("als laatste") : std::string("als ") + places[place]) + "?";
        // For "als laatste" the answer is position 3 and the drawn place is ignored. The place is
        // drawn either way, so both forms use the same number of draws.
        const int at = last ? 3 : place;
        std::vector<std::string> wrong;
        for (int i = 0; i < 4; ++i) {
            if (i != at) {
                // The wrong answers are the other three children in the row, so each option is a
                // name mentioned in the question.
                wrong.push_back(row[i]);
            }
        }
        made += pool.Add(text, row[at], wrong, false) ? 1 : 0;
    }
}

void Shapes(PoolBuilder& pool) {
    // A square is a rectangle too, so a rectangle is never a wrong answer for a square.
    auto others = [](const std::string& right) -> std::vector<std::string> {
        if (right == "vierkant") {
            return {"cirkel", "driehoek", "ster"};
        }
        std::vector<std::string> wrong;
        // Leaves three wrong answers as long as the right shape is one of these four names. A new
        // shape in the table below would leave four, and a different spelling would let the right
        // one slip through as wrong.
        for (const char* s : {"cirkel", "driehoek", "vierkant", "rechthoek"}) {
            if (s != right) {
                wrong.push_back(s);
            }
        }
        return wrong;
    };
    struct Look {
        const char* text;
        const char* shape;
    };
    // Each shape has to be spelled exactly as in the function above, since it is compared as text
    // there and also shown as the answer.
    const std::vector<Look> looks = {
        {"Welke vorm is helemaal rond?", "cirkel"},
        {"Welke vorm heeft drie hoeken?", "driehoek"},
        {"Welke vorm heeft vier even lange zijden?", "vierkant"},
        {"Welke vorm heeft geen hoeken?", "cirkel"},
        {"Welke vorm heeft twee lange en twee korte zijden?", "rechthoek"},
        {"Welke vorm heeft een wiel van een fiets?", "cirkel"},
        {"Welke vorm heeft een bord waar je van eet?", "cirkel"},
        {"Welke vorm heeft een munt?", "cirkel"},
        {"Welke vorm heeft een deur?", "rechthoek"},
        {"Welke vorm heeft een schoolbord?", "rechthoek"},
        {"Welke vorm heeft een handdoek?", "rechthoek"},
        {"Welke vorm heeft één kant van een dobbelsteen?", "vierkant"},
        {"Welke vorm heeft een vakje van een dambord?", "vierkant"},
        {"Welke vorm heeft een stuk pizza?", "driehoek"},
        {"Welke vorm heeft een verkeersbord met drie punten?", "driehoek"},
        {"Welke vorm heeft een dak als je een huisje tekent?", "driehoek"},
        {"Welke vorm heeft de zon als je ze tekent?", "cirkel"},
        {"Welke vorm heeft een boek?", "rechthoek"}};
    for (const auto& look : looks) {
        pool.Add(look.text, look.shape, others(look.shape), false);
    }
    struct Corners {
        const char* one;
        const char* many;
        int corners;
    };
    const std::vector<Corners> corners = {{"driehoek", "driehoeken", 3}, {"vierkant", "vierkanten", 4},
                                          {"rechthoek", "rechthoeken", 4}, {"cirkel", "cirkels", 0}};
    for (const auto& c : corners) {
        // For the circle 0 is the answer, so 2 takes its place among the wrong ones. For shapes
        // with corners, 0 is offered as wrong.
        pool.AddNumber(std::string("Hoeveel hoeken heeft een ") + c.one + "?", c.corners,
                       {c.corners + 1, c.corners - 1, c.corners == 0 ? 2 : 0}, false, 0, 10);
    }
    for (const auto& a : corners) {
        for (const auto& b : corners) {
            // Circles are left out, which leaves nine ordered pairs of the other three shapes. A
            // mixed pair comes up in both word orders, and the largest total is 4 + 4 = 8.
            if (a.corners == 0 || b.corners == 0 || a.corners + b.corners > 10) {
                continue;
            }
            // Two equal shapes are worded with the plural, as in "twee driehoeken", instead of
            // naming the same shape twice.
            const std::string pair = std::string(a.one) == b.one ? std::string("twee ") + a.many
                                                                  : std::string("een ") + a.one + " en een " + b.one;
            // The larger single count stands for looking at one shape only: a triangle and a
            // square have 7 corners, against 8, 6 and 4.
            pool.AddNumber("Hoeveel hoeken hebben " + pair + " samen?", a.corners + b.corners,
                           {a.corners + b.corners + 1, a.corners + b.corners - 1, std::max(a.corners, b.corners)},
                           false, 0, 10);
        }
    }
    // The wrong answer 6 is what counting only two of the three triangles gives.
    pool.AddNumber("Hoeveel hoeken hebben drie driehoeken samen?", 9, {8, 10, 6}, false, 0, 10);
}

} // namespace

// Topics that use the dice continue the sequence where the previous one stopped, so inserting or
// moving a call changes the questions drawn after it for the same seed.
void KleuterMath::Generate(PoolBuilder& pool) {
    AfterAndBefore(pool);
    CountingOn(pool);
    Listening(pool);
    AddAndTakeAway(pool);
    TwoDice(pool);
    MoreAndFewer(pool);
    Order(pool);
    Shapes(pool);
}

} // namespace content
