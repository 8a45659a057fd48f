#pragma once
// What the game and the automation driver ask of the interface: where an
// object is on screen, and what a pointer at a point would hit.
#include <optional>

#include "engine/core/RectF.h"

namespace engine {

class GameObject;

// The object's rect in screen pixels; empty when it has no rect transform.
std::optional<RectF> ScreenRect(const GameObject& object);
// True when a raycast target of an active canvas is under the point (the
// board must not react to a tap on a widget).
bool IsPointerOverUI(float x, float y);
// The same for the fingers on the screen, or without any for the mouse where it is now.
bool IsPointerOverUI();
// The topmost raycast target under the point, as a pointer would hit it; null when none.
GameObject* RaycastTopmost(float x, float y);

} // namespace engine
