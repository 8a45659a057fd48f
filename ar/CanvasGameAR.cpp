/*
 * Holds the camera tracking from Start to OnDestroy, shares it with the image target, and swaps
 * the tracking hints for the camera hint when pictures stop coming.
 */
#include "ar/CanvasGameAR.h"

#include "ar/ARCamera.h"
#include "engine/core/GameObject.h"
#include "engine/vision/ImageTarget.h"
#include "engine/vision/Tracking.h"

void CanvasGameAR::Start() {
    service_ = ARCamera::StartTracking();
    if (imageTarget) {
        imageTarget->service = service_;
        imageTarget->paceByCamera = ARCamera::Current().lockstep;
    }
    // The wait counts from here, so the first picture gets the full noPictureSeconds to arrive.
    lastPicture_ = std::chrono::steady_clock::now();
    ShowCameraHint(!service_);
}

void CanvasGameAR::OnDestroy() {
    if (imageTarget) imageTarget->service.reset();
    service_.reset();  // stops the threads and frees the camera
}

void CanvasGameAR::Update() {
    const auto now = std::chrono::steady_clock::now();
    if (imageTarget) {
        const auto& image = imageTarget->LastResult().image;
        // An unchanged serial is the same picture seen again, so it does not restart the wait.
        if (image && image->serial != lastSerial_) {
            lastSerial_ = image->serial;
            lastPicture_ = now;
        }
    }
    const bool noPicture =
        !service_ || std::chrono::duration<float>(now - lastPicture_).count() > noPictureSeconds;
    if (noPicture != cameraHintShown_) ShowCameraHint(noPicture);
}

void CanvasGameAR::ShowCameraHint(bool shown) {
    cameraHintShown_ = shown;
    if (cameraHint) cameraHint->SetActive(shown);
    if (trackingHints) trackingHints->SetActive(!shown);
}
