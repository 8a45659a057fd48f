#pragma once
// A perspective world camera on a game object: it looks along its transform's
// +z (pitch 90 = straight down on the board's x-z plane) and draws the enabled
// QuadRenderers before any canvas (negative draw order). Also converts between
// world points and screen pixels for UI that follows world objects.
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Drawable.h"
#include "engine/render/CameraView.h"

namespace engine {

class Camera : public Component, public Drawable {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.1f, farClip = 1000.0f;
    // Used by gesture code that scales pan distances by it; the projection stays perspective.
    float orthographicSize = 5.0f;
    // Cameras draw in ascending depth, all before the canvases.
    int depth = 0;

    // The first enabled camera (lowest depth); null when there is none.
    static Camera* main();

    // The projection as it stands, for a viewport of the screen's size.
    CameraView View() const;
    std::optional<glm::vec3> WorldToScreen(const glm::vec3& world) const;
    std::optional<glm::vec3> ScreenToWorldPlane(const glm::vec2& screen, float planeY = 0.0f) const;
    int pixelWidth() const;
    int pixelHeight() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;
    int DrawOrder() const override { return -1000 + depth; }
    void Draw(Renderer& renderer) override;
    void Inspect(nlohmann::json& out) const override;

private:
    CameraView ViewFor(float width, float height) const;
    glm::mat4 lastPose_{0.0f};
    float lastFov_ = -1;
};

} // namespace engine
