#pragma once
// The marker offered over a reachable tile after a spin; tapping it moves the
// active pawn there. It follows its tile on screen while the camera moves.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Animator;
class Image;
class Text;
} // namespace engine

class Tile;
class TurnManager;

class TileSelector : public engine::Component {
public:
    // ---- scene data ----
    engine::SpritePtr math, language, wo, bonus;  // French tiles use the language picture
    engine::Ref<engine::Text> bonusText;
    engine::Ref<engine::Image> image;

    // ---- state ----
    Tile* tile = nullptr;
    engine::Ref<TurnManager> turnManager;
    engine::Ref<engine::Animator> animator;  // trigger "Show"

    // Binds OnClick to the selector's button.
    void Awake() override;
    void Init(Tile& tile, TurnManager& turnManager);
    void SetSprite(const engine::SpritePtr& sprite);
    void OnClick();

private:
    engine::Subscription click_;
};
