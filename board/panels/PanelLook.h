#pragma once
// The shared look of the board's panels: the dimmed backdrop that keeps taps
// off the board, the paper card (the art's panel picture when present), the
// chunky picture buttons and icon buttons of the art set, and the "Show"
// animations. Every piece falls back to the widget kit's drawn look when the
// art is missing (tests run without the pictures).
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

class PanelLook {
public:
    // An art picture by name, or null (no log line) when the art set lacks it.
    static engine::SpritePtr Art(const std::string& name);

    // A full-screen node under parent, with a dimming image that catches taps.
    static engine::GameObject& Overlay(engine::GameObject& parent, const std::string& name, float dim = 0.45f);
    // A centred card of the given size (canvas units).
    static engine::Image& Card(engine::GameObject& parent, const std::string& name, glm::vec2 size);
    // A button on one of the art's button pictures ("green", "yellow", "blue",
    // "coral"), with a white title; the widget kit's button without the art.
    static engine::Button& Button(engine::GameObject& parent, const std::string& name, const std::string& textKey,
                                  const std::string& look, engine::Color fallback, float fontSize = 44);
    // A round button showing an icon of the art (sprite_icon_<icon>).
    static engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                                      engine::Color color);
    // A text filled from a translation key (and again on a language change).
    static engine::Text& Localized(engine::GameObject& parent, const std::string& name, const std::string& key,
                                   float size, engine::Color color, bool title = false);
    // The header strip picture of a course ("math", "language", "wo").
    static engine::SpritePtr Header(const std::string& course);

    // "Show" on the object: true fades it in (and the card slides and pops),
    // false fades it out. Unscaled clips keep moving while the game is paused.
    static engine::Animator& FadeAnimator(engine::GameObject& object, bool unscaled = false);
    // grow: the card also grows a little as it comes in; off for cards whose
    // texts are made ahead of time (a growing card draws its texts anew each frame).
    static engine::Animator& CardAnimator(engine::GameObject& card, bool unscaled = false, bool grow = true);
};
