/*
 * Fills the pool with sixth-grade questions: first the eight shared topics of UpperGradeMath at
 * grade 6, then circles, volume and temperatures below zero from the functions here. Circles, unit
 * questions and temperatures come from fixed lists, while the boxes are drawn from the pool's
 * dice. Decimal answers are calculated as whole hundredths and become text only at the end.
 */
#include "tools/content/ZesdeMath.h"

#include <string>
#include <vector>

#include "tools/content/NumberFormat.h"
#include "tools/content/UpperGradeMath.h"

namespace content {

namespace {

std::string N(std::int64_t value) { return NumberFormat::Int(value); }

// Circles with pi taken as 3,14, as the sixth-grade books do.
void Circles(PoolBuilder& pool) {
    auto cm = [](std::int64_t hundredths, const char* unit) { return NumberFormat::Decimal(hundredths, 2) + unit; };
    for (int diameter : {2, 5, 10, 20, 4}) {
        // With pi as 314 hundredths the result is exact: diameter 5 gives 1570, which is 15.70 cm.
        const std::int64_t circumference = 314LL * diameter;
        Verify(circumference * 100 / diameter == 31400, "circumference");
        // Radius and diameter mixed up, or the area formula used instead.
        pool.AddFirstDistinct("Hoe groot is de omtrek van een cirkel met een diameter van " + N(diameter) +
                                  " cm? Neem π = 3,14.",
                              cm(circumference, " cm"),
                              {cm(circumference * 2, " cm"), cm(circumference / 2, " cm"),
                               cm(314LL * diameter * diameter / 4, " cm"), cm(circumference + 314, " cm")},
                              false);
    }
    // The six candidates are needed because some coincide. For radius 1 the area is 314
    // hundredths, and only 628, 1256 and 157 differ from it; for radius 2 the circumference
    // formula gives the area itself, 1256.
    for (int radius : {1, 2, 3, 10, 5}) {
        const std::int64_t area = 314LL * radius * radius;
        Verify(area / radius / radius == 314, "area of a circle");
        pool.AddFirstDistinct("Hoe groot is de oppervlakte van een cirkel met een straal van " + N(radius) +
                                  " cm? Neem π = 3,14.",
                              cm(area, " cm²"),
                              {cm(314LL * 2 * radius, " cm²"), cm(314LL * 4 * radius * radius, " cm²"),
                               cm(314LL * radius, " cm²"), cm(area * 2, " cm²"), cm(area / 2, " cm²"),
                               cm(314LL * (radius + 1) * (radius + 1), " cm²")},
                              false);
    }
}

void Volume(PoolBuilder& pool) {
    Dice& dice = pool.dice();
    int made = 0;
    for (int attempt = 0; made < 8 && attempt < 300; ++attempt) {
        const int l = dice.Range(2, 12);
        const int w = dice.Range(2, 10);
        const int h = dice.Range(2, 10);
        // A box of 5 by 4 by 3 holds 60. The wrong answers are 23, the surface 94, the sum of the
        // sides 12, and 80, which is one layer too many.
        const int volume = l * w * h;
        Verify(volume / h == l * w, "volume");
        made += pool.AddNumber("Een doos is " + N(l) + " cm lang, " + N(w) + " cm breed en " + N(h) +
                                   " cm hoog. Hoeveel cm³ is de inhoud?",
                               volume, {l * w + h, 2 * (l * w + l * h + w * h), l + w + h, volume + l * w}, true, 1,
                               100000)
                    ? 1
                    : 0;
    }
    const std::vector<std::pair<const char*, int>> units = {{"Hoeveel liter is 1 dm³?", 1},
                                                            {"Hoeveel dm³ is 1 m³?", 1000},
                                                            {"Hoeveel cm³ is 1 dm³?", 1000},
                                                            {"Hoeveel liter water kan er in een bak van 1 m³?", 1000}};
    for (const auto& [text, value] : units) {
        // For the value 1 an integer division by ten would give 0, so its wrong answers climb
        // instead: 10, 100 and 1000.
        pool.AddNumber(text, value, {value * 10, value == 1 ? 100 : value / 10, value == 1 ? 1000 : 100}, true, 1,
                       100000);
    }
}

void Negatives(PoolBuilder& pool) {
    const std::vector<std::pair<int, int>> temperatures = {{3, 5}, {-2, 6}, {-4, 3}, {1, 4}, {-1, 8}};
    // Each pair ends below zero, so losing the minus sign is a real slip. From 3 down by 5 the
    // answer is -2, with 2, 8 (warmer instead of colder) and -1 as wrong answers.
    for (const auto& [start, drop] : temperatures) {
        const int right = start - drop;
        Verify(right + drop == start, "temperature");
        auto degrees = [](int t) { return std::to_string(t) + " °C"; };
        pool.Add("Het is " + degrees(start) + ". De temperatuur daalt " + std::to_string(drop) +
                     " graden. Hoe koud is het nu?",
                 degrees(right), {degrees(-right), degrees(start + drop), degrees(right + 1)}, false);
    }
}

} // namespace

void ZesdeMath::Generate(PoolBuilder& pool) {
    UpperGradeMath::Decimals(pool, 6);
    UpperGradeMath::Fractions(pool, 6);
    UpperGradeMath::Percentages(pool, 6);
    UpperGradeMath::Ratios(pool, 6);
    UpperGradeMath::LargeNumbers(pool, 6);
    UpperGradeMath::AreaAndPerimeter(pool, 6);
    UpperGradeMath::OrderOfOperations(pool, 6);
    UpperGradeMath::Everyday(pool, 6);
    Circles(pool);
    Volume(pool);
    Negatives(pool);
}

} // namespace content
