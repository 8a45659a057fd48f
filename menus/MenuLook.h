#pragma once
// The menus' shared pieces of scene data, in the widget kit's look: the
// backdrop and icon buttons from the art set.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/LayoutMath.h"

class MenuBindings;

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
} // namespace engine

class MenuLook {
public:
    struct Screen {
        engine::GameObject* canvas = nullptr;  // "Canvas": the scene's controllers go here
        engine::GameObject* safe = nullptr;    // "Canvas/Safe Area": the screen's panels go here
        MenuBindings* bindings = nullptr;
    };
    // A menu screen: the canvas (1920 × 1080, the whole of it always shown)
    // with its bindings, the backdrop and the safe area over it.
    static Screen MakeScreen();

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
