#pragma once
#include <memory>
#include <string_view>

namespace engine {
class Sprite;
}

// Avatar pictures are named "sprite_avatar_grade{grade}_{number}".
class SpriteExtensions {
public:
    // The avatar number of a picture; 1 without a picture or when its name
    // does not end in a number after the prefix.
    static int GetID(const std::shared_ptr<engine::Sprite>& picture);
    static int GetIDFromName(std::string_view name);
};
