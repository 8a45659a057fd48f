/*
 * Gets an avatar number from the tail of a picture's name by skipping a prefix of fixed length,
 * with 1 as the fallback.
 */
#include "core/SpriteExtensions.h"

#include <charconv>

#include "engine/render/Sprite.h"

namespace {
// Length of "sprite_avatar_grade{grade}_" for the one-digit grades.
constexpr std::size_t kAvatarPrefixLength = 21;
} // namespace

int SpriteExtensions::GetIDFromName(std::string_view name) {
    if (name.size() <= kAvatarPrefixLength) return 1;
    // "sprite_avatar_grade3_12" has 23 characters, so skipping 21 leaves "12".
    std::string_view rest = name.substr(kAvatarPrefixLength);
    if (!rest.empty() && rest.front() == '+') rest.remove_prefix(1);
    int value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number must fill the whole rest: "12b" gives 1, not 12.
    if (ec != std::errc{} || end != rest.data() + rest.size() || rest.empty()) return 1;
    return value;
}

int SpriteExtensions::GetID(const std::shared_ptr<engine::Sprite>& picture) {
    return picture ? GetIDFromName(picture->name) : 1;
}
