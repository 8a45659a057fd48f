/*
 * Destroying a drawable takes it off the engine's draw list.
 */
#include "engine/core/Drawable.h"

#include "engine/core/Engine.h"

namespace engine {

Drawable::~Drawable() { Engine::Unregister(this); }

} // namespace engine
