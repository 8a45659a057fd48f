/*
 * Draws a text as pictures that are kept between frames. Drawing first picks a pixel size in
 * FittedPixelSize, which tries sizes through Fits and remembers the result. RenderAt then makes
 * the letter and emoji pictures again only if something they depend on differs, and DrawGraphic
 * places them in the rect with shadow and caret. Setters that affect the fit clear the remembered
 * size, and one size factor is shared by all texts. Prepare runs the same steps ahead of the first
 * draw.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextEditBuffer.h"

namespace engine {

namespace {
// Texts are not told when this changes. FittedPixelSize keeps the factor it last fitted for and
// compares it, so a stale fit is noticed at the next draw.
float gSizeScale = 1.0f;

HAlign HorizontalOf(TextAnchor a) {
    // Relies on the anchors being numbered row by row, with left, centre and right in each row:
    // value 4 leaves 1, so it is centred.
    switch (static_cast<int>(a) % 3) {
    case 1: return HAlign::Center;
    case 2: return HAlign::Right;
    default: return HAlign::Left;
    }
}
} // namespace

void Text::SetSizeScale(float scale) {
    scale = std::clamp(scale, 0.5f, 3.0f);
    if (scale == gSizeScale) return;
    gSizeScale = scale;
    Engine::RequestRedraw();
}

float Text::sizeScale() { return gSizeScale; }

void Text::SetText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        // No real rect has a width of -1, so the next FittedPixelSize cannot match its stored key
        // and measures again.
        fitKeyW_ = -1;
        Engine::RequestRedraw();
    }
}
void Text::SetFont(std::string role) {
    if (role != font_) font_ = std::move(role), fitKeyW_ = -1, Engine::RequestRedraw();
}
void Text::SetFontSize(float size) {
    if (size != fontSize_) fontSize_ = size, fitKeyW_ = -1, Engine::RequestRedraw();
}
void Text::SetBold(bool b) {
    if (b != bold_) bold_ = b, fitKeyW_ = -1, Engine::RequestRedraw();
}
void Text::SetAlignment(TextAnchor a) {
    // Alignment does not change how much room the text takes, so the fitted size stays valid.
    // RenderAt compares the alignment itself.
    if (a != alignment_) alignment_ = a, Engine::RequestRedraw();
}
void Text::SetWrap(bool w) {
    if (w != wrap_) wrap_ = w, fitKeyW_ = -1, Engine::RequestRedraw();
}
void Text::SetBestFit(bool on, float minSize) {
    bestFit_ = on;
    minSize_ = minSize;
    fitKeyW_ = -1;
    Engine::RequestRedraw();
}
void Text::SetShadow(glm::vec2 offset, Color color) {
    shadowOffset_ = offset;
    shadowColor_ = color;
    Engine::RequestRedraw();
}
void Text::SetCaret(int characterIndex, bool visible) {
    if (characterIndex != caretIndex_ || visible != caretVisible_) {
        caretIndex_ = characterIndex;
        caretVisible_ = visible;
        Engine::RequestRedraw();
    }
}

TextStyle Text::StyleAt(int pixelSize) const {
    TextStyle style;
    style.font = font_;
    style.size = std::max(1, pixelSize);
    style.bold = bold_;
    style.color = Color::White(); // tinted when drawn, so one rendering serves every colour
    return style;
}

glm::vec2 Text::PreferredSize(float wrapWidth) const {
    if (text_.empty()) return {0, 0};
    // The canvas scale is left out on purpose: the result is in canvas units, while drawing
    // multiplies by that scale as well.
    const int px = static_cast<int>(std::lround(fontSize_ * gSizeScale));
    const TextMetrics m = TextRenderer::Shared().Measure(text_, StyleAt(px), static_cast<int>(wrapWidth));
    return {static_cast<float>(m.width), static_cast<float>(m.height)};
}

bool Text::Fits(int pixelSize, const RectF& rect) const {
    auto& tr = TextRenderer::Shared();
    const TextStyle style = StyleAt(pixelSize);
    // The same whole-pixel line width that drawing wraps at.
    const int wrapPx = std::max(1, static_cast<int>(rect.w));
    const TextMetrics m = tr.Measure(text_, style, wrap_ ? wrapPx : 0);
    // Half a pixel of slack keeps a rect with a fractional size from rejecting a text that only
    // exceeds it by rounding.
    if (static_cast<float>(m.width) > rect.w + 0.5f || static_cast<float>(m.height) > rect.h + 0.5f) return false;
    if (!wrap_) return true;
    // Wrapping cuts a word that is wider than the line; a long Dutch word shrinks the text instead.
    // (Measured against the wrap width itself: a word a fraction of a pixel wider is cut as well.)
    std::size_t start = 0;
    while (start < text_.size()) {
        // Searching bytes is fine in UTF-8, because a space or newline byte never occurs inside a
        // longer character. Two separators in a row give an empty word, which is skipped.
        std::size_t end = text_.find_first_of(" \n", start);
        if (end == std::string::npos) end = text_.size();
        if (end > start && tr.Measure(std::string_view(text_).substr(start, end - start), style).width > wrapPx)
            return false;
        start = end + 1;
    }
    return true;
}

// Steps down from the full size by a twelfth, at least one pixel, until the text fits or the
// smallest size is reached. That last size is returned even if the text still does not fit. With
// font size 36, canvas scale 1 and size factor 1.5, a text without best fit tries 54, 50, 46, 43,
// 40 and 37, then settles at 36.
int Text::FittedPixelSize(const RectF& rect, float scale) const {
    const int full = static_cast<int>(std::lround(fontSize_ * scale * gSizeScale));
    // At the normal size a text is as the screen laid it out, unless it asked to be fitted.
    const bool enlarged = gSizeScale > 1.0f;
    if ((!bestFit_ && !enlarged) || text_.empty()) return full;
    if (rect.w == fitKeyW_ && rect.h == fitKeyH_ && scale == fitKeyScale_ && gSizeScale == fitKeySizeScale_)
        return fitPixels_;
    // Bigger text gives way down to the normal size; best-fit texts down to their own minimum.
    const float floor = bestFit_ ? std::min(minSize_, fontSize_) : fontSize_;
    // The size factor is left out here, so enlarged text can shrink back to its normal size.
    const int smallest = std::max(1, static_cast<int>(std::lround(floor * scale)));
    int px = full;
    while (px > smallest && !Fits(px, rect)) px = std::max(smallest, px - std::max(1, px / 12));
    // The key holds only the rect, the scale and the size factor. Any other property that affects
    // the fit must reset fitKeyW_ in its setter, or the old size would be returned.
    fitKeyW_ = rect.w;
    fitKeyH_ = rect.h;
    fitKeyScale_ = scale;
    fitKeySizeScale_ = gSizeScale;
    fitPixels_ = px;
    return px;
}

int Text::CharacterIndexAt(float screenX) const {
    const int count = static_cast<int>(TextEditBuffer::CountCharacters(text_));
    const auto* rt = GetComponent<RectTransform>();
    if (count == 0 || !rt) return count;
    // Laid out as it is drawn: the font at the canvas scale, aligned in the rect.
    const float scale = rt->LocalToScreen().scale.x;
    const RectF rect = rt->ScreenRect();
    auto& tr = TextRenderer::Shared();
    const TextStyle style = StyleAt(FittedPixelSize(rect, scale));
    const float full = static_cast<float>(tr.Measure(text_, style).width);
    const float left = std::round(rect.x + (rect.w - full) * AlignmentFactors(alignment_).x);
    float before = 0;
    // Compares with the middle of each character in turn. With left at 100, a first character 20
    // wide and a second ending at 44, the middles are 110 and 132: x = 109 gives index 0 and x =
    // 115 gives 1. Whole prefixes are measured, as for the caret in DrawGraphic, so a click and
    // the caret agree on where a boundary lies.
    for (int i = 1; i <= count; ++i) {
        const std::string prefix = TextEditBuffer::Truncate(text_, static_cast<std::size_t>(i));
        const float after = static_cast<float>(tr.Measure(prefix, style).width);
        // Short of the middle of character i: the boundary before it is nearer.
        if (screenX < left + (before + after) * 0.5f) return i - 1;
        before = after;
    }
    return count;
}

// Both pictures share the text, size, wrap width and alignment, so they can be drawn at the same
// place on top of each other. A new property that changes the picture must join both the
// comparison and the stored copies, or the old picture stays on screen.
void Text::RenderAt(int px, int wrapPx) {
    const HAlign align = HorizontalOf(alignment_);
    if (text_.empty()) {
        rendered_.reset();
        renderedColour_.reset();
        renderedText_.clear();
    } else if (!rendered_ || renderedText_ != text_ || renderedPixelSize_ != px || renderedWrap_ != wrapPx ||
               renderedBold_ != bold_ || renderedFont_ != font_ || renderedAlign_ != align) {
        // The letters are tinted when drawn; the emoji keep their own colours.
        TextStyle letters = StyleAt(px), colour = StyleAt(px);
        letters.layer = GlyphLayer::Letters;
        colour.layer = GlyphLayer::Colour;
        rendered_ = TextRenderer::Shared().Render(text_, letters, wrapPx, align);
        renderedColour_ = rendered_ ? TextRenderer::Shared().Render(text_, colour, wrapPx, align) : nullptr;
        renderedText_ = text_;
        renderedPixelSize_ = px;
        renderedWrap_ = wrapPx;
        renderedBold_ = bold_;
        renderedFont_ = font_;
        renderedAlign_ = align;
    }
}

void Text::Prepare() {
    const auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const RectF rect = rt->ScreenRect();
    if (rect.w <= 0 || rect.h <= 0) return;
    // The size and wrap width must be worked out exactly as in DrawGraphic; otherwise the first
    // draw would find a mismatch and render again.
    RenderAt(FittedPixelSize(rect, rt->LocalToScreen().scale.x), wrap_ ? std::max(1, static_cast<int>(rect.w)) : 0);
}

void Text::DrawGraphic(Renderer& renderer, const GraphicDrawContext& ctx) {
    const Color tint = DrawColor(ctx.alpha);
    const int px = FittedPixelSize(ctx.rect, ctx.scale);
    const int wrapPx = wrap_ ? std::max(1, static_cast<int>(ctx.rect.w)) : 0;
    RenderAt(px, wrapPx);
    const glm::vec2 f = AlignmentFactors(alignment_);
    const float w = rendered_ ? static_cast<float>(rendered_->width) : 0.0f;
    // An empty text has no picture, so the height of a sample line is used to give the caret its
    // size and place.
    const float h = rendered_ ? static_cast<float>(rendered_->height)
                              : static_cast<float>(TextRenderer::Shared().Measure("Ag", StyleAt(px)).height);
    // Whole-pixel positions keep the picture from being blurred by sampling between pixels.
    const float x = std::round(ctx.rect.x + (ctx.rect.w - w) * f.x);
    const float y = std::round(ctx.rect.y + (ctx.rect.h - h) * f.y);
    if (rendered_ && tint.a > 0 && shadowColor_.a > 0 && renderer.Quality().shadows) {
        // The shadow fades along with the text: at a tint alpha of 51 it gets 51 / 255 = 0.2 of
        // its own strength.
        const Color shade = shadowColor_.Faded(static_cast<float>(tint.a) / 255.0f);
        const RectF at{x + std::round(shadowOffset_.x * ctx.scale), y + std::round(shadowOffset_.y * ctx.scale), w, h};
        renderer.DrawSprite(*rendered_, at, shade, ctx.rotation);
        if (renderedColour_) renderer.DrawSprite(*renderedColour_, at, shade, ctx.rotation);
    }
    if (rendered_ && tint.a > 0) renderer.DrawSprite(*rendered_, RectF{x, y, w, h}, tint, ctx.rotation);
    if (renderedColour_ && tint.a > 0)
        renderer.DrawSprite(*renderedColour_, RectF{x, y, w, h}, Color{255, 255, 255, tint.a}, ctx.rotation);
    if (caretIndex_ >= 0 && caretVisible_) {
        // Single-line fields: the caret sits after the measured prefix.
        const std::string prefix = TextEditBuffer::Truncate(text_, static_cast<std::size_t>(caretIndex_));
        const float prefixW = prefix.empty() ? 0.0f
                                             : static_cast<float>(TextRenderer::Shared().Measure(prefix, StyleAt(px)).width);
        const float caretW = std::max(2.0f, std::round(3.0f * ctx.scale));
        // The caret covers the middle 80 % of the height. An index past the end puts it after the
        // last character, since Truncate then returns the whole text.
        renderer.FillRect(RectF{x + prefixW, y + h * 0.1f, caretW, h * 0.8f}, DrawColor(ctx.alpha));
    }
}

void Text::Inspect(nlohmann::json& out) const {
    out["text"] = text_;
    out["color"] = color().ToHex();
}

} // namespace engine
