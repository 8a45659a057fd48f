#pragma once
// Small pictures of the widget kit made in code (stars, the drop-down chevron,
// the read-aloud speaker) and the colour helpers they are drawn with. A sprite
// of the same name under Sprites/ wins when the art provides it.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"

class WidgetArt {
public:
    // The named sprite from the assets when present, otherwise null (and no log line).
    static engine::SpritePtr FromAssets(const std::string& name);
    // A five-pointed star with a darker rim.
    static engine::SpritePtr Star(const std::string& name, engine::Color fill);
    // A downward chevron (drop-down lists).
    static engine::SpritePtr Chevron(engine::Color color);
    // A loudspeaker (sound buttons).
    static engine::SpritePtr Speaker(engine::Color color);

    // The colour with its red, green and blue scaled by f (0..1); alpha kept.
    static engine::Color Darker(engine::Color c, float f);
    // The colour moved the share f towards white.
    static engine::Color Lighter(engine::Color c, float f);
};
