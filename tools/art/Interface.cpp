// Interface skins: panels, buttons, cards, tags, rows and bars (stretchable, with
// their 9-slice borders), plus the empty-avatar placeholder.
#include <fmt/format.h>

#include <array>

#include "tools/art/Badge.h"
#include "tools/art/Draw.h"
#include "tools/art/Families.h"
#include "tools/art/Palette.h"
#include "tools/art/Symbols.h"

namespace art {

namespace {

using Border = std::array<int, 4>;

Colour LineOf(const Colour& c) { return c.Dark(0.55); }

void Panel(Catalogue& out)
{
    SvgDocument doc(256, 256);
    // The shadow is the panel's shape moved down by 8, so it shows along the lower edge.
    doc.Add(Rect(8, 16, 240, 232, 52, Fill(palette::ink, 0.22)));
    doc.Add(Rect(8, 8, 240, 232, 52, Outlined(doc.Vertical(palette::white, palette::cream), palette::cocoa, 6)));
    doc.Add(Rect(20, 20, 216, 208, 42, Line(palette::sand, 4)));
    // The corners end 60 units in, within the 64 unit border, so stretching leaves them round. The
    // bottom border is 8 larger to take in the shadow.
    out.Add("sprite_panel", doc, 256, 256, Border{64, 64, 64, 72});
}

// A chunky button: a face over a darker base so it looks pressable.
void Button(Catalogue& out, const std::string& name, const Colour& c)
{
    SvgDocument doc(192, 112);
    // The base ends at y 108 and the face at 94, which leaves 14 units of the darker colour
    // showing below.
    doc.Add(Rect(4, 14, 184, 94, 40, Outlined(c.Dark(0.3), LineOf(c), 5)));
    doc.Add(Rect(4, 4, 184, 90, 40, Outlined(doc.Vertical(c.Light(0.3), c), LineOf(c), 5)));
    doc.Add(Rect(20, 12, 152, 30, 15, Fill("#ffffff", 0.28)));
    // Top and bottom borders take 100 of the 112 units, leaving a band of 12 that stretches in
    // height.
    out.Add(name, doc, 192, 112, Border{48, 44, 48, 56});
}

void Card(Catalogue& out)
{
    SvgDocument doc(312, 280);
    doc.Add(Rect(6, 14, 300, 260, 40, Fill(palette::ink, 0.2)));
    doc.Add(Rect(6, 6, 300, 260, 40, Outlined(palette::white, palette::cocoa, 6)));
    // The band starts at 9, the inner edge of the 6 unit outline centred on 6. Its quadratic
    // corners run slightly outside the true round corner, so the outline is drawn again afterwards
    // to cover them.
    doc.Add(PathEl(Path().M(9, 80).L(9, 46).Q(9, 9, 46, 9).L(266, 9).Q(303, 9, 303, 46).L(303, 80).Z().Str(),
                   Fill(palette::sand)));
    doc.Add(Rect(6, 6, 300, 260, 40, Line(palette::cocoa, 6)));
    // The top border of 88 holds the whole band, which ends at 80, so a taller card does not
    // stretch it.
    out.Add("sprite_player_card", doc, 312, 280, Border{56, 88, 56, 56});

    SvgDocument slot(312, 280);
    Style dashed = Line(palette::latte, 7);
    // Round caps add half the stroke width at both ends, so a dash of 22 looks 29 long and the gap
    // of 16 looks 9.
    dashed.extra = "stroke-dasharray=\"22 16\"";
    slot.Add(Rect(10, 10, 292, 256, 40, Fill(palette::cream, 0.7)));
    slot.Add(Rect(10, 10, 292, 256, 40, dashed));
    slot.Add(Circle(156, 120, 40, Fill(palette::latte, 0.55)));
    slot.Add(PathEl(Path().M(90, 226).Q(92, 166, 156, 166).Q(220, 166, 222, 226).Z().Str(), Fill(palette::latte, 0.55)));
    slot.Add(Circle(216, 96, 30, Outlined(palette::good, LineOf(palette::good), 5)));
    slot.Add(PathEl(Path().M(216, 80).L(216, 112).M(200, 96).L(232, 96).Str(), Line(palette::white, 9)));
    // No border is passed, so this picture has no stretchable middle, unlike the card.
    out.Add("sprite_player_slot_empty", slot, 312, 280);
}

void Pill(Catalogue& out, const std::string& name, const Colour& c, int w, int h, const Border& border)
{
    SvgDocument doc(w, h);
    // The body is h - 12 high, so this radius is one unit short of a full half circle: 31 against
    // 32 for a height of 76.
    const double r = (h - 14) / 2.0;
    doc.Add(Rect(4, 9, w - 8, h - 12, r, Fill(palette::ink, 0.22)));
    doc.Add(Rect(4, 4, w - 8, h - 12, r, Outlined(doc.Vertical(c.Light(0.3), c), LineOf(c), 5)));
    // The shine scales with the pill. At 160 by 76 it starts at 18.6, is 122.8 wide and 19.2 high,
    // and its radius is half that height.
    doc.Add(Rect(r * 0.6, 9, w - r * 1.2, (h - 12) * 0.3, (h - 12) * 0.15, Fill("#ffffff", 0.3)));
    out.Add(name, doc, w, h, border);
}

void Bars(Catalogue& out)
{
    SvgDocument back(96, 40);
    // Back and fill share canvas, outer rectangle and border, so they line up when laid over each
    // other. The round ends finish at 3 + 17 = 20, exactly the side border; keep these numbers
    // equal in both.
    back.Add(Rect(3, 3, 90, 34, 17, Outlined(palette::sand, palette::latte, 4)));
    out.Add("sprite_bar_back", back, 96, 40, Border{20, 18, 20, 18});
    SvgDocument fill(96, 40);
    fill.Add(Rect(3, 3, 90, 34, 17, Outlined(fill.Vertical(palette::good.Light(0.3), palette::good), LineOf(palette::good), 4)));
    fill.Add(Rect(12, 8, 72, 9, 4.5, Fill("#ffffff", 0.35)));
    out.Add("sprite_bar_fill", fill, 96, 40, Border{20, 18, 20, 18});
}

void EmptyAvatar(Catalogue& out)
{
    SvgDocument doc(256, 256);
    std::string clip = BadgeBackground(doc, palette::sand);
    // The shoulders run down to y 270, past the canvas, and rely on this clip to cut them to the
    // badge. End must close the group before the question mark and ring, which are not clipped.
    doc.Begin("clip-path=\"" + clip + "\"");
    const Colour shade = palette::latte;
    doc.Add(Circle(128, 112, 52, Fill(shade)));
    doc.Add(PathEl(Path().M(40, 270).Q(40, 178, 128, 178).Q(216, 178, 216, 270).Z().Str(), Fill(shade)));
    doc.End();
    doc.Add(Digits("?", 128, 112, 80, Fill(palette::white)));
    // Drawn last so that the ring lies over the edge of the clipped figure.
    BadgeRing(doc, palette::sand);
    out.Add("sprite_avatar_empty", doc, 256, 256);
}

} // namespace

void AddInterface(Catalogue& out)
{
    Panel(out);
    Button(out, "sprite_button_yellow", palette::bonus);
    Button(out, "sprite_button_green", palette::good);
    Button(out, "sprite_button_blue", palette::math);
    Button(out, "sprite_button_coral", palette::language);
    Button(out, "sprite_button_grey", Colour::Hex(0xc9c1bb));
    Card(out);
    Pill(out, "sprite_tag_gain", palette::good, 160, 76, Border{34, 30, 34, 34});
    Pill(out, "sprite_tag_nogain", Colour::Hex(0xb3a9a3), 160, 76, Border{34, 30, 34, 34});
    // Both row skins use the same size and border, so one can replace the other without changing
    // the layout.
    Pill(out, "sprite_endgame_row_first", palette::bonus, 480, 128, Border{60, 56, 60, 60});
    Pill(out, "sprite_endgame_row", palette::cream.Mix(palette::sand, 0.6), 480, 128, Border{60, 56, 60, 60});
    Bars(out);
    EmptyAvatar(out);
}

} // namespace art
