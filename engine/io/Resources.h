#pragma once
// Files under the assets root, by name: sprites ("Sprites/<name>.png|.svg"),
// sound clips ("Audio/plop1" → .wav or .ogg) and texts ("Text/translation_nl"
// → .json or .txt). Cached; a missing resource is one log line and an empty
// result, except a picture: a missing or unreadable sprite is a placeholder
// (grey checks in a dark frame, crossed), so the screen shows where art is missing.
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {

class Resources {
public:
    // By file name without extension, searched below Sprites/ (sub-folders too).
    // Never null: the placeholder when the file is missing or unreadable.
    static SpritePtr LoadSprite(std::string_view name);
    // The placeholder picture, named "placeholder:<name>".
    static SpritePtr PlaceholderSprite(std::string_view name);
    static bool IsPlaceholder(const SpritePtr& sprite);
    // Path below the assets root without extension.
    static AudioClipPtr LoadClip(std::string_view path);
    // Path below the assets root without extension (a given extension is kept).
    // Empty when missing.
    static std::string LoadText(std::string_view path);
    static bool TextExists(std::string_view path);

    // Forgets cached resources (tests, assets root changes).
    static void ClearCache();
};

} // namespace engine
