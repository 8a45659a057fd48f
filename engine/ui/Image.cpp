#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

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
void Image::SetShadow(glm::vec2 offset, Color color) {
    shadowOffset_ = offset;
    shadowColor_ = color;
    Engine::RequestRedraw();
}
void Image::SetFillAmount(float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    if (f != fillAmount_) fillAmount_ = f, Engine::RequestRedraw();
}

void Image::DrawGraphic(Renderer& renderer, const GraphicDrawContext& ctx) {
    RectF r = ctx.rect;
    if (preserveAspect_ && sprite_ && sprite_->width > 0 && sprite_->height > 0) {
        const float aspect = static_cast<float>(sprite_->width) / static_cast<float>(sprite_->height);
        const float w = std::min(r.w, r.h * aspect), h = w / aspect;
        r = RectF{r.x + (r.w - w) * 0.5f, r.y + (r.h - h) * 0.5f, w, h};
    }
    const float radius = cornerRadius_ * ctx.scale;
    if (shadowColor_.a > 0) {
        const RectF s{r.x + shadowOffset_.x * ctx.scale, r.y + shadowOffset_.y * ctx.scale, r.w * fillAmount_, r.h};
        const Color c = shadowColor_.Faded(ctx.alpha * static_cast<float>(DrawColor(1).a) / 255.0f);
        if (radius > 0)
            renderer.FillRoundedRect(s, radius, c);
        else
            renderer.FillRect(s, c);
    }
    const Color tint = DrawColor(ctx.alpha);
    if (tint.a == 0 || fillAmount_ <= 0) return;
    if (!sprite_) {
        const RectF fill{r.x, r.y, r.w * fillAmount_, r.h};
        if (radius > 0)
            renderer.FillRoundedRect(fill, std::min(radius, std::min(fill.w, fill.h) * 0.5f), tint);
        else
            renderer.FillRect(fill, tint);
        return;
    }
    if (fillAmount_ < 1) {
        const RectF src{0, 0, static_cast<float>(sprite_->width) * fillAmount_, static_cast<float>(sprite_->height)};
        renderer.DrawSpriteRegion(*sprite_, src, RectF{r.x, r.y, r.w * fillAmount_, r.h}, tint);
        return;
    }
    renderer.DrawSprite(*sprite_, r, tint, ctx.rotation, ctx.pivotX, ctx.pivotY, type_ == Type::Sliced && sprite_->HasBorder());
}

void Image::Inspect(nlohmann::json& out) const {
    out["sprite"] = sprite_ ? sprite_->name : std::string();
    out["color"] = color().ToHex();
}

} // namespace engine
