/*
 * Puts a player's card into a slot and takes it out again, with the slot's own image made
 * transparent in between. PanelStartGame calls both methods and reads isEmpty to find a free slot.
 */
#include "menus/PlayerCardEmpty.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menus/PlayerCard.h"

PlayerCard* PlayerCardEmpty::AddPlayerCard(const PlayerPtr& player, const std::string& animation) {
    if (!image) image = GetComponent<engine::Image>();
    if (image) image->SetColor(engine::Color{0, 0, 0, 0});
    if (!prefabPlayerCard) return nullptr;
    auto& made = Instantiate(prefabPlayerCard, &gameObject());
    auto* card = made.GetComponent<PlayerCard>();
    if (!card) return nullptr;
    card->SetPlayer(player, animation);
    if (auto* slot = GetComponent<engine::RectTransform>(); slot) {
        if (auto* rect = made.GetComponent<engine::RectTransform>()) {
            const glm::vec2 size = slot->Size();
            rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            // The height limits the width: a slot of 300 by 200 allows 200 * 1.1142857, about 223,
            // while one of 200 by 200 keeps its full width of 200.
            rect->SetSizeDelta({std::min(size.x, size.y * kCardAspect), size.y});
        }
    }
    playerCard = card;
    isEmpty = false;
    return card;
}

void PlayerCardEmpty::RemovePlayerCard(const std::string& animation) {
    if (playerCard) playerCard->Remove(animation);
    if (image) image->SetColor(engine::Color::White());
    // Set at once, though an animated card is still on screen, so the next card need not wait.
    isEmpty = true;
}
