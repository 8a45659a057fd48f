/*
 * Draws a sprite or a solid rounded fill into a rect, with an optional shadow drawn first so that
 * it lies underneath. DrawGraphic fits the rect to the sprite's aspect, then chooses between a
 * rounded fill, a cropped sprite, nine slices and a plain sprite. Rounded fills and shadows share
 * one route: FillRounded fetches a white picture from a cache that lives as long as the program,
 * and tints it while drawing it sliced. The setters store canvas units, which are multiplied by
 * the context's scale at drawing time.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/ShapeRaster.h"

namespace engine {

namespace {

// A white rounded square, drawn sliced and tinted: smooth corners of one pixel
// radius fit every rect. With softness the edge is blurred (shadows); the
// picture then reaches `margin` pixels beyond the rect on each side.
struct RoundedPicture {
    SpritePtr sprite;
    float margin = 0;
};

// The key is in whole pixels, so one picture serves each rect and colour with that radius and
// softness. References into a std::map stay valid when entries are added, so the result may be
// held across later calls.
const RoundedPicture& Rounded(int radius, int softness) {
    static std::map<std::pair<int, int>, RoundedPicture> cache;
    auto& slot = cache[{radius, softness}];
    // A slot whose sprite is still null falls through and is built again on the next call.
    if (slot.sprite) return slot;
    // A blur needs a core at least as round as it is wide, or the stretched middle would not be solid.
    const int core = std::max(radius, softness);
    // Even a sharp picture keeps one pixel around the box, which leaves room for its smoothed
    // edge. Radius 12 without softness gives core 12, margin 1, border 13 and size 28: two corners
    // of 13 and a middle of 2 pixels to stretch. Radius 4 with softness 8 gives core 8, margin 9,
    // border 17 and size 36.
    const int margin = softness > 0 ? softness + 1 : 1;
    const int border = core + margin;
    const int size = 2 * border + 2;
    ShapeRaster raster(size, size);
    const glm::vec2 lo{static_cast<float>(margin), static_cast<float>(margin)};
    const glm::vec2 hi{static_cast<float>(size - margin), static_cast<float>(size - margin)};
    raster.Fill(ShapeRaster::RoundedBox(lo, hi, static_cast<float>(core)), Color::White(), static_cast<float>(softness));
    slot.sprite = raster.ToSprite("rounded_" + std::to_string(radius) + "_" + std::to_string(softness),
                                  {border, border, border, border});
    slot.margin = static_cast<float>(margin);
    return slot;
}

// A 9-slice picture as nine copies on whole pixels: adjacent pieces then share
// their edges exactly, where triangles of a software renderer leave seams.
void DrawNineSlice(Renderer& renderer, const Sprite& s, const RectF& dst, Color tint) {
    float l = static_cast<float>(s.border[0]), t = static_cast<float>(s.border[1]);
    float r = static_cast<float>(s.border[2]), b = static_cast<float>(s.border[3]);
    // Borders wider than the rect shrink in proportion.
    if (l + r > dst.w && l + r > 0) {
        // Borders of 13 and 13 in a rect 20 wide give k = 20/26, so each becomes 10 and the middle
        // column has no width left. The source columns below keep the full border, so the corner
        // art is squeezed rather than cut.
        const float k = dst.w / (l + r);
        l *= k, r *= k;
    }
    if (t + b > dst.h && t + b > 0) {
        const float k = dst.h / (t + b);
        t *= k, b *= k;
    }
    // Each edge is rounded once and used by the pieces on both sides of it. Rounding positions and
    // widths separately could leave a gap or an overlap of one pixel.
    const float xs[4] = {std::round(dst.x), std::round(dst.x + l), std::round(dst.Right() - r), std::round(dst.Right())};
    const float ys[4] = {std::round(dst.y), std::round(dst.y + t), std::round(dst.Bottom() - b), std::round(dst.Bottom())};
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float us[4] = {0, static_cast<float>(s.border[0]), w - static_cast<float>(s.border[2]), w};
    const float vs[4] = {0, static_cast<float>(s.border[1]), h - static_cast<float>(s.border[3]), h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Skips pieces without area, such as the middle column of a rect no wider than its
            // borders, or a side whose border is 0.
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j] || us[i + 1] <= us[i] || vs[j + 1] <= vs[j]) continue;
            renderer.DrawSpriteRegion(s, RectF{us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]},
                                      RectF{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, tint);
        }
}

void DrawSliced(Renderer& renderer, const Sprite& s, const RectF& dst, Color tint, float rotation, float pivotX,
                float pivotY) {
    // The nine copies are upright rects on whole pixels and carry no angle, so a turned picture
    // goes to the renderer as one sprite with its turning point.
    if (rotation == 0.0f)
        DrawNineSlice(renderer, s, dst, tint);
    else
        renderer.DrawSprite(s, dst, tint, rotation, pivotX, pivotY, true);
}

void FillRounded(Renderer& renderer, const RectF& r, float radius, float softness, Color color, float rotation = 0,
                 float pivotX = 0.5f, float pivotY = 0.5f) {
    // A radius over half the shorter side would make the corners overlap: 34 on a rect of 100 by
    // 20 becomes 10, which gives round ends.
    radius = std::min(radius, std::min(r.w, r.h) * 0.5f);
    // Both values would round to 0 below, so no picture is needed.
    if (radius < 0.5f && softness < 0.5f) {
        renderer.FillRect(r, color);
        return;
    }
    const RoundedPicture& pic = Rounded(static_cast<int>(std::lround(radius)), static_cast<int>(std::lround(softness)));
    if (!pic.sprite) {
        renderer.FillRoundedRect(r, radius, color);
        return;
    }
    const float m = pic.margin;
    // The picture's visible edge lies `margin` pixels inside it, so the target grows by that much
    // on each side and the edge falls back on r. The turning point is converted to match: with a
    // width of 100, a margin of 9 and pivotX 0 it becomes 9/118.
    const RectF out{r.x - m, r.y - m, r.w + 2 * m, r.h + 2 * m};
    // The same turning point as the rect itself.
    const float px = (m + pivotX * r.w) / out.w, py = (m + pivotY * r.h) / out.h;
    DrawSliced(renderer, *pic.sprite, out, color, rotation, px, py);
}

} // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (sprite != sprite_) sprite_ = std::move(sprite), Engine::RequestRedraw();
}
void Image::SetType(Type t) {
    if (t != type_) type_ = t, Engine::RequestRedraw();
}
void Image::SetPreserveAspect(bool v) {
    if (v != preserveAspect_) preserveAspect_ = v, Engine::RequestRedraw();
}
void Image::SetCornerRadius(float r) {
    if (r != cornerRadius_) cornerRadius_ = r, Engine::RequestRedraw();
}
// Redraws without comparing, unlike the other setters. A negative softness counts as 0.
void Image::SetShadow(glm::vec2 offset, Color color, float softness) {
    shadowOffset_ = offset;
    shadowColor_ = color;
    shadowSoftness_ = std::max(0.0f, softness);
    Engine::RequestRedraw();
}
void Image::SetFillAmount(float f) {
    // Clamped before the comparison, so that setting 1.5 on a full bar changes nothing and asks
    // for no redraw.
    f = std::clamp(f, 0.0f, 1.0f);
    if (f != fillAmount_) fillAmount_ = f, Engine::RequestRedraw();
}

void Image::DrawGraphic(Renderer& renderer, const GraphicDrawContext& ctx) {
    RectF r = ctx.rect;
    // Takes the largest rect of the sprite's proportions that fits, centred. A 200 by 100 sprite
    // in a 100 by 100 rect has aspect 2, so w is 100, h is 50 and y moves down by 25. The size
    // checks keep the divisions away from zero.
    if (preserveAspect_ && sprite_ && sprite_->width > 0 && sprite_->height > 0) {
        const float aspect = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
        const float w = std::min(r.w, r.h * aspect), h = w / aspect;
        r = RectF{r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    const float radius = cornerRadius_ * ctx.scale;
    const RenderQuality& quality = renderer.Quality();
    if (shadowColor_.a > 0 && quality.shadows) {
        // The shadow is as wide as the filled part, so a bar at 0.25 casts a quarter of the full
        // shadow.
        const RectF s{r.x + shadowOffset_.x * ctx.scale, r.y + shadowOffset_.y * ctx.scale, r.w * fillAmount_, r.h};
        // DrawColor(1) gives the image's own opacity without the groups, which ctx.alpha then adds
        // once. The shadow thus fades together with the image.
        const Color c = shadowColor_.Faded(ctx.alpha * static_cast<float>(DrawColor(1).a) / 255.0f);
        FillRounded(renderer, s, radius, quality.softShadows ? shadowSoftness_ * ctx.scale : 0, c);
    }
    const Color tint = DrawColor(ctx.alpha);
    if (tint.a == 0 || fillAmount_ <= 0) return;
    if (!sprite_) {
        const RectF fill{r.x, r.y, r.w * fillAmount_, r.h};
        FillRounded(renderer, fill, radius, 0, tint, ctx.rotation, ctx.pivotX, ctx.pivotY);
        return;
    }
    if (fillAmount_ < 1) {
        // Source and target are cut by the same fraction, so the art is uncovered from the left
        // and not squeezed: at 0.25 a sprite 200 wide shows its first 50 pixels in a quarter of
        // the rect.
        const RectF src{0, 0, static_cast<float>(sprite_->width) * fillAmount_, static_cast<float>(sprite_->height)};
        renderer.DrawSpriteRegion(*sprite_, src, RectF{r.x, r.y, r.w * fillAmount_, r.h}, tint);
        return;
    }
    if (type_ == Type::Sliced && sprite_->HasBorder())
        DrawSliced(renderer, *sprite_, r, tint, ctx.rotation, ctx.pivotX, ctx.pivotY);
    else
        renderer.DrawSprite(*sprite_, r, tint, ctx.rotation, ctx.pivotX, ctx.pivotY);
}

void Image::Inspect(nlohmann::json& out) const {
    out["sprite"] = sprite_ ? sprite_->name : std::string();
    out["color"] = color().ToHex();
}

} // namespace engine
