#pragma once
// Something a canvas draws in an object's rect: an image or a text. Its colour
// is multiplied by the state tint of a widget (pressed, disabled) and by the
// alpha of the canvas groups above it. A raycast target catches the pointer.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/RectF.h"

namespace engine {

class Renderer;

struct GraphicDrawContext {
    RectF rect;        // screen pixels
    float alpha = 1;   // canvas-group opacity
    float rotation = 0; // degrees, the object's own
    float scale = 1;   // canvas units to pixels
    float pivotX = 0.5f, pivotY = 0.5f; // the turning point, fractions of rect
};

class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Set by widgets for their visual state.
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color c);

    virtual void DrawGraphic(Renderer& renderer, const GraphicDrawContext& ctx) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The colour to draw with: colour × state tint, faded by the groups.
    Color DrawColor(float alpha) const { return (color_ * stateTint_).Faded(alpha); }

private:
    Color color_ = Color::White();
    Color stateTint_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace engine
