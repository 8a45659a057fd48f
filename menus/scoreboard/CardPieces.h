#pragma once
// Scene-data pieces that the scoreboard's and the settings panel's player
// cards share, in the widget kit's look with the art set's pictures.
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Image;
} // namespace engine

class CardPieces {
public:
    // A picture of the art set, aspect kept, not hit by taps.
    static engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite);
    // A widget-kit button whose label comes from the translation key, with the press effect.
    static engine::Button& KeyButton(engine::GameObject& parent, const std::string& name, const std::string& key,
                                     engine::Color color, float fontSize = 36);
    // The player's avatar in a sand ring at the top left of a card; returns the avatar.
    static engine::Image& Avatar(engine::GameObject& card, glm::vec2 topLeft, float size);
    // The hint card shown while no player is picked: a picture over a text.
    static engine::GameObject& PickPlayerHint(engine::GameObject& parent, const std::string& picture,
                                              const std::string& key);
};
