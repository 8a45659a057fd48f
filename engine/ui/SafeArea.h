#pragma once
// Keeps its rect inside the screen's safe area (away from notches and rounded
// corners): the anchors follow Screen::safeArea as fractions of the screen,
// applied again only when the safe area or the screen size changes.
#include "engine/core/Component.h"
#include "engine/core/RectF.h"

namespace engine {

class SafeArea : public Component {
public:
    void Awake() override;
    void Update() override;
    // Applies the safe area if it changed; true when it did.
    bool Refresh();
    const RectF& applied() const { return applied_; }

private:
    RectF applied_{};
    int screenW_ = 0, screenH_ = 0;
};

} // namespace engine
