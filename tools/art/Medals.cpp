// Achievement medals: one design per achievement, the category told by the
// pictogram and colour, the step by the rim metal and the number on the tag.
#include <fmt/format.h>

#include <array>
#include <string>

#include "core/AchievementTable.h"
#include "tools/art/Draw.h"
#include "tools/art/Families.h"
#include "tools/art/Palette.h"
#include "tools/art/Symbols.h"

namespace art {

namespace {

using Kind = AchievementKind;

struct MedalSpec {
    Kind kind;
    int course; // for Kind::Course
    int count;  // the number the achievement asks for
    int tier;   // index into palette::tier
};

// Indexed by achievement number, from the game's achievement table.
const std::array<MedalSpec, kAchievementCount> kMedals = [] {
    std::array<MedalSpec, kAchievementCount> medals{};
    for (std::size_t n = 0; n < medals.size(); ++n) {
        const AchievementRule& rule = kAchievementTable[n];
        medals[n] = {rule.kind, static_cast<int>(rule.course), rule.threshold, rule.tier};
    }
    return medals;
}();

Colour LineOf(const Colour& c) { return c.Dark(0.55); }

Colour KindColour(const MedalSpec& m)
{
    static const Colour courses[4] = {palette::math, palette::language, palette::wo, palette::french};
    switch (m.kind) {
    case Kind::Wins: return palette::player[0];
    case Kind::Course: return courses[m.course];
    case Kind::Games: return palette::player[2];
    case Kind::Points: return palette::player[1];
    case Kind::Days: return palette::player[3];
    }
    return palette::ink;
}

std::string Pictogram(const MedalSpec& m, double cx, double cy, double size, const Colour& c)
{
    const symbol::Ink ink{palette::white, LineOf(c), 0};
    switch (m.kind) {
    case Kind::Wins: return symbol::Trophy(cx, cy, size, ink);
    case Kind::Course: return symbol::Course(m.course, cx, cy, size * 0.95, ink, c);
    case Kind::Games: return symbol::Die(cx, cy, size * 0.9, ink, c.Dark(0.3));
    case Kind::Points: return symbol::Star(cx, cy, size, ink);
    case Kind::Days: return symbol::Calendar(cx, cy, size * 0.95, ink, palette::language);
    }
    return {};
}

// Draws the whole medal into the document body.
void Medal(SvgDocument& doc, const MedalSpec& m)
{
    const Colour c = KindColour(m), metal = palette::tier[m.tier];
    // Ribbon: two straps meeting behind the medal.
    for (int side : {-1, 1}) {
        Path r;
        r.M(120 + side * 8, 140).L(120 + side * 64, 8).L(120 + side * 26, 8).L(120 - side * 26, 130).Z();
        const Colour rib = side < 0 ? c : c.Light(0.35);
        doc.Add(PathEl(r.Str(), Outlined(rib, LineOf(c), 5)));
    }
    doc.Add(Circle(120, 160, 100, Fill(palette::ink, 0.2)));
    doc.Add(PathEl(SoftStar(120, 154, 100, 90, 20), Outlined(doc.Radial(metal.Light(0.45), metal.Dark(0.05), 0.4, 0.3, 0.8),
                                                           LineOf(metal), 6)));
    doc.Add(Circle(120, 154, 74, Outlined(doc.Radial(c.Light(0.3), c.Dark(0.05), 0.4, 0.35, 0.75), LineOf(metal), 5)));
    doc.Add(Pictogram(m, 120, 146, 92, c));
    // The number asked for, on a little tag over the lower rim.
    const std::string label = std::to_string(m.count);
    const double w = 34 + 24.0 * static_cast<double>(label.size());
    doc.Add(Rect(120 - w / 2, 206, w, 50, 25, Outlined(palette::white, LineOf(metal), 5)));
    doc.Add(Digits(label, 120, 231, 40, Fill(c.Dark(0.25))));
    doc.Add(PathEl(Path().M(62, 126).Q(76, 82, 118, 70).Str(), Line(palette::white, 8, 0.45)));
}

} // namespace

void AddMedals(Catalogue& out)
{
    for (std::size_t n = 0; n < kMedals.size(); ++n) {
        SvgDocument on(240, 270);
        Medal(on, kMedals[n]);
        out.Add(fmt::format("sprite_medal_{}", n), on, 240, 270);

        // Not yet earned: the same medal drained of colour and faded, with a padlock.
        SvgDocument off(240, 270);
        off.Begin("filter=\"" + off.Greyscale(0.08) + "\" opacity=\"0.5\"");
        Medal(off, kMedals[n]);
        off.End();
        off.Add(Circle(186, 212, 34, Outlined(palette::cream, palette::latte.Dark(0.3), 5)));
        off.Add(symbol::Padlock(186, 214, 40, {palette::latte.Dark(0.15), palette::cream, 0}));
        out.Add(fmt::format("sprite_medal_{}_off", n), off, 240, 270);
    }
}

} // namespace art
