/*
 * Draws one avatar as a 256 by 256 SVG badge. For a human, the look is first turned into a set of
 * face measurements that slide from toddler to grown-up with the grade, and the drawing helpers
 * then read those measurements so that the parts fit together. Later shapes cover earlier ones, so
 * the order of the helpers decides what lies in front, from the hair behind the head to the hat
 * and glasses. Animals share the badge background, clip and ring but are drawn by their own
 * painter.
 */
#include "tools/art/AvatarPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/art/AnimalPainter.h"
#include "tools/art/Badge.h"
#include "tools/art/Draw.h"
#include "tools/art/Palette.h"

namespace art {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Stroke width of the large shapes; small details use thinner strokes so they do not clog up.
constexpr double kLine = 4.5;

// Raises the magnitude and puts the sign back, because std::pow gives NaN for a negative base with
// a fractional exponent. The face contour needs this in three of its four quadrants.
double SignedPow(double v, double e) { return (v < 0 ? -1 : 1) * std::pow(std::fabs(v), e); }

// Proportions that make a face read as a toddler, a pupil or a grown-up.
struct Face {
    // The grade divided by 7; the measurements below are linear or near-linear blends over it.
    double t = 0; // 0 = kindergarten, 1 = parent
    double cx = 128, cy = 0, hw = 0, hh = 0;
    double eyeY = 0, eyeDx = 0, eyeR = 0, browY = 0, noseY = 0, mouthY = 0, mouthW = 0;
    double bodyTop = 0, shoulders = 0, neckW = 0;
    double squareness = 2, jaw = 0;

    // Later values build on earlier ones, so the order of these assignments matters. From grade 0
    // to grade 7 the half width shrinks from 65 to 53 while the half height grows from about 61.8
    // to 64.1, which turns a wide face into a longer one.
    explicit Face(const AvatarLook& s)
    {
        t = s.grade / 7.0;
        hw = 65 - 12 * t;
        hh = hw * (0.95 + 0.26 * t);
        cy = 122 - 14 * t;
        // Low eyes make a face look young. At grade 0 they sit about 10.5 below the face centre,
        // at y 132.5; at grade 7 they sit about 1.3 above it, at y 106.7.
        eyeY = cy + hh * (0.17 - 0.19 * t);
        eyeDx = hw * (0.43 - 0.04 * t);
        eyeR = 13.5 - 6 * t;
        browY = eyeY - eyeR * 1.35 - 7 - 2 * t;
        noseY = eyeY + hh * (0.2 + 0.12 * t);
        mouthY = eyeY + hh * (0.41 + 0.12 * t);
        mouthW = 12 + 3 * t;
        // At grade 0 the shirt starts 10 above the chin, so the head hides the neck. At grade 7 it
        // starts 14 below the chin and the neck shows.
        bodyTop = cy + hh - 10 + 24 * t;
        shoulders = 80 + 14 * t;
        neckW = 14 + 5 * t;
        squareness = s.squareness;
        jaw = s.jaw;
    }

    // A point on a superellipse, with theta 0 at the right and a quarter turn at the chin, since y
    // grows downwards. Squareness 2 gives exponent 1, a plain ellipse; 2.5 gives 0.8 and fuller
    // corners. The grow value widens both half axes, for shapes that must lie just outside the
    // face.
    Pt Contour(double theta, double grow = 0) const
    {
        double c = std::cos(theta), sn = std::sin(theta);
        double e = 2.0 / squareness;
        // Clamping the sine at 0 leaves the upper half untouched. With jaw 0.1 the width shrinks
        // by 5 percent at 45 degrees below the middle, and the effect grows towards the chin.
        double narrow = 1 - jaw * std::pow(std::max(0.0, sn), 2);
        return {cx + (hw + grow) * SignedPow(c, e) * narrow, cy + (hh + grow) * SignedPow(sn, e)};
    }
    std::vector<Pt> Outline(double grow = 0) const
    {
        std::vector<Pt> pts;
        for (int k = 0; k < 72; ++k) pts.push_back(Contour(2 * kPi * k / 72, grow));
        return pts;
    }
};

// Outlines are a darker shade of the fill they surround, which keeps them soft compared with plain
// black.
Colour LineOf(const Colour& c) { return c.Dark(0.55); }

// Painted before the body and head, which then cover the middle of these shapes and leave the
// parts that stick out.
void BackHair(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    const Colour& h = s.hair;
    Style st = Outlined(doc.Vertical(h.Light(0.1), h.Dark(0.12)), LineOf(h), kLine);
    // Traces the hair from the left side over the crown to the right, then down to toY and back
    // along the bottom. The grow value is the margin around the head, and widen flares the lower
    // ends outwards.
    auto topArc = [&](double grow, double toY, double widen) {
        std::vector<Pt> pts;
        for (int k = 0; k <= 24; ++k) {
            double phi = kPi - kPi * k / 24;
            pts.push_back({f.cx + (f.hw + grow) * std::cos(phi), f.cy - (f.hh + grow) * std::sin(phi)});
        }
        pts.push_back({f.cx + f.hw + grow + widen * 0.5, (f.cy + toY) / 2});
        pts.push_back({f.cx + f.hw + grow + widen, toY});
        pts.push_back({f.cx, toY + 6});
        pts.push_back({f.cx - f.hw - grow - widen, toY});
        pts.push_back({f.cx - f.hw - grow - widen * 0.5, (f.cy + toY) / 2});
        return pts;
    };
    switch (s.back) {
    case HairBack::None: break;
    case HairBack::Bob: doc.Add(PathEl(SmoothClosed(topArc(9, f.cy + f.hh * 0.72, 4)), st)); break;
    case HairBack::Long: doc.Add(PathEl(SmoothClosed(topArc(9, 250, 10)), st)); break;
    case HairBack::Wavy: {
        auto pts = topArc(10, 248, 14);
        doc.Add(PathEl(SmoothClosed(pts), st));
        break;
    }
    case HairBack::Afro: {
        std::vector<Pt> pts;
        double r = f.hw + 30;
        for (int k = 0; k < 60; ++k) {
            double a = 2 * kPi * k / 60;
            // The absolute sine has 14 humps in a full turn, giving the afro a scalloped edge up
            // to 5 units deep.
            double bump = 5 * std::fabs(std::sin(a * 7));
            pts.push_back({f.cx + (r + bump) * std::cos(a), f.cy - 10 + (r * 0.92 + bump) * std::sin(a)});
        }
        doc.Add(PathEl(SmoothClosed(pts), st));
        break;
    }
    case HairBack::Pigtails:
        for (int side : {-1, 1}) {
            double x = f.cx + side * (f.hw + 16);
            doc.Add(Rotated(side * 25, x, f.cy + 6, Ellipse(x, f.cy + 8, 19, 26, st)));
            doc.Add(Circle(f.cx + side * (f.hw + 1), f.cy - 8, 7, Outlined(s.accent, LineOf(s.accent), 3.5)));
        }
        break;
    // The tail hangs on the right side only; the hair tie goes on top of it afterwards.
    case HairBack::Ponytail: {
        std::vector<Pt> pts = {{f.cx + f.hw * 0.5, f.cy - f.hh * 0.9}, {f.cx + f.hw + 24, f.cy - f.hh * 0.5},
                               {f.cx + f.hw + 30, f.cy + f.hh * 0.2}, {f.cx + f.hw + 16, f.cy + f.hh * 0.85},
                               {f.cx + f.hw + 6, f.cy + f.hh * 0.3}, {f.cx + f.hw * 0.6, f.cy - f.hh * 0.2}};
        doc.Add(PathEl(SmoothClosed(pts), st));
        doc.Add(Circle(f.cx + f.hw + 8, f.cy - f.hh * 0.55, 7, Outlined(s.accent, LineOf(s.accent), 3.5)));
        break;
    }
    case HairBack::Braids: break; // drawn in front of the body
    }
    // Buns are handled outside the switch because they depend on the top style and can go with any
    // back style. The single bun reaches 8 units below the top of the skull, so no gap shows
    // between them.
    if (s.top == HairTop::Bun)
        doc.Add(Circle(f.cx + 4, f.cy - f.hh - 14, 22, st));
    if (s.top == HairTop::SpaceBuns)
        for (int side : {-1, 1}) doc.Add(Circle(f.cx + side * f.hw * 0.72, f.cy - f.hh * 0.82, 19, st));
}

// Runs after the body so the braids fall over the shirt, but before the head so their upper ends
// tuck in behind the face.
void Braids(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    if (s.back != HairBack::Braids) return;
    Style st = Outlined(s.hair, LineOf(s.hair), 3.5);
    for (int side : {-1, 1}) {
        double x = f.cx + side * (f.hw - 2);
        // Beads overlap, being 20 high and 15 apart. At grade 0 they run from y 134 to y 224 in
        // seven steps, so the last one ends at 234, just above the tie at 236.
        for (double y = f.cy + f.hh * 0.2; y < 232; y += 15) doc.Add(Ellipse(x + side * 2, y, 11, 10, st));
        doc.Add(Rect(x + side * 2 - 8, 236, 16, 7, 3, Outlined(s.accent, LineOf(s.accent), 3)));
    }
}

// Paints the neck, the shirt and then the clothing details. The details are collected in one
// string and clipped to the shirt outline, so stripes, straps and bibs may run past its edges.
void Body(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    const double y0 = f.bodyTop, sw = f.shoulders, cx = f.cx;
    // Neck under the collar.
    doc.Add(Rect(cx - f.neckW, f.cy + f.hh * 0.45, 2 * f.neckW, y0 - f.cy - f.hh * 0.45 + 16, 8,
                 Outlined(s.skin.Dark(0.12), LineOf(s.skin), kLine)));
    Path body;
    // The shape closes at y 270, below the 256 high picture, so its bottom stroke is not seen.
    body.M(cx - sw, 270).L(cx - sw, y0 + 44).Q(cx - sw, y0, cx - sw + 46, y0).L(cx + sw - 46, y0)
        .Q(cx + sw, y0, cx + sw, y0 + 44).L(cx + sw, 270).Z();
    doc.Add(PathEl(body.Str(), Outlined(doc.Vertical(s.shirt.Light(0.12), s.shirt.Dark(0.1)), LineOf(s.shirt), kLine)));
    // A clip uses just the geometry, so the black fill does not show up in the picture.
    std::string clip = doc.Clip(PathEl(body.Str(), Fill("#000")));
    std::string inner;
    const Colour skinShade = s.skin.Dark(0.12);
    // A skin-coloured patch over the shirt that reads as an opening. A quadratic curve passes
    // halfway to its control point, so depth 26 dips about 12 below the top of the shirt.
    auto neckline = [&](double depth) {
        Path p;
        p.M(cx - f.neckW - 6, y0 - 2).Q(cx, y0 + depth, cx + f.neckW + 6, y0 - 2).Z();
        return PathEl(p.Str(), Outlined(skinShade, LineOf(s.shirt), kLine));
    };
    switch (s.clothing) {
    case Clothing::Tee: inner += neckline(26); break;
    case Clothing::Stripes:
        // Stripes go in before the neckline, which would otherwise be striped too.
        for (double y = y0 + 22; y < 262; y += 24) inner += Rect(cx - sw - 4, y, 2 * sw + 8, 11, 0, Fill(s.accent));
        inner += neckline(24);
        break;
    case Clothing::Hoodie:
        inner += Ellipse(cx, y0 + 6, f.neckW + 30, 20, Outlined(s.shirt.Dark(0.15), LineOf(s.shirt), kLine));
        inner += neckline(22);
        for (int side : {-1, 1}) {
            inner += PathEl(Path().M(cx + side * 9, y0 + 14).L(cx + side * 11, y0 + 46).Str(), Line(s.accent, 4));
            inner += Circle(cx + side * 11, y0 + 48, 4, Fill(s.accent));
        }
        inner += Rect(cx - 30, y0 + 52, 60, 30, 10, Outlined(s.shirt.Dark(0.08), LineOf(s.shirt), 3.5));
        break;
    case Clothing::Collar:
    case Clothing::Tie: {
        inner += neckline(30);
        if (s.clothing == Clothing::Tie) {
            Path tie;
            tie.M(cx - 7, y0 + 16).L(cx + 7, y0 + 16).L(cx + 11, y0 + 62).L(cx, y0 + 74).L(cx - 11, y0 + 62).Z();
            inner += PathEl(tie.Str(), Outlined(s.accent, LineOf(s.accent), 3.5));
            inner += Rect(cx - 8, y0 + 8, 16, 12, 4, Outlined(s.accent.Dark(0.1), LineOf(s.accent), 3.5));
        } else {
            for (double y = y0 + 34; y < 256; y += 20) inner += Circle(cx, y, 3.2, Fill(s.shirt.Dark(0.3)));
        }
        // With a tie the collar is white, because the accent colour is already used for the tie.
        // The collar flaps come last so they overlap the knot.
        Colour collar = s.clothing == Clothing::Tie ? palette::white : s.accent;
        for (int side : {-1, 1}) {
            Path c;
            c.M(cx + side * 3, y0 + 16).L(cx + side * (f.neckW + 14), y0 - 6).L(cx + side * (f.neckW + 22), y0 + 20).Z();
            inner += PathEl(c.Str(), Outlined(collar, LineOf(s.shirt), 3.5));
        }
        break;
    }
    case Clothing::Dungarees: {
        inner += neckline(22);
        // The bib runs past the bottom of the picture at every grade, so its lower edge stays
        // hidden.
        inner += Rect(cx - 38, y0 + 34, 76, 80, 12, Outlined(s.accent, LineOf(s.accent), kLine));
        for (int side : {-1, 1}) {
            inner += PathEl(Path().M(cx + side * 30, y0 + 40).L(cx + side * 46, y0 - 2).Str(), Line(s.accent, 11));
            inner += Circle(cx + side * 26, y0 + 46, 5, Outlined(palette::bonus, LineOf(palette::bonus), 2.5));
        }
        inner += Rect(cx - 14, y0 + 56, 28, 18, 6, Outlined(s.accent.Light(0.15), LineOf(s.accent), 3));
        break;
    }
    case Clothing::VNeck: {
        Path v;
        v.M(cx - f.neckW - 8, y0 - 2).L(cx, y0 + 38).L(cx + f.neckW + 8, y0 - 2).Z();
        // The stroke takes the accent colour here, so the neck outline doubles as a coloured trim.
        inner += PathEl(v.Str(), Outlined(skinShade, s.accent, 6));
        inner += PathEl(SoftStar(cx + sw * 0.52, y0 + 54, 12, 5.5, 5), Outlined(s.accent, LineOf(s.accent), 2.5));
        break;
    }
    }
    doc.Add(Group("clip-path=\"" + clip + "\"", inner));
    // Shoulder line again on top so the clothing details stay inside a crisp edge.
    doc.Add(PathEl(body.Str(), Line(LineOf(s.shirt), kLine)));
}

// The centre lies at 97 percent of the half width and the head is painted afterwards, so roughly
// the outer half of the ear remains visible.
void Ears(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    for (int side : {-1, 1}) {
        double x = f.cx + side * f.hw * 0.97;
        double y = f.eyeY + 5;
        doc.Add(Ellipse(x, y, 12 - 2 * f.t, 14 - 1 * f.t, Outlined(s.skin, LineOf(s.skin), kLine)));
        doc.Add(Ellipse(x + side * 1.5, y, 5, 7, Fill(s.skin.Dark(0.16))));
        // The offset of 15 places the earring at the lower rim of the ear, whose vertical radius
        // is 13 to 14.
        if (s.earrings) doc.Add(Circle(x, y + 15, 4.5, Outlined(palette::bonus, LineOf(palette::bonus), 2.5)));
    }
}

void Head(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    std::string d = SmoothClosed(f.Outline());
    doc.Add(PathEl(d, Outlined(doc.Radial(s.skin.Light(0.1), s.skin.Dark(0.05), 0.45, 0.35, 0.7), LineOf(s.skin), kLine)));
}

// The brow is drawn for each eye after the style switch, so every eye style gets one. Sizes scale
// with the eye radius, which falls from 13.5 at grade 0 to 7.5 at grade 7.
void Eyes(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    const double r = f.eyeR;
    const Colour ink = palette::ink;
    for (int side : {-1, 1}) {
        double ex = f.cx + side * f.eyeDx, ey = f.eyeY;
        switch (s.eyeStyle) {
        case EyeStyle::Happy:
            doc.Add(PathEl(Path().M(ex - r * 0.95, ey + r * 0.3).Q(ex, ey - r * 1.1, ex + r * 0.95, ey + r * 0.3).Str(),
                           Line(ink, 5)));
            break;
        case EyeStyle::Iris: {
            // The same ellipse serves twice, as the clip for the iris and as the outlined white of
            // the eye.
            std::string sclera = Ellipse(ex, ey, r * 1.25, r * 1.02, Fill("#fff"));
            doc.Add(Ellipse(ex, ey, r * 1.25, r * 1.02, Outlined(palette::white, LineOf(s.skin), 3)));
            std::string clip = doc.Clip(sclera);
            // Iris and pupil shift with the side, but the highlight is offset to the right in both
            // eyes, so the light seems to come from one direction.
            std::string iris = Circle(ex + side * 0.5, ey + 0.5, r * 0.82, Fill(s.eyes)) +
                               Circle(ex + side * 0.5, ey + 0.5, r * 0.42, Fill(ink)) +
                               Circle(ex + r * 0.3, ey - r * 0.3, r * 0.26, Fill("#fff"));
            doc.Add(Group("clip-path=\"" + clip + "\"", iris));
            // Upper lid: gives grown-ups a calm, friendly look.
            doc.Add(PathEl(Path().M(ex - r * 1.35, ey - r * 0.1).Q(ex, ey - r * 1.55, ex + r * 1.35, ey - r * 0.1).Str(),
                           Line(ink, 3.5)));
            break;
        }
        case EyeStyle::Dot:
        case EyeStyle::Lashes: {
            // Mixing in 78 percent ink makes the eye nearly black with a hint of its colour; the
            // lighter ellipse below brings the colour out.
            doc.Add(Ellipse(ex, ey, r * 0.88, r * 1.05, Fill(s.eyes.Mix(ink, 0.78))));
            doc.Add(Ellipse(ex, ey + r * 0.42, r * 0.56, r * 0.42, Fill(s.eyes.Light(0.1), 0.85)));
            doc.Add(Circle(ex + r * 0.3, ey - r * 0.38, r * 0.36, Fill("#fff")));
            doc.Add(Circle(ex - r * 0.32, ey + r * 0.3, r * 0.15, Fill("#fff")));
            if (s.eyeStyle == EyeStyle::Lashes)
                for (int k = 0; k < 2; ++k) {
                    // Two lashes at -60 and -32 degrees, which point upwards because y grows
                    // downwards. Only the cosine is multiplied by the side, so both eyes fan
                    // outwards.
                    double a = (-60 + 28 * k) * kPi / 180;
                    double ox = ex + side * r * 0.75 * std::cos(a), oy = ey + r * 0.95 * std::sin(a);
                    doc.Add(PathEl(Path().M(ox, oy).L(ox + side * 6 * std::cos(a), oy + 6 * std::sin(a) - 1).Str(),
                                   Line(ink, 3)));
                }
            break;
        }
        }
        // Eyebrows: faint wisps for the little ones, clearer for older faces.
        double bw = r * 0.95 + 2;
        double by = f.browY;
        // From grade 0 to grade 7 the stroke widens from 3 to 5.2 and the opacity rises from 0.55
        // to 1.
        doc.Add(PathEl(Path().M(ex - bw, by + 2).Q(ex, by - 4 - 2 * f.t, ex + bw, by + 2).Str(),
                       Line(s.hair.Dark(0.3), 3 + 2.2 * f.t, 0.55 + 0.45 * f.t)));
    }
}

void Cheeks(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    for (int side : {-1, 1}) {
        double x = f.cx + side * f.hw * 0.6, y = f.mouthY - f.hh * 0.12;
        // The blush fades with age, from an opacity of 0.42 down to 0.24.
        doc.Add(Ellipse(x, y, 11 - 2 * f.t, 7 - 1.5 * f.t, Fill(Colour::Hex(0xff6f8e), 0.42 - 0.18 * f.t)));
        if (s.freckles)
            for (int k = 0; k < 3; ++k)
                doc.Add(Circle(x + side * (k * 5 - 5), y - 6 + (k % 2) * 4, 1.9, Fill(s.skin.Dark(0.38))));
    }
}

void Nose(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    if (s.nose == NoseStyle::Button)
        doc.Add(Ellipse(f.cx, f.noseY, 5 + 1.5 * f.t, 3.6 + 1.2 * f.t, Fill(s.skin.Dark(0.22))));
    else
        doc.Add(PathEl(Path().M(f.cx - 1, f.noseY - 10).Q(f.cx + 8, f.noseY + 2, f.cx - 3, f.noseY + 3).Str(),
                       Line(s.skin.Dark(0.4), 3.4)));
}

// Must run before Mouth, so that the lips lie on top of the beard instead of under it.
void FacialHair(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    const double cx = f.cx, w = f.mouthW;
    Style st = Outlined(s.hair, LineOf(s.hair), 3.5);
    auto moustache = [&]() {
        Path p;
        p.M(cx, f.noseY + 7).Q(cx - 12, f.noseY + 2, cx - w - 8, f.mouthY - 1).Q(cx - 10, f.mouthY - 3, cx, f.mouthY - 6)
            .Q(cx + 10, f.mouthY - 3, cx + w + 8, f.mouthY - 1).Q(cx + 12, f.noseY + 2, cx, f.noseY + 7).Z();
        return p.Str();
    };
    switch (s.facial) {
    case Facial::None: break;
    case Facial::Moustache: doc.Add(PathEl(moustache(), st)); break;
    case Facial::Goatee:
        // Centred 55 percent of the way from the mouth to the chin, so it follows the face as the
        // proportions change.
        doc.Add(Ellipse(cx, f.mouthY + (f.cy + f.hh - f.mouthY) * 0.55, 12, 10, st));
        doc.Add(PathEl(moustache(), st));
        break;
    case Facial::Stubble:
    case Facial::Beard: {
        std::vector<Pt> pts;
        // Follows the jaw from right to left, 2 units outside the skin so that no rim of the face
        // shows. The points after the loop return from left to right under the mouth, which closes
        // the ring without crossing itself.
        for (int k = 0; k <= 20; ++k) pts.push_back(f.Contour(0.08 + (kPi - 0.16) * k / 20, 2));
        pts.push_back({cx - f.hw * 0.72, f.noseY + 2});
        pts.push_back({cx - w - 6, f.mouthY + 6});
        pts.push_back({cx, f.mouthY + 13});
        pts.push_back({cx + w + 6, f.mouthY + 6});
        pts.push_back({cx + f.hw * 0.72, f.noseY + 2});
        if (s.facial == Facial::Beard) {
            doc.Add(PathEl(SmoothClosed(pts), st));
            doc.Add(PathEl(moustache(), st));
        } else {
            // Stubble reuses the beard shape as a faint tint without outline or moustache.
            doc.Add(PathEl(SmoothClosed(pts), Fill(s.hair, 0.22)));
        }
        break;
    }
    }
}

void Mouth(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    const double cx = f.cx, my = f.mouthY, w = f.mouthW;
    const Colour ink = palette::ink;
    switch (s.mouth) {
    case MouthStyle::Smile:
        doc.Add(PathEl(Path().M(cx - w, my).Q(cx, my + w * 1.05, cx + w, my).Str(), Line(ink, 4.5)));
        break;
    case MouthStyle::Cat:
        doc.Add(PathEl(Path().M(cx - w, my).Q(cx - w * 0.5, my + w * 0.75, cx, my + 1).Q(cx + w * 0.5, my + w * 0.75, cx + w, my).Str(),
                       Line(ink, 4.2)));
        break;
    case MouthStyle::Open:
    case MouthStyle::Grin:
    case MouthStyle::GapTooth: {
        // One path does two jobs: it clips the inside of the mouth, and it is stroked last to
        // cover the clipped edge. The rectangles inside can therefore overshoot freely.
        Path p;
        p.M(cx - w, my - 1).Q(cx, my - 4, cx + w, my - 1).Q(cx + w * 0.9, my + w * 1.35, cx, my + w * 1.3)
            .Q(cx - w * 0.9, my + w * 1.35, cx - w, my - 1).Z();
        std::string clip = doc.Clip(PathEl(p.Str(), Fill("#000")));
        std::string inside = Rect(cx - w - 2, my - 6, 2 * w + 4, w * 2, 0, Fill(Colour::Hex(0x7a2437)));
        inside += Ellipse(cx, my + w * 1.15, w * 0.62, w * 0.42, Fill(Colour::Hex(0xff7b8a)));
        if (s.mouth != MouthStyle::Open) {
            inside += Rect(cx - w - 2, my - 6, 2 * w + 4, 10, 0, Fill("#fff"));
            // The gap is a strip in the colour of the mouth cavity, half a unit taller than the
            // teeth so that no white sliver is left below it.
            if (s.mouth == MouthStyle::GapTooth) inside += Rect(cx + 1, my - 6, 5, 10.5, 0, Fill(Colour::Hex(0x7a2437)));
        }
        doc.Add(Group("clip-path=\"" + clip + "\"", inside));
        doc.Add(PathEl(p.Str(), Line(ink, 4)));
        break;
    }
    }
    // Grade 6 gives about 0.86, so the threshold lets through grade 7 alone.
    if (f.t > 0.95) // a hint of laughter lines on grown-ups
        for (int side : {-1, 1})
            doc.Add(PathEl(Path().M(cx + side * (w + 5), my - 5).Q(cx + side * (w + 9), my + 1, cx + side * (w + 5), my + 7).Str(),
                           Line(s.skin.Dark(0.3), 2.4, 0.8)));
}

// Returns the lower hairline from the right temple to the left one, both at height ty. FrontHair
// appends it to an outer edge that runs from left to right, so the direction must be kept or the
// closed shape would twist.
std::vector<Pt> FringePoints(const AvatarLook& s, const Face& f, double ty)
{
    const double cx = f.cx, hw = f.hw, hh = f.hh;
    const double fy = f.browY - 6; // the fringe stops just above the eyebrows
    std::vector<Pt> p;
    p.push_back({cx + hw * 0.93, ty});
    switch (s.fringe) {
    case Fringe::Straight:
        for (int k = 0; k <= 6; ++k) p.push_back({cx + hw * (0.82 - 0.273 * k), fy + 2 + (k % 2) * 1.5});
        break;
    case Fringe::Scallop:
        // Even steps lie 10 above the fringe line and odd ones 2 below it. Nine points begin and
        // end high, which leaves four rounded lobes.
        for (int k = 0; k <= 8; ++k) p.push_back({cx + hw * (0.8 - 0.2 * k), fy + (k % 2 == 0 ? -10 : 2)});
        break;
    case Fringe::Spiky:
        for (int k = 0; k <= 10; ++k) p.push_back({cx + hw * (0.8 - 0.16 * k), fy + (k % 2 == 0 ? -12 : 4)});
        break;
    case Fringe::SwoopLeft:
    case Fringe::SwoopRight: {
        std::vector<Pt> q = {{cx + hw * 0.62, f.cy - hh * 0.52}, {cx + hw * 0.3, f.cy - hh * 0.72},
                             {cx - hw * 0.1, f.cy - hh * 0.58}, {cx - hw * 0.45, fy - 6},
                             {cx - hw * 0.78, fy + 4}};
        if (s.fringe == Fringe::SwoopRight)
            for (Pt& pt : q) pt.x = 2 * cx - pt.x;
        // Mirroring x also turns the right-to-left order around, so the points are reversed to
        // restore it. The first point at 0.62 half widths becomes -0.62 and has to come last.
        if (s.fringe == Fringe::SwoopRight) std::reverse(q.begin(), q.end());
        p.insert(p.end(), q.begin(), q.end());
        break;
    }
    case Fringe::MiddlePart:
        p.push_back({cx + hw * 0.7, fy - 2});
        p.push_back({cx + hw * 0.32, f.cy - hh * 0.62});
        p.push_back({cx, f.cy - hh * 0.8});
        p.push_back({cx - hw * 0.32, f.cy - hh * 0.62});
        p.push_back({cx - hw * 0.7, fy - 2});
        break;
    case Fringe::High:
        for (int k = 0; k <= 6; ++k) {
            // Sweeps from 27 to 153 degrees, an arc that stays high and leaves the forehead open.
            double a = kPi * (0.15 + 0.7 * k / 6);
            p.push_back({cx + hw * 0.8 * std::cos(a), f.cy - hh * 0.5 - hh * 0.18 * std::sin(a)});
        }
        break;
    }
    p.push_back({cx - hw * 0.93, ty});
    return p;
}

// Builds one closed shape from the outer edge of the hair and the fringe. Bob, long and wavy hair
// also get locks in front of the ears, which continue the shape painted by BackHair.
void FrontHair(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    const Colour& h = s.hair;
    const double cx = f.cx, cy = f.cy, hw = f.hw, hh = f.hh;
    Style st = Outlined(doc.Vertical(h.Light(0.14), h.Dark(0.08)), LineOf(h), kLine);
    // A balding head gets two side patches and returns early, without crown, fringe or sheen.
    if (s.top == HairTop::Balding) {
        for (int side : {-1, 1}) {
            std::vector<Pt> pts = {{cx + side * hw * 0.72, cy - hh * 0.42}, {cx + side * (hw + 7), cy - hh * 0.25},
                                   {cx + side * (hw + 6), f.eyeY + 2}, {cx + side * hw * 0.9, f.eyeY - 2},
                                   {cx + side * hw * 0.86, cy - hh * 0.25}};
            doc.Add(PathEl(SmoothClosed(pts), st));
        }
        return;
    }
    double bulk = 7;
    if (s.top == HairTop::Curly) bulk = 10;
    if (s.top == HairTop::Buzz || s.top == HairTop::Tuft) bulk = 3;
    const bool sides = s.back == HairBack::Bob || s.back == HairBack::Long || s.back == HairBack::Wavy;
    // The temple height where the outer edge meets the fringe: level with the top of the eyes when
    // side locks follow, otherwise near the brows.
    const double ty = sides ? f.eyeY - f.eyeR - 2 : f.browY - 2 + 4 * f.t;
    // Outer edge from the left temple over the crown to the right temple.
    std::vector<Pt> pts;
    // Solves the outer ellipse for the angle at height ty. At grade 0 with bulk 7 and no side
    // locks this is 16.7 / 68.75 = 0.243, so the arc runs from about 166 to 14 degrees. The clamp
    // keeps the argument within the domain of asin.
    double sinT = std::clamp((cy - ty) / (hh + bulk), -1.0, 1.0);
    double phiL = kPi - std::asin(sinT), phiR = std::asin(sinT);
    if (sides) {
        double yEnd = s.back == HairBack::Bob ? cy + hh * 0.7 : 236;
        double spread = s.back == HairBack::Bob ? 0 : 10;
        // Starts at the inner tip of the left lock and climbs its outer side. The arc is then
        // widened to a full half circle so that it joins the lock at the height of the face
        // centre.
        pts.push_back({cx - hw + 8, yEnd - 6});
        pts.push_back({cx - hw - bulk - spread, yEnd});
        pts.push_back({cx - hw - bulk - spread * 0.4, (cy + yEnd) / 2});
        phiL = kPi;
        phiR = 0;
    }
    const int n = 28;
    for (int k = 0; k <= n; ++k) {
        double phi = phiL + (phiR - phiL) * k / n;
        double r = 0;
        if (s.top == HairTop::Curly) r = 6 * std::fabs(std::sin(phi * 6));
        // Spikes at k 6, 10, 14, 18 and 22; the ones nearest the temples are left out. The three
        // flat points between them keep the spikes separate.
        if (s.top == HairTop::Spiky && k % 4 == 2 && k > 2 && k < n - 2) r = 16;
        // A smooth bump of up to 20 units that peaks at 1.2 radians, about 69 degrees, which is
        // slightly right of the crown.
        if (s.top == HairTop::Quiff) r = 20 * std::exp(-std::pow((phi - 1.2) / 0.28, 2));
        pts.push_back({cx + (hw + bulk + r) * std::cos(phi), cy - (hh + bulk + r) * std::sin(phi)});
    }
    if (sides) {
        double yEnd = s.back == HairBack::Bob ? cy + hh * 0.7 : 236;
        double spread = s.back == HairBack::Bob ? 0 : 10;
        pts.push_back({cx + hw + bulk + spread * 0.4, (cy + yEnd) / 2});
        pts.push_back({cx + hw + bulk + spread, yEnd});
        pts.push_back({cx + hw - 8, yEnd - 6});
        // Climbs back up the inner side of the right lock to beside the eye, so the lock frames
        // the face. The matching left point follows the fringe.
        pts.push_back({cx + hw * 0.86, f.eyeY + 8});
    }
    std::vector<Pt> fringe = FringePoints(s, f, ty);
    pts.insert(pts.end(), fringe.begin(), fringe.end());
    if (sides) pts.push_back({cx - hw * 0.86, f.eyeY + 8});
    Style top = st;
    // The comma operator puts both assignments under the if. The flat, slightly transparent fill
    // lets some skin through, as very short hair does.
    if (s.top == HairTop::Buzz) top = Outlined(h.Str(), LineOf(h), 3), top.opacity = 0.9;
    doc.Add(PathEl(SmoothClosed(pts), top));
    // A soft sheen so the hair has volume.
    if (s.top != HairTop::Buzz)
        doc.Add(PathEl(Path().M(cx - hw * 0.45, cy - hh * 0.86).Q(cx, cy - hh - bulk * 0.9, cx + hw * 0.4, cy - hh * 0.9).Str(),
                       Line(h.Light(0.45), 5, 0.55)));
    if (s.top == HairTop::Tuft)
        doc.Add(PathEl(Path().M(cx - 4, cy - hh - 2).Q(cx - 10, cy - hh - 24, cx + 8, cy - hh - 22).Q(cx + 16, cy - hh - 14, cx + 6, cy - hh - 10).Str(),
                       Line(LineOf(h), 5)));
}

// Comes last, so hats cover the hair and glasses lie over the eyes. Hats are sized from the face
// alone and do not look at the hair beneath.
void HatAndGlasses(SvgDocument& doc, const AvatarLook& s, const Face& f)
{
    const double cx = f.cx, cy = f.cy, hw = f.hw, hh = f.hh;
    const Colour& a = s.accent;
    Style st = Outlined(doc.Vertical(a.Light(0.15), a.Dark(0.08)), LineOf(a), kLine);
    switch (s.hat) {
    case Hat::None: break;
    case Hat::Cap: {
        std::vector<Pt> dome;
        for (int k = 0; k <= 20; ++k) {
            double phi = kPi * (0.97 - 0.94 * k / 20);
            // The crown rises 1.08 half heights plus 8 above the face centre. At grade 0 that is
            // 74.7, against 68.75 for flat hair, so the cap covers it. The taller styles are kept
            // apart from caps and beanies when the look is chosen.
            dome.push_back({cx + (hw + 8) * std::cos(phi), cy - hh * 0.3 - (hh * 0.78 + 8) * std::sin(phi)});
        }
        doc.Add(PathEl(SmoothClosed(dome), st));
        doc.Add(PathEl(Path().M(cx - hw * 0.2, cy - hh * 0.34).Q(cx + hw * 0.7, cy - hh * 0.5, cx + hw * 1.45, cy - hh * 0.22)
                           .Q(cx + hw * 0.8, cy - hh * 0.12, cx - hw * 0.2, cy - hh * 0.3).Z().Str(),
                       Outlined(a.Dark(0.15), LineOf(a), kLine)));
        doc.Add(Circle(cx, cy - hh * 1.06 - 6, 6, Outlined(a.Dark(0.1), LineOf(a), 3)));
        doc.Add(PathEl(SoftStar(cx - hw * 0.25, cy - hh * 0.72, 11, 5, 5), Outlined(palette::white, LineOf(a), 2.5)));
        break;
    }
    case Hat::Beanie: {
        std::vector<Pt> dome;
        for (int k = 0; k <= 20; ++k) {
            double phi = kPi * (1.0 - k / 20.0);
            dome.push_back({cx + (hw + 9) * std::cos(phi), cy - hh * 0.36 - (hh * 0.72 + 8) * std::sin(phi)});
        }
        doc.Add(PathEl(SmoothClosed(dome), st));
        // Seven ribs that lean together towards the top, which makes the knit look rounded.
        for (int k = -3; k <= 3; ++k)
            doc.Add(PathEl(Path().M(cx + k * hw * 0.27, cy - hh * 0.5).Q(cx + k * hw * 0.22, cy - hh * 0.9, cx + k * hw * 0.12, cy - hh - 4).Str(),
                           Line(a.Dark(0.2), 3, 0.5)));
        // The band goes on after the dome and ribs to hide their lower ends.
        doc.Add(Rect(cx - hw - 10, cy - hh * 0.52, 2 * hw + 20, 24, 11, Outlined(a.Dark(0.12), LineOf(a), kLine)));
        doc.Add(Circle(cx, cy - hh * 1.08 - 14, 15, Outlined(s.shirt.Light(0.3), LineOf(s.shirt), kLine)));
        break;
    }
    case Hat::Headband: {
        Path p;
        p.M(cx - hw - 4, cy - hh * 0.1).Q(cx - hw - 2, cy - hh - 14, cx, cy - hh - 10).Q(cx + hw + 2, cy - hh - 14, cx + hw + 4, cy - hh * 0.1);
        // One curve is stroked twice, 14 wide in the line colour and 7.5 wide in the accent,
        // leaving a border of 3.25 on either side.
        doc.Add(PathEl(p.Str(), Line(LineOf(a), 14)));
        doc.Add(PathEl(p.Str(), Line(a, 7.5)));
        break;
    }
    case Hat::Bow: {
        double bx = cx + hw * 0.55, by = cy - hh * 0.88;
        for (int side : {-1, 1}) {
            Path w;
            w.M(bx, by).Q(bx + side * 10, by - 22, bx + side * 24, by - 12).Q(bx + side * 28, by + 4, bx + side * 20, by + 14)
                .Q(bx + side * 10, by + 14, bx, by).Z();
            // Both loops turn by the same angle around the knot, so the bow tilts as a whole. The
            // knot follows to cover the point where they meet.
            doc.Add(Rotated(-15, bx, by, PathEl(w.Str(), st)));
        }
        doc.Add(Circle(bx, by, 7, Outlined(a.Dark(0.1), LineOf(a), 3.5)));
        break;
    }
    case Hat::Flower: {
        double fx = cx - hw * 0.62, fy = cy - hh * 0.72;
        for (int k = 0; k < 5; ++k) {
            // Petals of radius 8.5 sit 72 degrees apart at distance 10, close enough to overlap
            // into one blossom.
            Pt p = Polar(fx, fy, 10, k * 72.0);
            doc.Add(Circle(p.x, p.y, 8.5, Outlined(a, LineOf(a), 3)));
        }
        doc.Add(Circle(fx, fy, 6.5, Outlined(palette::bonus, LineOf(palette::bonus), 3)));
        break;
    }
    case Hat::Headphones: {
        Path p;
        p.M(cx - hw - 6, f.eyeY).Q(cx - hw - 6, cy - hh - 26, cx, cy - hh - 22).Q(cx + hw + 6, cy - hh - 26, cx + hw + 6, f.eyeY);
        doc.Add(PathEl(p.Str(), Line(LineOf(a), 13)));
        doc.Add(PathEl(p.Str(), Line(a.Dark(0.25), 6)));
        for (int side : {-1, 1})
            doc.Add(Rect(cx + side * (hw + 2) - 12, f.eyeY - 16, 24, 36, 11, st));
        break;
    }
    }
    if (s.glasses != Glasses::None) {
        const double r = f.eyeR;
        const Colour frame = s.accent.Mix(palette::ink, 0.35);
        Style lens = Outlined("#ffffff", frame, 4);
        // Makes just the fill of the lens see-through; the frame stroke stays solid.
        lens.extra = "fill-opacity=\"0.22\"";
        for (int side : {-1, 1}) {
            double ex = cx + side * f.eyeDx;
            if (s.glasses == Glasses::Round) doc.Add(Circle(ex, f.eyeY, r * 1.55 + 4, lens));
            else doc.Add(Rect(ex - r * 1.75 - 3, f.eyeY - r * 1.35 - 3, 2 * r * 1.75 + 6, 2 * r * 1.35 + 6, 7, lens));
            // Lies between the radius of a round lens and the half width of a square one, so one
            // starting point suits both. At grade 0 these are 24.9, 26.3 and 26.6.
            double outer = ex + side * (r * 1.65 + 4);
            doc.Add(PathEl(Path().M(outer, f.eyeY - 2).L(cx + side * hw * 0.98, f.eyeY - 5).Str(), Line(frame, 4)));
        }
        // Half the length of the bridge. It stays positive as the eyes change size, about 2.4 at
        // grade 0 and 4.7 at grade 7.
        double inner = f.eyeDx - r * 1.6 - 4;
        doc.Add(PathEl(Path().M(cx - inner, f.eyeY - 2).Q(cx, f.eyeY - 8, cx + inner, f.eyeY - 2).Str(), Line(frame, 4)));
    }
}

} // namespace

// Returns a finished document with the clip group closed again.
SvgDocument AvatarPainter::Paint(const AvatarLook& look)
{
    SvgDocument doc(256, 256);
    std::string clip = BadgeBackground(doc, look.background);
    // Everything up to End is cut to the badge shape, so hair and shoulders may run past it. Begin
    // and End must stay paired around both branches.
    doc.Begin("clip-path=\"" + clip + "\"");
    if (look.animal != Animal::None) {
        AnimalPainter::Paint(doc, look);
    } else {
        // From here the order runs from back to front. Moving a call changes what covers what;
        // with Head before Ears, for example, the whole ear would lie on top of the face.
        Face f(look);
        BackHair(doc, look, f);
        Body(doc, look, f);
        Braids(doc, look, f);
        Ears(doc, look, f);
        Head(doc, look, f);
        Cheeks(doc, look, f);
        Eyes(doc, look, f);
        Nose(doc, look, f);
        FacialHair(doc, look, f);
        Mouth(doc, look, f);
        FrontHair(doc, look, f);
        HatAndGlasses(doc, look, f);
    }
    doc.End();
    // Drawn after the group is closed, so the ring is not clipped and covers the cut edges of the
    // picture.
    BadgeRing(doc, look.background);
    return doc;
}

} // namespace art
