/*
 * Paints the picture of a board with cairo, from the ground art up to the tiles and a decorated
 * frame, and can hand it over as an OpenCV image. The constructor loads the ground art once; Draw
 * then runs the layers back to front, and RenderBgr wraps Draw in a temporary surface. Lengths
 * derive from the picture's width and height, so the same code serves different resolutions. The
 * random decoration comes from generators with fixed seeds, created afresh in each layer that
 * needs one, so drawing does not change the object.
 */
#include "engine/vision/BoardArtist.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <opencv2/imgproc.hpp>

#include "engine/core/Log.h"

namespace engine::vision {
namespace {
constexpr double kPi = std::numbers::pi;

// A small generator of our own, so the picture stays the same whatever the
// standard library's distributions do.
class PictureRandom {
public:
    explicit PictureRandom(std::uint64_t seed) : state_(seed) {}
    // A SplitMix64 step: the state moves on by a fixed odd constant and the shifts and
    // multiplications scramble a copy of it. Unsigned overflow wraps by definition and is part of
    // the method. Changing a constant changes the whole picture.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits fill a double's mantissa exactly, so the factor lies in 0 to just under 1.
    double Uniform(double lo, double hi) { return lo + (hi - lo) * static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // n must be above 0. The remainder favours low results very slightly, which is negligible for
    // the small n used here.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t state_;
};

struct Rgb {
    double r, g, b;
};
// Splits 0xRRGGBB into cairo's 0 to 1 range: 0xff8c1a becomes 1.0, 0.549, 0.102.
constexpr Rgb Hex(std::uint32_t hex) {
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0};
}
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The game's palette (assets palette.json): courses, bonus, players, neutrals.
constexpr Rgb kConfetti[] = {Hex(0x3d8bfd), Hex(0xff6b5b), Hex(0x3fbf5f), Hex(0x9b6bdf), Hex(0xffc23d),
                             Hex(0xff8c1a), Hex(0xf0509a), Hex(0x19c3c8), Hex(0x6a55e0), Hex(0xfff6e6)};
// The order matters: trees take their apples or blossoms from entries 2 to 4.
constexpr Rgb kFlowers[] = {Hex(0xffffff), Hex(0xffc23d), Hex(0xff6b5b), Hex(0xf0509a), Hex(0x9b6bdf), Hex(0x19c3c8)};
constexpr Rgb kCream = Hex(0xfff6e6), kSand = Hex(0xf3dfc1), kLatte = Hex(0xc9a784), kCocoa = Hex(0x6b4a3a);
constexpr Rgb kGrass = Hex(0x9fdc6a), kLeaf = Hex(0x4f9d3a), kLeafDark = Hex(0x2f6e2a), kLeafLight = Hex(0x7cc653);
constexpr Rgb kWater = Hex(0x1f9bd1), kSky = Hex(0x7fd3f7), kStone = Hex(0x9aa3ad), kTitle = Hex(0x3a2740);

// Only adds to the path; the caller fills or strokes it. cairo_arc joins the current point to the
// start of its arc, so four corner arcs also yield the straight edges. The new sub-path prevents a
// stray line from an earlier point. r should not exceed half the shorter side.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Walks 2 * points corners, even ones on the outer radius and odd ones on the inner: 5 points make
// 10 corners, 36 degrees apart. Like RoundedRect it leaves the painting to the caller.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    for (int i = 0; i < 2 * points; ++i) {
        const double a = turn + i * kPi / points;
        const double r = (i % 2) ? inner : outer;
        if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Distance from p to the segment a-b.
double SegmentDistance(glm::dvec2 p, glm::dvec2 a, glm::dvec2 b) {
    const glm::dvec2 ab = b - a;
    const double len2 = glm::dot(ab, ab);
    // Clamping makes a point beyond an end measure to that end. When a and b coincide, the
    // distance is simply to a.
    const double t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return glm::length(p - (a + t * ab));
}
} // namespace

// Owns one reference to the librsvg handle and drops it on destruction. A copy would drop the same
// reference twice, so it lives behind groundSvg_ and is not copied.
struct BoardArtist::SvgArt {
    RsvgHandle* handle = nullptr;
    ~SvgArt() {
        if (handle) g_object_unref(handle);
    }
};

// Prefers the SVG ground and tries the PNG when the SVG is absent or unreadable; failures are
// logged and the object stays usable. geometry_ is built from the layout_ member, since the
// argument has been moved from by then, so layout_ must be declared before geometry_ in the class.
BoardArtist::BoardArtist(BoardLayout layout, const std::filesystem::path& spritesDir)
    : layout_(std::move(layout)), geometry_(BoardPictureGeometry::For(layout_)) {
    const auto svg = spritesDir / "sprite_board_background.svg";
    const auto png = spritesDir / "sprite_board_background.png";
    std::error_code ec;
    if (std::filesystem::exists(svg, ec)) {
        GError* error = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(svg.string().c_str(), &error);
        if (handle) {
            groundSvg_ = std::make_unique<SvgArt>();
            groundSvg_->handle = handle;
        } else {
            Log::Error("BoardArtist: cannot read " + svg.string() + ": " + (error ? error->message : "unknown error"));
            if (error) g_error_free(error);
        }
    }
    if (!groundSvg_ && std::filesystem::exists(png, ec)) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png(png.string().c_str());
        // On failure cairo returns a surface in an error state, not null, so the status decides. A
        // good surface is kept until the destructor; a bad one is released below.
        if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) groundPng_ = surface;
        else {
            Log::Error("BoardArtist: cannot read " + png.string() + ": " +
                       cairo_status_to_string(cairo_surface_status(surface)));
            cairo_surface_destroy(surface);
        }
    }
    if (!groundSvg_ && !groundPng_)
        Log::Error("BoardArtist: no ground art in " + spritesDir.string() + "; the grass is painted plain");
}

BoardArtist::~BoardArtist() {
    if (groundPng_) cairo_surface_destroy(groundPng_);
}

// The order is back to front: scenery lies on the ground, paths run beneath the tiles, and the
// frame covers whatever reaches the edge. The clip keeps the ground art, which may overhang,
// inside the picture, and the save and restore give the caller its cairo state back.
void BoardArtist::Draw(cairo_t* cr, double w, double h) const {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    DrawGround(cr, w, h);
    DrawScenery(cr, w, h);
    DrawPaths(cr, w, h);
    DrawTiles(cr, w, h);
    DrawFrame(cr, w, h);
    cairo_restore(cr);
}

void BoardArtist::DrawGround(cairo_t* cr, double w, double h) const {
    // Painted first, so there is grass even when no art was loaded or its size is unusable.
    SetColour(cr, kGrass);
    cairo_paint(cr);
    double artW = 0, artH = 0;
    if (groundSvg_) {
        gdouble sw = 0, sh = 0;
        if (rsvg_handle_get_intrinsic_size_in_pixels(groundSvg_->handle, &sw, &sh)) {
            artW = sw;
            artH = sh;
        } else {
            // The SVG states no size that converts to pixels, so a 16:9 one is assumed.
            artW = 1920;
            artH = 1080;
        }
    } else if (groundPng_) {
        artW = cairo_image_surface_get_width(groundPng_);
        artH = cairo_image_surface_get_height(groundPng_);
    }
    if (artW <= 0 || artH <= 0) return;
    // Cover the picture, centred, as the game's backdrop covers the screen.
    const double scale = std::max(w / artW, h / artH);
    cairo_save(cr);
    // The larger scale leaves an overhang on one axis, split evenly here. Art of 1920x1080 on a
    // 1000x500 picture is scaled by 0.521 to 1000x562.5 and shifted up by 31.25.
    cairo_translate(cr, (w - artW * scale) / 2, (h - artH * scale) / 2);
    cairo_scale(cr, scale, scale);
    if (groundSvg_) {
        const RsvgRectangle viewport{0, 0, artW, artH};
        rsvg_handle_render_document(groundSvg_->handle, cr, &viewport, nullptr);
    } else {
        cairo_set_source_surface(cr, groundPng_, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

// Scatters small things by trial: pick a spot, kind and size, and drop the attempt if it touches
// the frame, a tile, a path or an earlier thing too closely. All draws come from one sequence, so
// adding or removing a single random call changes everything placed after it.
void BoardArtist::DrawScenery(cairo_t* cr, double w, double h) const {
    PictureRandom rng(0x5EEDB0A2Dull);
    // The tile's share of the world's depth, taken of the picture's height: tileSize 1 in a depth
    // of 10 gives 100 at h = 1000.
    const double tile = layout_.tileSize / geometry_.WorldDepth() * h; // tile edge in picture units
    const double frame = BoardPictureGeometry::kFrameFraction * h;
    auto toPicture = [&](glm::vec2 world) {
        const glm::vec2 uv = geometry_.WorldToPicture(world);
        return glm::dvec2(uv.x * w, uv.y * h);
    };
    std::vector<glm::dvec2> centres;
    // Kept in the order of the tiles, because connections refer to tiles by index.
    for (const auto& t : layout_.tiles) centres.push_back(toPicture(t.position));
    const auto connections = layout_.Connections();
    auto isFree = [&](glm::dvec2 p, double radius) {
        if (p.x < frame + radius || p.y < frame + radius || p.x > w - frame - radius || p.y > h - frame - radius)
            return false;
        // A tile's corner is about 0.71 tile from its centre, so 0.8 clears the corners as well.
        for (const auto& c : centres)
            if (glm::length(p - c) < tile * 0.8 + radius) return false;
        // DrawPaths strokes 0.42 tile wide, 0.21 to each side, so 0.3 leaves a small margin of
        // grass.
        for (const auto& [a, b] : connections)
            if (SegmentDistance(p, centres[a], centres[b]) < tile * 0.3 + radius) return false;
        return true;
    };
    std::vector<std::pair<glm::dvec2, double>> placed;
    // The factor 0.8 lets neighbours crowd a little: sizes 10 and 20 need more than 24 between
    // their centres.
    auto clearOfPlaced = [&](glm::dvec2 p, double radius) {
        return std::all_of(placed.begin(), placed.end(),
                           [&](const auto& q) { return glm::length(p - q.first) > 0.8 * (radius + q.second); });
    };
    // Many different small things make texture that the camera can recognise
    // everywhere on the board, not only at the frame.
    const int attempts = 2200;
    for (int i = 0; i < attempts; ++i) {
        // Braces evaluate left to right, so x takes the first number and y the second.
        const glm::dvec2 p{rng.Uniform(0, w), rng.Uniform(0, h)};
        // Of ten values two mean a tree, three a flower, two a stone, one a pond and two grass.
        // These are shares of the attempts; trees are larger and fit less often.
        const int kind = rng.Below(10);
        const double size = tile * (kind < 2 ? rng.Uniform(0.35, 0.6) : rng.Uniform(0.12, 0.3));
        // A rejected attempt has already used its four random numbers, so the sequence moves on
        // and the next attempt differs.
        if (!isFree(p, size * 0.6) || !clearOfPlaced(p, size)) continue;
        placed.emplace_back(p, size);
        cairo_save(cr);
        // With the origin moved to the spot and turned, the shapes below are drawn around (0, 0)
        // in terms of size.
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, rng.Uniform(0, 2 * kPi));
        if (kind < 2) { // a tree: a trunk's shadow and a crown of leaf balls
            SetColour(cr, kCocoa, 0.25);
            cairo_arc(cr, size * 0.15, size * 0.2, size * 0.8, 0, 2 * kPi);
            cairo_fill(cr);
            const int balls = 3 + rng.Below(4);
            for (int b = 0; b < balls; ++b) {
                const double a = rng.Uniform(0, 2 * kPi), d = rng.Uniform(0.1, 0.45) * size;
                SetColour(cr, b % 2 ? kLeaf : kLeafDark);
                cairo_arc(cr, d * std::cos(a), d * std::sin(a), size * rng.Uniform(0.35, 0.55), 0, 2 * kPi);
                cairo_fill(cr);
            }
            SetColour(cr, kLeafLight);
            cairo_arc(cr, -size * 0.15, -size * 0.15, size * 0.22, 0, 2 * kPi);
            cairo_fill(cr);
            if (rng.Below(2)) { // apples or blossoms
                SetColour(cr, kFlowers[2 + rng.Below(3)]);
                // The bound is drawn anew at each check, which gives three to five dots. Taking it
                // out of the loop would shift the random sequence.
                for (int f = 0; f < 3 + rng.Below(3); ++f) {
                    cairo_arc(cr, rng.Uniform(-0.5, 0.5) * size, rng.Uniform(-0.5, 0.5) * size, size * 0.08, 0,
                              2 * kPi);
                    cairo_fill(cr);
                }
            }
        } else if (kind < 5) { // a flower
            const int petals = 4 + rng.Below(4);
            SetColour(cr, kFlowers[rng.Below(std::size(kFlowers))]);
            for (int k = 0; k < petals; ++k) {
                const double a = k * 2 * kPi / petals;
                // Petals reach from 0.18 to 0.82 of size, and the centre disc of 0.28 drawn
                // afterwards closes the gap in the middle.
                cairo_arc(cr, 0.5 * size * std::cos(a), 0.5 * size * std::sin(a), size * 0.32, 0, 2 * kPi);
                cairo_fill(cr);
            }
            SetColour(cr, rng.Below(2) ? Hex(0xffc23d) : Hex(0xff8c1a));
            cairo_arc(cr, 0, 0, size * 0.28, 0, 2 * kPi);
            cairo_fill(cr);
        } else if (kind < 7) { // a stone
            // An inner save, so that the squashing that turns circles into ellipses ends with this
            // stone.
            cairo_save(cr);
            cairo_scale(cr, 1.0, rng.Uniform(0.5, 0.8));
            SetColour(cr, kCocoa, 0.6);
            cairo_arc(cr, 0, size * 0.12, size * 0.6, 0, 2 * kPi);
            cairo_fill(cr);
            SetColour(cr, kStone);
            cairo_arc(cr, 0, 0, size * 0.55, 0, 2 * kPi);
            cairo_fill(cr);
            SetColour(cr, Hex(0xd7dde3));
            cairo_arc(cr, -size * 0.2, -size * 0.2, size * 0.18, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_restore(cr);
        } else if (kind < 8) { // a little pond
            cairo_save(cr);
            cairo_scale(cr, 1.0, rng.Uniform(0.55, 0.85));
            SetColour(cr, kWater);
            cairo_arc(cr, 0, 0, size * 0.9, 0, 2 * kPi);
            cairo_fill(cr);
            SetColour(cr, kSky);
            cairo_arc(cr, -size * 0.25, -size * 0.2, size * 0.3, 0, 2 * kPi);
            cairo_fill(cr);
            cairo_restore(cr);
        } else { // a tuft of grass blades
            SetColour(cr, kLeafDark);
            cairo_set_line_width(cr, size * 0.12);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            const int blades = 3 + rng.Below(3);
            for (int k = 0; k < blades; ++k) {
                const double x = (k - blades / 2.0) * size * 0.25;
                // Each move starts a separate piece of one path, which the single stroke after the
                // loop paints together.
                cairo_move_to(cr, x, size * 0.5);
                cairo_line_to(cr, x + rng.Uniform(-0.3, 0.3) * size, -size * rng.Uniform(0.2, 0.6));
            }
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
}

void BoardArtist::DrawPaths(cairo_t* cr, double w, double h) const {
    const double tile = layout_.tileSize / geometry_.WorldDepth() * h;
    auto toPicture = [&](glm::vec2 world) {
        const glm::vec2 uv = geometry_.WorldToPicture(world);
        return glm::dvec2(uv.x * w, uv.y * h);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const auto connections = layout_.Connections();
    // Every border is drawn before any surface. Done path by path, the dark border of a later path
    // would cut across the sand of an earlier one where they meet. The widths 0.42 and 0.3 leave a
    // rim of 0.06 tile on both sides.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [a, b] : connections) {
            const glm::dvec2 p = toPicture(layout_.tiles[a].position), q = toPicture(layout_.tiles[b].position);
            cairo_move_to(cr, p.x, p.y);
            cairo_line_to(cr, q.x, q.y);
            if (pass == 0) {
                SetColour(cr, kLatte);
                cairo_set_line_width(cr, tile * 0.42);
            } else {
                SetColour(cr, kSand);
                cairo_set_line_width(cr, tile * 0.3);
            }
            cairo_stroke(cr);
        }
    }
    // Stepping stones along each path.
    PictureRandom rng(0xA7B5ull);
    for (const auto& [a, b] : connections) {
        const glm::dvec2 p = toPicture(layout_.tiles[a].position), q = toPicture(layout_.tiles[b].position);
        const double len = glm::length(q - p);
        // Divides the path into steps of roughly 0.3 tile and puts stones at the inner divisions.
        // A length of 1.6 tiles gives 5 steps and 4 stones; below 0.6 tile there are none.
        // DrawTiles later covers those close to the ends.
        const int stones = std::max(1, static_cast<int>(len / (tile * 0.3)));
        for (int k = 1; k < stones; ++k) {
            const glm::dvec2 c = p + (q - p) * (static_cast<double>(k) / stones);
            SetColour(cr, k % 2 ? kLatte : kCream);
            cairo_save(cr);
            cairo_translate(cr, c.x, c.y);
            cairo_rotate(cr, rng.Uniform(0, kPi));
            cairo_scale(cr, 1.0, 0.7);
            cairo_arc(cr, 0, 0, tile * rng.Uniform(0.05, 0.09), 0, 2 * kPi);
            // The path is not part of cairo's saved state and its points are already transformed,
            // so it survives the restore and can be filled after it. The colour is part of that
            // state, which is why it is set before the save.
            cairo_restore(cr);
            cairo_fill(cr);
        }
    }
}

// Builds each tile from layers, so the order of the fills matters: shadow, side, face, then the
// inner ring and the outline on top.
void BoardArtist::DrawTiles(cairo_t* cr, double w, double h) const {
    const double tile = layout_.tileSize / geometry_.WorldDepth() * h;
    const double r = tile * 0.2;
    for (const auto& t : layout_.tiles) {
        const glm::vec2 uv = geometry_.WorldToPicture(t.position);
        const double x = uv.x * w - tile / 2, y = uv.y * h - tile / 2;
        SetColour(cr, kCocoa, 0.35); // shadow
        RoundedRect(cr, x + tile * 0.05, y + tile * 0.1, tile, tile, r);
        cairo_fill(cr);
        SetColour(cr, kLatte); // the block's side
        // The side is the full square moved down by 0.07 tile. The face ends at 0.95, so a strip
        // of 0.12 tile stays visible below it and reads as thickness.
        RoundedRect(cr, x, y + tile * 0.07, tile, tile, r);
        cairo_fill(cr);
        SetColour(cr, kCream); // the face
        RoundedRect(cr, x, y, tile, tile * 0.95, r);
        cairo_fill(cr);
        SetColour(cr, kSand);
        cairo_set_line_width(cr, tile * 0.06);
        RoundedRect(cr, x + tile * 0.14, y + tile * 0.12, tile * 0.72, tile * 0.68, r * 0.6);
        cairo_stroke(cr);
        SetColour(cr, kCocoa);
        cairo_set_line_width(cr, tile * 0.035);
        RoundedRect(cr, x, y, tile, tile * 0.95, r);
        cairo_stroke(cr);
    }
}

void BoardArtist::DrawFrame(cairo_t* cr, double w, double h) const {
    const double band = BoardPictureGeometry::kFrameFraction * h;
    // The band: everything outside the inner rectangle.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, band, band, w - 2 * band, h - 2 * band);
    // With the even-odd rule the area covered by both rectangles counts as outside, which cuts the
    // hole. The clip stays on for the confetti, so pieces may overhang the band without spilling
    // onto the board.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    SetColour(cr, kCocoa);
    cairo_paint(cr);
    // Confetti of the palette's shapes: dense, high-contrast and never the same
    // twice along the frame, so each stretch of it is told apart from the others.
    PictureRandom rng(0xF4A3E5ull);
    const double perimeter = 2 * (w + h);
    // Nine pieces for each stretch as long as the band is wide: a perimeter of 3200 with a band of
    // 50 gives 576.
    const int pieces = static_cast<int>(perimeter / band * 9);
    for (int i = 0; i < pieces; ++i) {
        const double s = rng.Uniform(0, perimeter);
        const double across = rng.Uniform(0.1, 0.9) * band;
        double x, y;
        // s runs clockwise from the top left corner: along the top, down the right, back along the
        // bottom and up the left. With w = 1000 and h = 600, s = 1200 is on the right at y = 200
        // and s = 1800 on the bottom at x = 800.
        if (s < w) { x = s; y = across; }
        else if (s < w + h) { x = w - across; y = s - w; }
        else if (s < 2 * w + h) { x = 2 * w + h - s; y = h - across; }
        else { x = across; y = perimeter - s; }
        const double size = band * rng.Uniform(0.08, 0.3);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Uniform(0, 2 * kPi));
        SetColour(cr, kConfetti[rng.Below(std::size(kConfetti))]);
        // The fifth value, 4, takes the default branch and draws a ring.
        switch (rng.Below(5)) {
        case 0: cairo_arc(cr, 0, 0, size, 0, 2 * kPi); cairo_fill(cr); break;
        case 1:
            cairo_move_to(cr, 0, -size);
            cairo_line_to(cr, size * 0.95, size * 0.7);
            cairo_line_to(cr, -size * 0.95, size * 0.7);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case 2: cairo_rectangle(cr, -size * 0.8, -size * 0.5, size * 1.6, size); cairo_fill(cr); break;
        case 3: Star(cr, 0, 0, size * 1.1, size * 0.45, 5, rng.Uniform(0, kPi)); cairo_fill(cr); break;
        default:
            cairo_set_line_width(cr, size * 0.4);
            cairo_arc(cr, 0, 0, size * 0.8, 0, 2 * kPi);
            cairo_stroke(cr);
            break;
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // A cream line between the frame and the board.
    SetColour(cr, kCream);
    // The stroke is centred on the inner edge, so half of it lies on the board; it has to come
    // after the restore, or the clip would cut that half away.
    cairo_set_line_width(cr, band * 0.08);
    cairo_rectangle(cr, band, band, w - 2 * band, h - 2 * band);
    cairo_stroke(cr);
    // The game's name on a plate in the top band: it also tells which side is up.
    const double plateH = band * 0.84, plateW = plateH * 5.2;
    // Centres the plate in the band, with 0.08 of the band free above and below.
    const double px = (w - plateW) / 2, py = (band - plateH) / 2;
    SetColour(cr, kCocoa, 0.5);
    RoundedRect(cr, px + plateH * 0.05, py + plateH * 0.08, plateW, plateH, plateH * 0.45);
    cairo_fill(cr);
    SetColour(cr, Hex(0xffc23d));
    RoundedRect(cr, px, py, plateW, plateH, plateH * 0.45);
    cairo_fill(cr);
    cairo_select_font_face(cr, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, plateH * 0.72);
    cairo_text_extents_t ext;
    // Measured after the face and size are set, as the extents depend on both, and cairo may
    // substitute another font if this family is not installed.
    cairo_text_extents(cr, "Verapolo", &ext);
    SetColour(cr, kTitle);
    // Centres the inked box, not the baseline. The bearings lead from the text origin to that box
    // and y_bearing is negative above the baseline: with height 24 and y_bearing -20 the baseline
    // lies 8 below the plate's middle.
    cairo_move_to(cr, w / 2 - ext.width / 2 - ext.x_bearing, py + plateH / 2 - ext.height / 2 - ext.y_bearing);
    cairo_show_text(cr, "Verapolo");
}

// Renders at the given width, with the height following from the picture's aspect ratio. Widths
// below 16, zero and negative ones included, become 16. The returned image owns its pixels.
cv::Mat BoardArtist::RenderBgr(int widthPx) const {
    const int width = std::max(16, widthPx);
    const int height = std::max(1, static_cast<int>(std::lround(width / BoardPictureGeometry::kAspect)));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    Draw(cr, width, height);
    cairo_destroy(cr);
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // RGB24 is 32-bit per pixel with blue first in memory on little-endian machines.
    const cv::Mat bgrx(height, width, CV_8UC4, cairo_image_surface_get_data(surface),
                       static_cast<std::size_t>(cairo_image_surface_get_stride(surface)));
    cv::Mat bgr;
    // bgrx merely borrows the surface's memory, using its stride because rows may be padded. The
    // conversion drops the unused fourth byte and writes to a new buffer, so the surface may be
    // destroyed only after it.
    cv::cvtColor(bgrx, bgr, cv::COLOR_BGRA2BGR);
    cairo_surface_destroy(surface);
    return bgr;
}

} // namespace engine::vision
