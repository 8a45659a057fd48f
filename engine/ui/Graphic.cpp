/*
 * Every setter here, and enabling or disabling, asks for a redraw; setting a colour or tint to its
 * present value does not.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"

namespace engine {

void Graphic::SetColor(Color c) {
    if (c != color_) color_ = c, Engine::RequestRedraw();
}
void Graphic::SetStateTint(Color c) {
    if (c != stateTint_) stateTint_ = c, Engine::RequestRedraw();
}
void Graphic::OnEnable() { Engine::RequestRedraw(); }
void Graphic::OnDisable() { Engine::RequestRedraw(); }

} // namespace engine
