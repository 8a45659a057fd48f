#pragma once
// Shows or hides one image (the right and wrong marks of an answer), and can
// swap its picture when it is shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

class ShowHideImage : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::Image> image;
    bool startEnabled = false;

    // Shown or hidden from the start, as configured.
    void Awake() override;
    // Activates the image; with a picture, the image shows that one from now on.
    void Show(engine::SpritePtr sprite = nullptr);
    void Hide();
};
