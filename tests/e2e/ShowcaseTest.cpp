// The real program, driven through the automation driver, plays the Showcase
// scene: a click found by visible text changes a label, and an offscreen
// picture shows the texts and images that the object tree says are there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "AutomationSession.h"

using nlohmann::json;

namespace {

constexpr const char* kClickText = "Klik mij";
// Holds the count as well as the word, so a click that is handled twice gives another text and
// fails.
constexpr const char* kClickedText = "Geklikt: 1";

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// Reads "#RRGGBBAA": "#FF8000FF" becomes 255, 128, 0, 255. Text of another length or without the
// '#' gives all zeros, and the zero alpha makes the picture test skip that object.
Rgba FromHex(const std::string& hex) {
    Rgba c;
    if (hex.size() != 9 || hex[0] != '#') return c;
    const unsigned long v = std::strtoul(hex.c_str() + 1, nullptr, 16);
    c.r = static_cast<int>((v >> 24) & 255);
    c.g = static_cast<int>((v >> 16) & 255);
    c.b = static_cast<int>((v >> 8) & 255);
    c.a = static_cast<int>(v & 255);
    return c;
}

// Sum of the channel differences without alpha, from 0 for equal colours to 765 between black and
// white.
int Distance(const Rgba& x, const Rgba& y) { return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b); }

bool Has(const json& object, const std::string& component) {
    const auto& list = object.value("components", json::array());
    return std::find(list.begin(), list.end(), component) != list.end();
}

// A decoded screenshot, RGBA8888 in memory order.
class Picture {
public:
    // If loading or converting fails, surface_ stays null. Callers must check ok() before they use
    // the size or the pixels.
    explicit Picture(const std::string& file) {
        SDL_Surface* raw = IMG_Load(file.c_str());
        if (!raw) return;
        // RGBA32 names the byte order in memory on every platform, which lets At read red, green,
        // blue and alpha as bytes 0 to 3.
        surface_.reset(SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0));
        SDL_FreeSurface(raw);
    }
    bool ok() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Does no range check, so x and y must lie inside the picture; Near clips its rect first. Rows
    // are found by pitch because they may be padded beyond width * 4 bytes.
    Rgba At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return Rgba{p[0], p[1], p[2], p[3]};
    }
    // Pixels of a rect (clipped to the picture) and how many are near a colour.
    struct Count {
        // A pixel between the two limits counts in total but is neither near nor far, which keeps
        // blended glyph edges out of both.
        long total = 0, near = 0, far = 0;
        std::size_t colours = 0;
    };
    // The rect is x, y, width, height in pixels. A rect of -10, 20, 50, 30 covers columns 0 to 39
    // and rows 20 to 49. One wholly outside the picture gives zero counts.
    Count Near(const json& rect, const Rgba& colour, int tolerance) const {
        Count c;
        const int x0 = std::max(0, static_cast<int>(rect[0].get<float>()));
        const int y0 = std::max(0, static_cast<int>(rect[1].get<float>()));
        const int x1 = std::min(width(), static_cast<int>(rect[0].get<float>() + rect[2].get<float>()));
        const int y1 = std::min(height(), static_cast<int>(rect[1].get<float>() + rect[3].get<float>()));
        std::set<std::uint32_t> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Rgba p = At(x, y);
                ++c.total;
                const int d = Distance(p, colour);
                if (d <= tolerance) ++c.near;
                // With a tolerance of 60, near means a distance up to 60 and far means more than
                // 180.
                if (d > 3 * tolerance) ++c.far;
                // The cap bounds the set on large photo-like areas; the caller asks for no more
                // than 8 colours.
                if (seen.size() < 4096) seen.insert(static_cast<std::uint32_t>(p.r << 16 | p.g << 8 | p.b));
            }
        c.colours = seen.size();
        return c;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

class ShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.started()) << "could not start " << VERAPOLO_BINARY;
        const json scene = session.Send({{"cmd", "scene"}});
        ASSERT_EQ(scene.value("scene", ""), "Showcase") << scene.dump() << "\n" << session.Stderr();
        // Let entrance animations settle.
        ASSERT_TRUE(session.Send({{"cmd", "seconds"}, {"s", 3}}).value("ok", false));
    }
    // The picture test expects a screenshot of exactly this size.
    e2e::AutomationSession session{{"--scene", "Showcase", "--size", "1280x800"}};
};

} // namespace

TEST_F(ShowcaseTest, ButtonClickedByItsVisibleTextShowsItsNewText) {
    const json before = session.Send({{"cmd", "object"}, {"text", kClickText}});
    ASSERT_TRUE(before.value("ok", false)) << before.dump();
    EXPECT_EQ(before["object"].value("text", ""), kClickText);

    const json click = session.Send({{"cmd", "click"}, {"text", kClickText}});
    ASSERT_TRUE(click.value("ok", false)) << click.dump();
    EXPECT_TRUE(click.value("hitsTarget", false)) << "the raycast went to " << click.value("hit", "");

    // Looks the object up by the path found before the click, since its old text is gone once the
    // click has worked.
    const json after = session.Send({{"cmd", "object"}, {"path", before["object"]["path"]}});
    ASSERT_TRUE(after.value("ok", false)) << after.dump();
    EXPECT_EQ(after["object"].value("text", ""), kClickedText) << "one click counts once";

    const json log = session.Send({{"cmd", "log"}});
    for (const auto& line : log.value("lines", json::array()))
        EXPECT_NE(line.value("level", ""), "error") << line.value("text", "");
    EXPECT_EQ(session.Finish(), 0);
}

TEST_F(ShowcaseTest, OffscreenPictureShowsTheTextsAndImagesOfTheTree) {
    // The tree is taken just before the screenshot, with no command in between that advances the
    // scene, so rects and pixels belong together.
    const json tree = session.Send({{"cmd", "tree"}, {"inactive", false}});
    ASSERT_TRUE(tree.value("ok", false)) << tree.dump();
    const std::string file = (session.dir() / "showcase.png").string();
    const json shot = session.Send({{"cmd", "screenshot"}, {"file", file}});
    ASSERT_TRUE(shot.value("ok", false)) << shot.dump() << "\n" << session.Stderr();

    const Picture picture(file);
    ASSERT_TRUE(picture.ok()) << IMG_GetError();
    EXPECT_EQ(picture.width(), 1280);
    EXPECT_EQ(picture.height(), 800);

    // A text is drawn when its rect holds glyph pixels of its colour on a
    // clearly different background; a plain image when its rect is mostly its colour.
    int textsDrawn = 0, imagesDrawn = 0, spritesDrawn = 0;
    bool clickLabelDrawn = false;
    for (const auto& o : tree["objects"]) {
        if (!o.value("active", false) || !o.contains("rect")) continue;
        const auto& r = o["rect"];
        // Leaves out rects under 400 square pixels, such as 20 by 19, which hold too little to
        // judge.
        if (r[2].get<float>() * r[3].get<float>() < 400) continue;
        const Rgba colour = FromHex(o.value("color", ""));
        // A translucent colour blends with what lies behind it, so its pixels would not match the
        // value in the tree.
        if (colour.a < 250) continue;
        if (Has(o, "Text") && !o.value("text", "").empty()) {
            const auto c = picture.Near(r, colour, 60);
            // A label of 100 by 20 has 2000 pixels: at least 20 must be near the text colour and
            // 200 far from it. The second part rejects a rect simply filled with that colour.
            if (c.near >= 20 && c.far * 10 >= c.total) {
                ++textsDrawn;
                if (o.value("text", "") == kClickText) clickLabelDrawn = true;
            }
        } else if (Has(o, "Image") && !Has(o, "Text")) {
            const auto c = picture.Near(r, colour, 40);
            if (o.value("sprite", "").empty()) {
                // Uses the clipped area. At the minimum of 1500 pixels, 450 must match; the rest
                // may be covered by other objects.
                if (c.total >= 1500 && c.near * 10 >= c.total * 3) ++imagesDrawn;
            } else if (c.colours >= 8) {
                // A sprite's own pixels decide what is seen, so its colour in the tree is no
                // guide; variety stands in for it.
                ++spritesDrawn;
            }
        }
    }
    // The scene shows dozens of each; a handful missing is a layout change, none drawn a fault.
    EXPECT_GE(textsDrawn, 10);
    EXPECT_TRUE(clickLabelDrawn) << kClickText << " is not in the picture";
    EXPECT_GE(imagesDrawn + spritesDrawn, 10) << imagesDrawn << " filled and " << spritesDrawn << " sprite images";
}

TEST_F(ShowcaseTest, TextTypedIntoAFieldArrivesWithItsDiacritics) {
    const json tree = session.Send({{"cmd", "tree"}, {"inactive", false}});
    // The first empty field (the name field; a later one masks what it gets).
    std::string field;
    // A field without a value entry gets the default "x" and is passed over as not empty.
    for (const auto& o : tree["objects"])
        if (Has(o, "InputField") && o.value("value", "x").empty()) {
            field = o["path"];
            break;
        }
    ASSERT_FALSE(field.empty()) << "no empty input field in the scene";

    // The last letter takes two bytes in UTF-8, so input handled byte by byte would not come back
    // equal.
    const json typed = session.Send({{"cmd", "type"}, {"path", field}, {"value", "Zoë"}});
    ASSERT_TRUE(typed.value("ok", false)) << typed.dump();
    EXPECT_TRUE(typed.value("hitsTarget", false)) << "the tap to focus went to " << typed.value("hit", "");
    const json after = session.Send({{"cmd", "object"}, {"path", field}});
    EXPECT_TRUE(after["object"].value("focused", false));
    EXPECT_EQ(after["object"].value("value", ""), "Zoë");
}
