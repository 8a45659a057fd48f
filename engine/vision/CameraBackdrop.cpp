/*
 * Shows the latest camera frame scaled to cover the screen. SetImage checks a frame, uploads it to
 * the streaming texture and asks for a redraw; Draw then reuses that texture without touching the
 * pixels, and does nothing until a frame has been accepted. CoverScreen is pure arithmetic, so a
 * world camera can be given the field of view that matches the visible part.
 */
#include "engine/vision/CameraBackdrop.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

namespace engine::vision {

void CameraBackdrop::SetImage(std::shared_ptr<const CameraImage> image) {
    // A null or undersized image is ignored and the previous one stays up. The product is taken in
    // size_t so large frames do not overflow int; 640 by 480 needs 1,228,800 bytes.
    if (!image || image->width <= 0 || image->height <= 0 ||
        image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4)
        return;
    if (image_ && image_->serial == image->serial && image_->width == image->width) return;
    image_ = std::move(image);
    texture_.SetPixels(image_->width, image_->height, image_->rgba.data(), static_cast<std::size_t>(image_->width) * 4);
    Engine::RequestRedraw();
}

CameraBackdrop::Cover CameraBackdrop::CoverScreen(int frameW, int frameH, int screenW, int screenH,
                                                  float frameFovDegrees) {
    Cover cover;
    if (frameW <= 0 || frameH <= 0 || screenW <= 0 || screenH <= 0) return cover;
    // The larger ratio fills the screen and lets the other direction overhang. A 640 by 480 frame
    // on 1280 by 720 gets max(2, 1.5) = 2, so it lands as 1280 by 960 at y = -120.
    const float scale = std::max(static_cast<float>(screenW) / frameW, static_cast<float>(screenH) / frameH);
    const float w = frameW * scale, h = frameH * scale;
    cover.destination = RectF{(screenW - w) / 2, (screenH - h) / 2, w, h};
    // The screen shows screenH / scale of the frame's rows around its centre.
    const double focal = 0.5 * frameH / std::tan(0.5 * frameFovDegrees * 3.14159265358979323846 / 180.0);
    // In that example 720 / 2 = 360 of the 480 rows are visible, so a 45 degree frame shows about
    // 34.5 degrees.
    cover.verticalFovDegrees =
        static_cast<float>(2.0 * std::atan(0.5 * screenH / scale / focal) * 180.0 / 3.14159265358979323846);
    return cover;
}

void CameraBackdrop::Awake() { Engine::Register(this); }

void CameraBackdrop::OnDestroy() { Engine::Unregister(this); }

void CameraBackdrop::Draw(Renderer& renderer) {
    if (texture_.Empty()) return;
    // The screen's part of the output: a letterboxed screen shows the picture between the bars.
    const RectF area = renderer.DrawnArea();
    // The 45 degrees affect only the field of view, which is unused here; the destination does not
    // depend on them.
    const Cover cover = CoverScreen(texture_.Width(), texture_.Height(), static_cast<int>(area.w), static_cast<int>(area.h), 45.0f);
    renderer.DrawStreamingTexture(texture_, cover.destination);
}

void CameraBackdrop::Inspect(nlohmann::json& out) const {
    out["image"] = image_ ? nlohmann::json{{"width", image_->width}, {"height", image_->height}, {"serial", image_->serial}}
                          : nlohmann::json(nullptr);
    out["uploads"] = texture_.Uploads();
}

} // namespace engine::vision
