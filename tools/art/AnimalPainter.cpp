/*
 * Draws an avatar as SVG shapes: Paint lays down the shirt and then hands the document to one
 * function that adds the head of the chosen animal. Later shapes cover earlier ones, so the order
 * of the Add calls is part of each drawing. The heads share a vertical middle line and small
 * helpers for eyes, cheeks, mouths, ears and fur, and each sets its own centre height. Since y
 * grows downward, a minus sign moves a shape up.
 */
#include "tools/art/AnimalPainter.h"

#include <cmath>
#include <vector>

#include "tools/art/Draw.h"
#include "tools/art/Palette.h"

namespace art {

namespace {

constexpr double kLine = 4.5;
// The mirror axis of the heads. Paired parts are placed at cx + side * offset with side -1 and 1,
// so a changed offset keeps both halves alike.
constexpr double cx = 128;

Colour LineOf(const Colour& c) { return c.Dark(0.55); }
// Needs the document because the radial gradient is made in it. Light and dark tones and the
// outline all derive from the one colour, so a new coat takes a single value.
Style Fur(SvgDocument& doc, const Colour& c) { return Outlined(doc.Radial(c.Light(0.14), c.Dark(0.04), 0.45, 0.35, 0.7), LineOf(c), kLine); }

// The top argument is the height of the collar line; the shoulders curve down from it over 44
// units. With 184 they end at y 228, and the body spans x 46 to 210.
void Shirt(SvgDocument& doc, const AvatarLook& s, double top)
{
    Path body;
    body.M(cx - 82, 270).L(cx - 82, top + 44).Q(cx - 82, top, cx - 36, top).L(cx + 36, top).Q(cx + 82, top, cx + 82, top + 44)
        .L(cx + 82, 270).Z();
    doc.Add(PathEl(body.Str(), Outlined(doc.Vertical(s.shirt.Light(0.12), s.shirt.Dark(0.1)), LineOf(s.shirt), kLine)));
    doc.Add(PathEl(SoftStar(cx + 40, top + 44, 12, 5.5, 5), Outlined(s.accent, LineOf(s.accent), 2.5)));
}

// Everything scales with r: at 12 the pupil is 10.56 by 12.6 and the larger glint has radius 4.56.
// The glints keep the same side in both eyes and are not mirrored, so the light seems to come from
// one direction.
void Eye(SvgDocument& doc, double x, double y, double r)
{
    doc.Add(Ellipse(x, y, r * 0.88, r * 1.05, Fill(palette::ink)));
    doc.Add(Circle(x + r * 0.3, y - r * 0.38, r * 0.38, Fill("#fff")));
    doc.Add(Circle(x - r * 0.3, y + r * 0.32, r * 0.16, Fill("#fff")));
}

// The distance dx runs from the middle line to each eye, so the eyes stand 2 * dx apart.
void Eyes(SvgDocument& doc, double y, double dx, double r)
{
    Eye(doc, cx - dx, y, r);
    Eye(doc, cx + dx, y, r);
}

void Cheeks(SvgDocument& doc, double y, double dx)
{
    for (int side : {-1, 1}) doc.Add(Ellipse(cx + side * dx, y, 11, 7, Fill(Colour::Hex(0xff6f8e), 0.42)));
}

// Two curves meet at the middle, one unit below the corners at y. A quadratic curve only goes
// about halfway to its control point: with w = 11 the control lies 8.8 lower and each half dips
// about 4.7.
void Smile(SvgDocument& doc, double y, double w)
{
    doc.Add(PathEl(Path().M(cx - w, y).Q(cx - w * 0.5, y + w * 0.8, cx, y + 1).Q(cx + w * 0.5, y + w * 0.8, cx + w, y).Str(),
                   Line(palette::ink, 4.2)));
}

// Three per side, fanning outward: for y = 150 the inner ends lie at 144, 150 and 156 and the
// outer ends at 138, 148 and 158.
void Whiskers(SvgDocument& doc, double y)
{
    for (int side : {-1, 1})
        for (int k = -1; k <= 1; ++k)
            doc.Add(PathEl(Path().M(cx + side * 30, y + k * 6).L(cx + side * 56, y + k * 10 - 2).Str(), Line(palette::ink, 2.6, 0.7)));
}

// The base lies at y + h / 4 and the tip at y - h, so the ear is 1.25 * h tall. Lean shifts the
// tip and the upper controls but not the base; callers give it the sign of the side to tilt the
// ears outward. Controls level with the tip make it round.
std::string Ear(double x, double y, double w, double h, double lean)
{
    Path p;
    p.M(x - w, y + h * 0.25).Q(x - w * 0.5 + lean, y - h, x + lean, y - h).Q(x + w * 0.5 + lean, y - h, x + w, y + h * 0.25).Z();
    return p.Str();
}

void Bear(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xb9804f), light = Colour::Hex(0xf3d6b3);
    const double cy = 128;
    for (int side : {-1, 1}) {
        // The ears come before the head, which then hides their lower edge. The same order holds
        // for most heads here.
        doc.Add(Circle(cx + side * 50, cy - 50, 23, Fur(doc, fur)));
        doc.Add(Circle(cx + side * 50, cy - 50, 12, Fill(light)));
    }
    doc.Add(Ellipse(cx, cy, 68, 64, Fur(doc, fur)));
    doc.Add(Ellipse(cx, cy + 26, 32, 24, Outlined(light, LineOf(fur), 3.5)));
    Eyes(doc, cy - 6, 26, 12);
    doc.Add(Ellipse(cx, cy + 15, 11, 8, Fill(palette::ink)));
    Smile(doc, cy + 27, 11);
    Cheeks(doc, cy + 18, 46);
}

void Cat(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xf7a654), pink = Colour::Hex(0xff9eb1);
    const double cy = 132;
    for (int side : {-1, 1}) {
        // The inner ear uses the same anchor with a smaller width and height, so it stays inside
        // the outer one.
        doc.Add(PathEl(Ear(cx + side * 42, cy - 44, 24, 42, side * 6), Fur(doc, fur)));
        doc.Add(PathEl(Ear(cx + side * 42, cy - 44, 12, 26, side * 5), Fill(pink)));
    }
    doc.Add(Ellipse(cx, cy, 70, 60, Fur(doc, fur)));
    // The forehead stripes draw together slightly downward, from 12 to 10 units off the middle,
    // and need the head beneath them.
    for (int k = -1; k <= 1; ++k)
        doc.Add(PathEl(Path().M(cx + k * 12, cy - 58).L(cx + k * 10, cy - 40).Str(), Line(fur.Dark(0.3), 5)));
    Eyes(doc, cy - 4, 27, 12);
    doc.Add(PathEl(Path().M(cx - 7, cy + 12).L(cx + 7, cy + 12).L(cx, cy + 19).Z().Str(), Outlined(pink, LineOf(pink), 2.5)));
    Smile(doc, cy + 22, 12);
    Whiskers(doc, cy + 18);
    Cheeks(doc, cy + 14, 44);
}

void Bunny(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xf6efe8), pink = Colour::Hex(0xffa3b5);
    const double cy = 142;
    for (int side : {-1, 1}) {
        // Both layers of an ear turn around the same point, so the pink stays centred in the fur;
        // side * 10 gives the two ears opposite turns.
        doc.Add(Rotated(side * 10, cx + side * 28, cy - 90, Ellipse(cx + side * 28, cy - 88, 17, 46, Fur(doc, fur))));
        doc.Add(Rotated(side * 10, cx + side * 28, cy - 90, Ellipse(cx + side * 28, cy - 84, 8, 32, Fill(pink))));
    }
    doc.Add(Ellipse(cx, cy, 66, 58, Fur(doc, fur)));
    Eyes(doc, cy - 6, 25, 12);
    doc.Add(Ellipse(cx, cy + 12, 8, 6, Fill(pink)));
    // The teeth come before the mouth, whose line then lies over their upper edge.
    doc.Add(Rect(cx - 8, cy + 22, 16, 13, 3, Outlined(palette::white, LineOf(fur), 3)));
    doc.Add(PathEl(Path().M(cx, cy + 22).L(cx, cy + 34).Str(), Line(LineOf(fur), 2.5)));
    Smile(doc, cy + 21, 12);
    Cheeks(doc, cy + 14, 42);
}

void Fox(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xf27a2f), cream = Colour::Hex(0xfff3e3);
    const double cy = 132;
    for (int side : {-1, 1}) {
        doc.Add(PathEl(Ear(cx + side * 44, cy - 42, 24, 48, side * 4), Fur(doc, fur)));
        doc.Add(PathEl(Ear(cx + side * 44, cy - 42, 12, 30, side * 3), Fill(Colour::Hex(0x6b3b2a))));
    }
    doc.Add(Ellipse(cx, cy, 70, 60, Fur(doc, fur)));
    Path cheeks;
    // Runs from the left cheek over the muzzle to the right and back along the chin. The bottom
    // point, cy + 60, is the lowest point of the head, so the two change together.
    cheeks.M(cx - 66, cy + 4).Q(cx - 30, cy - 2, cx, cy + 14).Q(cx + 30, cy - 2, cx + 66, cy + 4).Q(cx + 50, cy + 56, cx, cy + 60)
        .Q(cx - 50, cy + 56, cx - 66, cy + 4).Z();
    doc.Add(PathEl(cheeks.Str(), Fill(cream)));
    Eyes(doc, cy - 10, 26, 11.5);
    doc.Add(Ellipse(cx, cy + 16, 9, 7, Fill(palette::ink)));
    Smile(doc, cy + 26, 11);
    Cheeks(doc, cy + 20, 44);
}

void Panda(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xfbfbfb), black = Colour::Hex(0x3b3545);
    const double cy = 130;
    for (int side : {-1, 1}) doc.Add(Circle(cx + side * 50, cy - 50, 22, Outlined(black, black.Dark(0.3), kLine)));
    // The near-white coat gets a fixed grey outline here instead of one derived from its own
    // colour.
    doc.Add(Ellipse(cx, cy, 68, 62, Outlined(fur.Str(), Colour::Hex(0x8a8296), kLine)));
    for (int side : {-1, 1})
        doc.Add(Rotated(side * -25, cx + side * 26, cy - 2, Ellipse(cx + side * 26, cy - 2, 17, 22, Fill(black))));
    // The pupils need a white disc between them and the dark patches to stand out, so the eyes are
    // built here and not with Eyes. The glint's + 2 is outside the side factor and falls on the
    // same side in both.
    for (int side : {-1, 1}) {
        doc.Add(Circle(cx + side * 26, cy - 4, 9, Fill("#fff")));
        doc.Add(Circle(cx + side * 26, cy - 3, 6, Fill(palette::ink)));
        doc.Add(Circle(cx + side * 26 + 2, cy - 6, 2.2, Fill("#fff")));
    }
    doc.Add(Ellipse(cx, cy + 18, 10, 7, Fill(black)));
    Smile(doc, cy + 28, 11);
    Cheeks(doc, cy + 20, 46);
}

void Frog(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0x6fc24b);
    const double cy = 140;
    for (int side : {-1, 1}) doc.Add(Circle(cx + side * 34, cy - 48, 25, Fur(doc, fur)));
    doc.Add(Ellipse(cx, cy, 76, 54, Fur(doc, fur)));
    for (int side : {-1, 1}) {
        // The whites reach across the head's upper edge, so they must follow the head, while the
        // bumps behind them come before it.
        doc.Add(Circle(cx + side * 34, cy - 50, 16, Fill("#fff")));
        Eye(doc, cx + side * 34, cy - 49, 11);
    }
    doc.Add(PathEl(Path().M(cx - 42, cy + 8).Q(cx, cy + 44, cx + 42, cy + 8).Str(), Line(palette::ink, 4.5)));
    for (int side : {-1, 1}) doc.Add(Circle(cx + side * 8, cy - 6, 2.5, Fill(fur.Dark(0.5))));
    Cheeks(doc, cy + 8, 54);
}

void Lion(SvgDocument& doc)
{
    const Colour mane = Colour::Hex(0xd9782b), fur = Colour::Hex(0xfcc85a), light = Colour::Hex(0xfff0c9);
    const double cy = 130;
    std::vector<Pt> pts;
    // One point every 5 degrees. The absolute sine peaks every 30 degrees, giving twelve tufts: k
    // = 3 is 15 degrees and radius 95, k = 6 is 30 degrees and radius 88. More tufts would need
    // more points to keep their shape.
    for (int k = 0; k < 72; ++k) {
        double a = 2 * 3.14159265358979 * k / 72;
        double r = 88 + 7 * std::fabs(std::sin(a * 6));
        pts.push_back({cx + r * std::cos(a), cy + r * 0.95 * std::sin(a)});
    }
    doc.Add(PathEl(SmoothClosed(pts), Fur(doc, mane)));
    for (int side : {-1, 1}) doc.Add(Circle(cx + side * 46, cy - 48, 15, Fur(doc, fur)));
    doc.Add(Ellipse(cx, cy, 64, 60, Fur(doc, fur)));
    doc.Add(Ellipse(cx, cy + 24, 30, 22, Fill(light)));
    Eyes(doc, cy - 8, 25, 11.5);
    doc.Add(PathEl(Path().M(cx - 10, cy + 10).L(cx + 10, cy + 10).L(cx, cy + 20).Z().Str(), Outlined(Colour::Hex(0x7a4a2a), Colour::Hex(0x5a3420), 3)));
    Smile(doc, cy + 24, 11);
    Cheeks(doc, cy + 16, 44);
}

void Pig(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xffb3c1), snout = Colour::Hex(0xff8fa6);
    const double cy = 132;
    for (int side : {-1, 1}) doc.Add(PathEl(Ear(cx + side * 46, cy - 44, 20, 34, side * 12), Fur(doc, fur)));
    doc.Add(Ellipse(cx, cy, 70, 62, Fur(doc, fur)));
    Eyes(doc, cy - 12, 28, 11.5);
    doc.Add(Ellipse(cx, cy + 16, 26, 18, Outlined(snout, LineOf(snout), 3.5)));
    for (int side : {-1, 1}) doc.Add(Ellipse(cx + side * 9, cy + 16, 4, 6, Fill(snout.Dark(0.45))));
    // The snout reaches down to cy + 34, so the mouth is a curve of its own below it.
    doc.Add(PathEl(Path().M(cx - 14, cy + 40).Q(cx, cy + 50, cx + 14, cy + 40).Str(), Line(palette::ink, 4)));
    Cheeks(doc, cy + 16, 48);
}

void Mouse(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xb9b7cc), pink = Colour::Hex(0xffa3b5);
    const double cy = 140;
    for (int side : {-1, 1}) {
        // The ears reach 92 units from the middle, well beyond the head's 64, and set the width of
        // the drawing.
        doc.Add(Circle(cx + side * 58, cy - 52, 34, Fur(doc, fur)));
        doc.Add(Circle(cx + side * 58, cy - 52, 20, Fill(pink)));
    }
    doc.Add(Ellipse(cx, cy, 64, 58, Fur(doc, fur)));
    Eyes(doc, cy - 6, 24, 12);
    doc.Add(Circle(cx, cy + 14, 8, Outlined(pink, LineOf(pink), 3)));
    Smile(doc, cy + 24, 10);
    Whiskers(doc, cy + 18);
    Cheeks(doc, cy + 16, 42);
}

void Penguin(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0x34406b), beak = Colour::Hex(0xffa12b);
    const double cy = 132;
    doc.Add(Ellipse(cx, cy, 70, 64, Fur(doc, fur)));
    Path face;
    // Starts at the dip between the brows, goes down the left side and returns up the right with
    // mirrored numbers; a change to one half has to be made in the other too.
    face.M(cx, cy - 30).C(cx - 20, cy - 58, cx - 66, cy - 34, cx - 54, cy + 6).C(cx - 46, cy + 44, cx - 20, cy + 56, cx, cy + 58)
        .C(cx + 20, cy + 56, cx + 46, cy + 44, cx + 54, cy + 6).C(cx + 66, cy - 34, cx + 20, cy - 58, cx, cy - 30).Z();
    doc.Add(PathEl(face.Str(), Fill("#fdfbff")));
    Eyes(doc, cy - 4, 24, 11.5);
    doc.Add(PathEl(Path().M(cx - 13, cy + 12).Q(cx, cy + 6, cx + 13, cy + 12).Q(cx, cy + 30, cx - 13, cy + 12).Z().Str(),
                   Outlined(beak, LineOf(beak), 3.5)));
    Cheeks(doc, cy + 16, 40);
}

void Owl(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0x9c6b4c), disc = Colour::Hex(0xf4dcc0), beak = Colour::Hex(0xffa12b);
    const double cy = 134;
    for (int side : {-1, 1}) doc.Add(PathEl(Ear(cx + side * 48, cy - 46, 16, 34, side * 14), Fur(doc, fur)));
    doc.Add(Ellipse(cx, cy, 70, 62, Fur(doc, fur)));
    // The discs share the offset 28 and height cy - 6 with the eyes below, which keeps the pupils
    // centred. With radius 26 they leave 4 units between them, less the outlines.
    for (int side : {-1, 1}) doc.Add(Circle(cx + side * 28, cy - 6, 26, Outlined(disc, LineOf(fur), 3.5)));
    Eyes(doc, cy - 6, 28, 13);
    doc.Add(PathEl(Path().M(cx - 9, cy + 14).L(cx + 9, cy + 14).L(cx, cy + 30).Z().Str(), Outlined(beak, LineOf(beak), 3)));
    for (int k = -1; k <= 1; ++k)
        doc.Add(PathEl(Path().M(cx + k * 18 - 8, cy + 44).Q(cx + k * 18, cy + 52, cx + k * 18 + 8, cy + 44).Str(), Line(fur.Dark(0.3), 3)));
}

void Dog(SvgDocument& doc)
{
    const Colour fur = Colour::Hex(0xe0ad74), ear = Colour::Hex(0x8c5a3a), light = Colour::Hex(0xfff1de);
    const double cy = 130;
    doc.Add(Ellipse(cx, cy, 66, 62, Fur(doc, fur)));
    doc.Add(Ellipse(cx + 26, cy - 8, 20, 22, Fill(ear, 0.55)));
    // Unlike the other ears, these follow the head, so they hang over its sides.
    for (int side : {-1, 1})
        doc.Add(Rotated(side * 18, cx + side * 60, cy - 8, Ellipse(cx + side * 60, cy + 4, 18, 38, Fur(doc, ear))));
    doc.Add(Ellipse(cx, cy + 26, 30, 22, Fill(light)));
    Eyes(doc, cy - 8, 26, 12);
    doc.Add(Ellipse(cx, cy + 14, 12, 9, Fill(palette::ink)));
    // The tongue precedes the mouth, so the smile's line crosses its upper end.
    doc.Add(Ellipse(cx, cy + 40, 8, 10, Outlined(Colour::Hex(0xff7b8a), Colour::Hex(0xb8455a), 3)));
    Smile(doc, cy + 28, 12);
    Cheeks(doc, cy + 20, 44);
}

} // namespace

void AnimalPainter::Paint(SvgDocument& doc, const AvatarLook& s)
{
    // The shirt goes first because the heads reach below y 184 and must cover the collar: the
    // bear's ends at 128 + 64 = 192.
    Shirt(doc, s, 184);
    switch (s.animal) {
    // Without an animal the result is the shirt alone.
    case Animal::None: break;
    case Animal::Bear: Bear(doc); break;
    case Animal::Cat: Cat(doc); break;
    case Animal::Bunny: Bunny(doc); break;
    case Animal::Fox: Fox(doc); break;
    case Animal::Panda: Panda(doc); break;
    case Animal::Frog: Frog(doc); break;
    case Animal::Lion: Lion(doc); break;
    case Animal::Pig: Pig(doc); break;
    case Animal::Mouse: Mouse(doc); break;
    case Animal::Penguin: Penguin(doc); break;
    case Animal::Owl: Owl(doc); break;
    case Animal::Dog: Dog(doc); break;
    }
}

} // namespace art
