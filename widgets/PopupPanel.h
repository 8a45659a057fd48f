#pragma once
// Base of the pop-up panels: shown and hidden through the bool "Show" of its
// own animator. A hidden panel lets taps through at once, also while it is
// still fading out, so a second tap on a closing panel reaches nothing on it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Animator.h"

class PopupPanel : public engine::Component {
public:
    // The panel's animator; the one on its own object when not configured.
    engine::Ref<engine::Animator> animator;

    void Awake() override;
    bool IsShown() const { return shown_; }

    static constexpr const char* kShow = "Show";

protected:
    void SetShown(bool shown);

private:
    bool shown_ = false;
};
