#pragma once
// Shows or hides its object when the printed board is found or lost: a board
// element (invert false) is shown while the board is tracked, a hint (invert
// true) while it is not. With staysDisabled, the first change that hides the
// element hides it for the rest of the scene (a first-time hint, a board
// element that goes at the first loss) and later changes are ignored.
// The object's own active flag at load is its state until the first change.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class HolimoTrackableEventHandler;

class ShowHideOnARTracking : public engine::Component {
public:
    // ---- configured ----
    bool invert = false;
    bool staysDisabled = false;

    // Follows the handler from now on (null: the scene's, found by type).
    // Awake calls it; an element that starts hidden is not awoken until it is
    // shown, so whoever makes it hidden calls this when making it.
    void Follow(HolimoTrackableEventHandler* handler = nullptr);
    bool IsFollowing() const { return static_cast<bool>(found_); }

    void Awake() override;
    void OnDestroy() override;

    void OnTrackingFound();
    void OnTrackingLost();
    bool IsIgnoring() const { return ignore_; }

private:
    bool ignore_ = false;
    engine::Subscription found_, lost_;
};
