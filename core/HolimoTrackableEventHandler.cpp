/*
 * Turns status changes of the image target into showing or hiding the scene below this object.
 * Start registers a callback with the status source on the same object; the callback leads through
 * OnTrackableStateChanged to OnTrackingFound or OnTrackingLost.
 */
#include "core/HolimoTrackableEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/render/QuadRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/vision/TrackableStatusSource.h"

using engine::vision::TrackingStatus;

void HolimoTrackableEventHandler::Start() {
    auto* target = GetComponent<engine::vision::TrackableStatusSource>();
    // Without a status source nothing is registered and the scene keeps its current visibility.
    if (!target) return;
    registration_ = target->RegisterTrackableEventHandler(
        [this](TrackingStatus previous, TrackingStatus status) { OnTrackableStateChanged(previous, status); });
    // The board is not in view until the target says so.
    ShowScene(false);
}

// The callback holds this, so it must not outlive the component.
void HolimoTrackableEventHandler::OnDestroy() { registration_.Reset(); }

void HolimoTrackableEventHandler::OnTrackableStateChanged(TrackingStatus /*previous*/, TrackingStatus status) {
    if (engine::vision::IsBoardInView(status))
        OnTrackingFound();
    else
        OnTrackingLost();
}

void HolimoTrackableEventHandler::OnTrackingFound() {
    // Drawing is switched on before the event is raised, so listeners find the scene already
    // shown.
    ShowScene(true);
    onTrackingFound();
}

void HolimoTrackableEventHandler::OnTrackingLost() {
    ShowScene(false);
    onTrackingLost();
}

void HolimoTrackableEventHandler::ShowScene(bool shown) {
    for (auto* quad : gameObject().GetComponentsInChildren<engine::QuadRenderer>(true)) quad->SetEnabled(shown);
    for (auto* canvas : gameObject().GetComponentsInChildren<engine::Canvas>(true)) canvas->SetEnabled(shown);
}
