#pragma once
// A sprite drawn in the rect, tinted; 9-slice sprites can be drawn sliced so
// their corners keep their size. Without a sprite the rect is filled with the
// colour, with smooth rounded corners when a radius is set. An optional drop
// shadow (sharp or soft) is drawn below it.
#include <glm/vec2.hpp>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced };

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    // Rounded corners of the solid fill, in canvas units.
    float cornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float r);
    // Drop shadow, in canvas units; a transparent colour draws none. A softness
    // blurs its edge over that many canvas units.
    void SetShadow(glm::vec2 offset, Color color, float softness = 0);
    // Horizontal fill from the left, 0..1 (bars).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float f);

    void DrawGraphic(Renderer& renderer, const GraphicDrawContext& ctx) override;
    void Inspect(nlohmann::json& out) const override;

private:
    SpritePtr sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    float cornerRadius_ = 0;
    glm::vec2 shadowOffset_{0, 0};
    Color shadowColor_ = Color::Clear();
    float shadowSoftness_ = 0;
    float fillAmount_ = 1;
};

} // namespace engine
