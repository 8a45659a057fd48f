/*
 * Fills one turn-order entry with the values given, skipping its picture or labels where they are
 * not set.
 */
#include "board/panels/ImagePlayerOrder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ImagePlayerOrder::Awake() {
    if (!image) image = GetComponent<engine::Image>();
}

void ImagePlayerOrder::Init(engine::SpritePtr sprite, const std::string& playerName, int order) {
    if (image) image->SetSprite(std::move(sprite));
    if (textName) textName->SetText(playerName);
    // The number appears as passed, with no offset.
    if (textOrder) textOrder->SetText(std::to_string(order));
}
