#pragma once
// Shows and hides a pop-up through the boolean parameter "Show" of its
// animator, and keeps the pop-up inactive while it is hidden (from the end
// of its hide clip until the next Show): a hidden pop-up is neither drawn,
// nor hit by a pointer, nor found by its texts.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace engine {
class Animator;
}

class PopupVisibility : public engine::Component {
public:
    // Configured: the pop-up's own animator, with "Show" bound.
    engine::Ref<engine::Animator> animator;

    void Show();
    void Hide();
    // Between a Show and the next Hide.
    bool IsShown() const { return shown_; }

private:
    engine::Task DeactivateWhenHidden();
    bool shown_ = false;
    engine::TaskHandle deactivate_;
};
