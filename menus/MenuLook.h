#pragma once
// The menus' shared pieces of scene data, in the widget kit's look: the
// backdrop and icon buttons from the art set.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutMath.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class MenuLook {
public:
    // A picture of the art set; null when the art does not provide it.
    static engine::SpritePtr Art(const std::string& name);
    // The sky-and-hills backdrop, filling the canvas, behind everything.
    static engine::Image& Backdrop(engine::GameObject& canvas);
    // A round icon button (an art icon such as "sprite_icon_back") of the given size.
    static engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                      float size);
    // A label filled from the translation key (and again on a language change).
    static engine::Text& Localized(engine::GameObject& parent, const std::string& name, const std::string& key,
                                   float size, engine::Color color, engine::TextAnchor align, bool title);
    // A widget-kit button whose label comes from the translation key.
    static engine::Button& TextButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                                      engine::Color color, float fontSize = 40);
};
