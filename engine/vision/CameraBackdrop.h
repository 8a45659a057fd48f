#pragma once
// Draws the camera picture behind everything else, filling the screen the way
// a tablet's camera view does: the picture keeps its shape and what overhangs
// the screen is cut off evenly on both sides. Drawn before every world camera,
// so the board and the interface appear on top of it. Main thread only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Drawable.h"
#include "engine/core/RectF.h"
#include "engine/render/StreamingTexture.h"
#include "engine/vision/TrackingResult.h"

namespace engine::vision {

class CameraBackdrop : public Component, public Drawable {
public:
    static constexpr int kDrawOrder = -2000; // world cameras draw from -1000 on

    // The picture to show from now on; uploaded once, drawn every frame.
    void SetImage(std::shared_ptr<const CameraImage> image);
    const std::shared_ptr<const CameraImage>& Image() const { return image_; }
    const StreamingTexture& Texture() const { return texture_; }

    struct Cover {
        RectF destination;              // where the whole frame lands on the screen
        float verticalFovDegrees = 0.0f; // what the screen shows of it, for the world camera
    };
    // A frameW x frameH camera frame spanning frameFovDegrees vertically, on a
    // screenW x screenH screen.
    static Cover CoverScreen(int frameW, int frameH, int screenW, int screenH, float frameFovDegrees);

    void Awake() override;
    void OnDestroy() override;
    int DrawOrder() const override { return kDrawOrder; }
    void Draw(Renderer& renderer) override;
    void Inspect(nlohmann::json& out) const override;

private:
    std::shared_ptr<const CameraImage> image_;
    StreamingTexture texture_;
};

} // namespace engine::vision
