/*
 * Shows or hides an image through the active state of its game object.
 */
#include "widgets/ShowHideImage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

void ShowHideImage::Awake() {
    if (startEnabled)
        Show();
    else
        Hide();
}

void ShowHideImage::Show(engine::SpritePtr sprite) {
    if (!image) return;
    // Without a picture the image keeps its current one.
    if (sprite) image->SetSprite(std::move(sprite));
    image->gameObject().SetActive(true);
}

void ShowHideImage::Hide() {
    if (image) image->gameObject().SetActive(false);
}
