#pragma once
// Pictures of the showcase's little board made in code, used until the art
// team's sprites arrive: a sprite of the same name under Sprites/ wins when it
// is there. The widget kit's own pictures are in widgets/WidgetArt.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

class ShowcaseArt {
public:
    // A board tile: a rounded slab in the course colour with a short label.
    static engine::SpritePtr Tile(const std::string& name, engine::Color color, const std::string& label, bool bonus);
    // The board: a grassy island with a sandy rim.
    static engine::SpritePtr Island();
    // A pawn: round head on a round-shouldered body, seen from the front.
    static engine::SpritePtr Pawn(const std::string& name, engine::Color color);
    // A smiling round face on a coloured disc (player avatars).
    static engine::SpritePtr Face(const std::string& name, engine::Color background, engine::Color hair);
};
