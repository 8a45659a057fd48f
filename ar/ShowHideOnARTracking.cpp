/*
 * Turns the tracking events of the scene's handler into the object's active flag. Both
 * subscriptions are made together in Follow and end in OnDestroy; ignore_, once set, makes later
 * events pass without effect.
 */
#include "ar/ShowHideOnARTracking.h"

#include "core/HolimoTrackableEventHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void ShowHideOnARTracking::Follow(HolimoTrackableEventHandler* handler) {
    // A second call, such as Awake after an early Follow, must not subscribe again.
    if (IsFollowing()) return;
    if (!handler) handler = FindObjectOfType<HolimoTrackableEventHandler>(true);
    if (!handler) {
        engine::Log::Error("ShowHideOnARTracking - Follow : no HolimoTrackableEventHandler in the scene for " +
                           gameObject().Path());
        return;
    }
    lost_ = handler->onTrackingLost.Subscribe([this] { OnTrackingLost(); });
    found_ = handler->onTrackingFound.Subscribe([this] { OnTrackingFound(); });
}

void ShowHideOnARTracking::Awake() { Follow(); }

// The subscriptions let go by themselves, also when the handler went first.
void ShowHideOnARTracking::OnDestroy() {
    found_.Reset();
    lost_.Reset();
}

void ShowHideOnARTracking::OnTrackingFound() {
    if (ignore_) return;
    gameObject().SetActive(!invert);
    // The hint has just been hidden, so the next loss must not show it again.
    if (invert && staysDisabled) ignore_ = true;
}

void ShowHideOnARTracking::OnTrackingLost() {
    if (ignore_) return;
    gameObject().SetActive(invert);
    if (!invert && staysDisabled) ignore_ = true;
}
