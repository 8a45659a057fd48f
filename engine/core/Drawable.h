#pragma once
// Something the render phase draws. Drawables register with the engine; those
// that are also components are drawn only while active and enabled. Lower
// DrawOrder first (world cameras use negative orders, canvases their sorting order).
namespace engine {

class Renderer;

class Drawable {
public:
    virtual ~Drawable();
    virtual int DrawOrder() const = 0;
    virtual void Draw(Renderer& renderer) = 0;
};

} // namespace engine
