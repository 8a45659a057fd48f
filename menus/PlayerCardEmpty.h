#pragma once
// One slot of the start panel. It holds at most one card at a time (while a
// card leaves, the next one already stands in it); its own background is
// hidden while a card is in it.
#include <string>

#include "core/Player.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class PlayerCard;

namespace engine {
class Image;
}

class PlayerCardEmpty : public engine::Component {
public:
    // Configured: builds one card (an object carrying a PlayerCard) under the slot.
    engine::Template prefabPlayerCard;

    bool isEmpty = true;
    engine::Ref<PlayerCard> playerCard;
    // The slot's own background, taken when the first card comes in.
    engine::Ref<engine::Image> image;

    PlayerCard* AddPlayerCard(const PlayerPtr& player, const std::string& animation);
    void RemovePlayerCard(const std::string& animation);

    // A card is never wider than 39/35 of its height.
    static constexpr float kCardAspect = 1.1142857f;
};
