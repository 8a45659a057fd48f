#pragma once
// The shared look of the help and message pop-ups: a dimmed backdrop that
// keeps taps off the screen beneath, a rounded card with a coloured header
// strip, and a "Show" animator that fades and slides the whole pop-up in and
// out (on unscaled time, so it also moves while a game is paused).
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Color.h"

namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

class PopupFrame {
public:
    struct Parts {
        engine::GameObject* root = nullptr;    // stretched over the parent; carries the animator
        engine::GameObject* card = nullptr;
        engine::GameObject* header = nullptr;  // the coloured strip at the top of the card
        engine::GameObject* body = nullptr;    // the card below the header, with a margin
        engine::Animator* animator = nullptr;
    };

    // The pop-up named `name` under parent (a canvas or a full-screen node),
    // hidden. The card is `size` canvas units, centred.
    static Parts Build(engine::GameObject& parent, const std::string& name, glm::vec2 size, engine::Color accent,
                       float headerHeight = 112);

    // A title in the header strip, filled from the translation key.
    static engine::Text& HeaderTitle(const Parts& parts, const std::string& key);
    // The closing button at the bottom right of the card ("Sluiten").
    static engine::Button& CloseButton(const Parts& parts, engine::Color color);
    // A text filled from the translation key (and again on a language change).
    static engine::Text& Localized(engine::GameObject& parent, const std::string& name, const std::string& key,
                                   float size, engine::Color color, bool title = false);
};
