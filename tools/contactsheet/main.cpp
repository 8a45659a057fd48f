// contactsheet: lays every PNG of a sprites folder out in a grid, name order, with labels.
//   contactsheet --sprites DIR --out FILE.png [--legend FILE.txt] [--cell PX] [--columns N]
//                [--filter TEXT] [--full]
// --full draws each sprite at its own size (clipped to the cell) to inspect detail.
// Stretchable sprites (with a .slice.json) are also drawn stretched, as the game draws them.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string sprites, out, legend, filter;
    int cell = 160, columns = 12;
    bool full = false;
};

// Returns a surface the caller must free, or null when the picture can't be loaded or converted.
// On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the byte order DrawScaled
// relies on.
SDL_Surface* LoadRgba(const std::string& path)
{
    SDL_Surface* raw = IMG_Load(path.c_str());
    if (!raw) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(raw);
    return rgba;
}

std::uint32_t* Pixel(SDL_Surface* s, int x, int y)
{
    // The pitch counts bytes and may include padding, so the row step is made in bytes before the
    // column step in whole pixels. Callers must keep x and y inside the surface.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch) + x;
}

// Area-averaged resample of src into a w x h box, then blended over the sheet at (ox, oy).
void DrawScaled(SDL_Surface* src, SDL_Surface* sheet, int ox, int oy, int w, int h)
{
    // Source pixels per target pixel, so w and h must be above zero. A 300 wide source in a 100
    // wide box gives 3, and target column 10 averages source columns 30 to 32.
    const double sx = static_cast<double>(src->w) / w, sy = static_cast<double>(src->h) / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // When enlarging, both ends can round to the same column; the max keeps at least one
            // source pixel in the range.
            int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            double acc[4] = {0, 0, 0, 0};
            int n = 0;
            for (int yy = y0; yy < std::min(y1, src->h); ++yy)
                for (int xx = x0; xx < std::min(x1, src->w); ++xx) {
                    std::uint8_t* p = reinterpret_cast<std::uint8_t*>(Pixel(src, xx, yy));
                    double a = p[3] / 255.0;
                    // Colours are weighted by alpha so that the hidden colour of transparent
                    // pixels doesn't bleed into the edges.
                    acc[0] += p[0] * a, acc[1] += p[1] * a, acc[2] += p[2] * a, acc[3] += a;
                    ++n;
                }
            // Also prevents the division by acc[3] below for a fully transparent area.
            if (n == 0 || acc[3] <= 0) continue;
            int dx = ox + x, dy = oy + y;
            if (dx < 0 || dy < 0 || dx >= sheet->w || dy >= sheet->h) continue;
            std::uint8_t* d = reinterpret_cast<std::uint8_t*>(Pixel(sheet, dx, dy));
            double alpha = acc[3] / n;
            // Dividing by acc[3] undoes the weighting. Two opaque pixels of 200 and two
            // transparent ones give colour 400 / 2 = 200 and alpha 2 / 4 = 0.5; over a sheet value
            // of 240 the result is 220. The sheet's own alpha is left alone.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>(acc[c] / acc[3] * alpha + d[c] * (1 - alpha));
        }
}

SDL_Surface* Crop(SDL_Surface* src, int x, int y, int w, int h)
{
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Rect from{x, y, w, h};
    // Without this the blit would blend into the empty surface and darken half-transparent pixels
    // instead of copying them with their alpha. The mode stays set on src. The caller frees the
    // result.
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(src, &from, part, nullptr);
    return part;
}

// The 9-slice border of a sprite from its sidecar, if it has one.
bool ReadBorder(const std::filesystem::path& png, int border[4])
{
    std::ifstream in(png.parent_path() / (png.stem().string() + ".slice.json"));
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Only this compact spelling matches, with no space between the colon and the bracket.
    // DrawSliced takes the four numbers as left, top, right and bottom. They may be partly filled
    // when the result is false.
    const auto at = text.find("\"border\"");
    return at != std::string::npos &&
           std::sscanf(text.c_str() + at, "\"border\":[%d,%d,%d,%d]", &border[0], &border[1], &border[2], &border[3]) == 4;
}

// Draws a stretchable sprite into w x h the way the game does: corners keep their
// shape (scaled by the same factor), edges and middle stretch.
void DrawSliced(SDL_Surface* src, SDL_Surface* sheet, int ox, int oy, int w, int h, const int border[4])
{
    // Corners are never enlarged, and shrink until they fit; the + 1 keeps the divisor above zero.
    // A 200 x 120 sprite with borders of 40 drawn into 160 x 72 gets s = 0.6, so corners are 24
    // and the 120 wide middle is squeezed into 112.
    const double s = std::min({1.0, static_cast<double>(h) / src->h, static_cast<double>(w) / (border[0] + border[2] + 1)});
    const int sx[4] = {0, border[0], src->w - border[2], src->w};
    const int sy[4] = {0, border[1], src->h - border[3], src->h};
    const int dx[4] = {0, static_cast<int>(border[0] * s), w - static_cast<int>(border[2] * s), w};
    const int dy[4] = {0, static_cast<int>(border[1] * s), h - static_cast<int>(border[3] * s), h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // A border of 0 leaves an empty slice, which DrawScaled could not divide by.
            if (sx[i + 1] <= sx[i] || sy[j + 1] <= sy[j] || dx[i + 1] <= dx[i] || dy[j + 1] <= dy[j]) continue;
            // Cutting the slice out first stops the averaging from picking up pixels across a
            // slice edge.
            SDL_Surface* part = Crop(src, sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]);
            DrawScaled(part, sheet, ox + dx[i], oy + dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]);
            SDL_FreeSurface(part);
        }
}

void FillRect(SDL_Surface* s, int x, int y, int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    SDL_Rect rect{x, y, w, h};
    SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
}

// Name order with numbers compared by value, so avatar 2 comes before avatar 10.
bool NaturalLess(const std::string& a, const std::string& b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            // Leading zeros don't count: 07 and 7 are equal here and the comparison goes on behind
            // them. A digit run has to fit in a long, otherwise std::stol throws.
            long na = std::stol(a.substr(i, ei - i)), nb = std::stol(b.substr(j, ej - j));
            if (na != nb) return na < nb;
            i = ei, j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i, ++j;
        }
    }
    // One name has run out, so the one with less left comes first: "a" before "a2". Equal names
    // give false, as std::sort requires.
    return a.size() - i < b.size() - j;
}

TTF_Font* OpenFont(int size)
{
    // The first font that opens wins. Null is a valid result and makes main leave out the labels.
    for (const char* path : {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                             "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})
        if (TTF_Font* font = TTF_OpenFont(path, size)) return font;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string key = argv[i];
        // Moves i onto the value, so the loop doesn't read it as an option. A missing value gives
        // an empty text, which atoi turns into 0 and the limits below raise to 32 or 1.
        auto value = [&]() { return i + 1 < argc ? std::string(argv[++i]) : std::string(); };
        if (key == "--sprites") o.sprites = value();
        else if (key == "--out") o.out = value();
        else if (key == "--legend") o.legend = value();
        else if (key == "--filter") o.filter = value();
        else if (key == "--cell") o.cell = std::max(32, std::atoi(value().c_str()));
        else if (key == "--columns") o.columns = std::max(1, std::atoi(value().c_str()));
        else if (key == "--full") o.full = true;
    }
    if (o.sprites.empty() || o.out.empty()) {
        std::fprintf(stderr, "usage: contactsheet --sprites DIR --out FILE.png [--legend FILE] [--cell PX] [--columns N] [--filter TEXT] [--full]\n");
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(o.sprites))
        if (e.path().extension() == ".png" && e.path().stem().string().find(o.filter) != std::string::npos)
            files.push_back(e.path());
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return NaturalLess(a.stem().string(), b.stem().string()); });
    // Must come before the layout, since no files would mean zero columns and a division by zero.
    if (files.empty()) {
        std::fprintf(stderr, "contactsheet: no sprites in %s\n", o.sprites.c_str());
        return 1;
    }
    TTF_Init();
    TTF_Font* font = OpenFont(std::max(9, o.cell / 13));
    const int label = font ? TTF_FontLineSkip(font) + 4 : 0;
    const int pad = 6, cw = o.cell + 2 * pad, ch = o.cell + 2 * pad + label;
    const int cols = std::min<int>(o.columns, static_cast<int>(files.size()));
    // Rounds up: 25 files in 12 columns give 36 / 12 = 3 rows.
    const int rows = (static_cast<int>(files.size()) + cols - 1) / cols;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_ABGR8888);
    // The opaque ground is needed because DrawScaled only blends colours and doesn't write alpha.
    FillRect(sheet, 0, 0, sheet->w, sheet->h, 250, 246, 240);
    std::ofstream legend;
    if (!o.legend.empty()) legend.open(o.legend);
    for (std::size_t i = 0; i < files.size(); ++i) {
        // File 14 in 12 columns lands in column 2 of row 1, both counted from 0.
        int cx = static_cast<int>(i) % cols * cw, cy = static_cast<int>(i) / cols * ch;
        // A checkerboard shows where a sprite is transparent.
        for (int y = 0; y < o.cell; y += 16)
            for (int x = 0; x < o.cell; x += 16) {
                bool dark = ((x / 16) + (y / 16)) % 2 == 0;
                FillRect(sheet, cx + pad + x, cy + pad + y, std::min(16, o.cell - x), std::min(16, o.cell - y),
                         dark ? 222 : 236, dark ? 222 : 236, dark ? 228 : 240);
            }
        std::string name = files[i].stem().string();
        // Written before loading, so a picture that fails to load keeps its number and its empty
        // cell.
        if (legend) legend << i << ' ' << name << '\n';
        if (SDL_Surface* img = LoadRgba(files[i].string())) {
            double scale = o.full ? 1.0 : std::min(static_cast<double>(o.cell) / img->w, static_cast<double>(o.cell) / img->h);
            int w = std::max(1, static_cast<int>(img->w * scale)), h = std::max(1, static_cast<int>(img->h * scale));
            if (o.full) {
                w = std::min(w, o.cell), h = std::min(h, o.cell);
                SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
                SDL_Rect from{0, 0, w, h};
                SDL_SetSurfaceBlendMode(img, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(img, &from, part, nullptr);
                DrawScaled(part, sheet, cx + pad, cy + pad, w, h);
                SDL_FreeSurface(part);
            } else if (int border[4]; ReadBorder(files[i], border)) {
                // Stretchable: the picture itself above, stretched to the full cell width below.
                const int half = o.cell / 2;
                double k = std::min(static_cast<double>(o.cell) / img->w, static_cast<double>(half - 4) / img->h);
                int fw = std::max(1, static_cast<int>(img->w * k)), fh = std::max(1, static_cast<int>(img->h * k));
                DrawScaled(img, sheet, cx + pad + (o.cell - fw) / 2, cy + pad + (half - fh) / 2, fw, fh);
                DrawSliced(img, sheet, cx + pad, cy + pad + half + 4, o.cell, half - 8, border);
            } else {
                DrawScaled(img, sheet, cx + pad + (o.cell - w) / 2, cy + pad + (o.cell - h) / 2, w, h);
            }
            SDL_FreeSurface(img);
        }
        if (font) {
            std::string text = name.rfind("sprite_", 0) == 0 ? name.substr(7) : name;
            SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{58, 39, 64, 255});
            if (t) {
                SDL_Rect to{cx + pad + std::max(0, (o.cell - t->w) / 2), cy + pad + o.cell + 2, 0, 0};
                // A label wider than the cell starts at its left edge and is cut there, so it
                // can't run into the next cell.
                SDL_Rect from{0, 0, std::min(t->w, o.cell), t->h};
                SDL_BlitSurface(t, &from, sheet, &to);
                SDL_FreeSurface(t);
            }
        }
    }
    int rc = IMG_SavePNG(sheet, o.out.c_str()) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "contactsheet: cannot write %s: %s\n", o.out.c_str(), IMG_GetError());
    else std::printf("contactsheet: %zu sprites -> %s\n", files.size(), o.out.c_str());
    SDL_FreeSurface(sheet);
    // Fonts have to be closed before TTF_Quit.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return rc;
}
