#pragma once
// One entry of the tutorial's turn order: the player's picture, name and place in the order.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
} // namespace engine

class ImagePlayerOrder : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Image> image;  // the one on this object when not set
    engine::Ref<engine::Text> textName, textOrder;

    void Awake() override;
    void Init(engine::SpritePtr sprite, const std::string& playerName, int order);
};
