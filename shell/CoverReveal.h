#pragma once
// Keeps what lies under the start screens' cover undrawn while the cover hides
// it, and shows it in the frame the cover starts to go. A family with stored
// players never sees the start screen itself: without this its landscape
// picture would be decoded and its texts laid out behind an opaque cover, in
// the frames that delay the main menu. Sits on the canvas (the cover itself
// is switched off once faded).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

class CoverReveal : public engine::Component {
public:
    // ---- configured ----
    engine::Ref<engine::GameObject> cover;
    // Each part under the cover; each gets a group of its own at alpha 0 until revealed.
    std::vector<engine::Ref<engine::GameObject>> under;

    // Hides the parts under an opaque cover (before the first frame is drawn).
    void Start() override;
    // Reveals once the cover is not fully opaque any more (fading, switched off or gone).
    void LateUpdate() override;

    bool IsRevealed() const { return revealed_; }

private:
    bool Covering() const;
    void SetUnderAlpha(float alpha);

    bool revealed_ = false;
};
