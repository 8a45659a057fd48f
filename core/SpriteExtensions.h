#pragma once
#include <string_view>

namespace engine {
class Sprite;
}

// Avatar pictures are named "sprite_avatar_grade{grade}_{number}".
class SpriteExtensions {
public:
    static int GetIDFromName(std::string_view name);
};
