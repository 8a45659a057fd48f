#pragma once
// The projection of a perspective camera looking down on the world x-z plane
// (world y is height): field of view, heading, pitch and position. Pure maths,
// so that the board camera, world-to-screen and tests share one definition.
// Axes follow the transforms: a camera looks along its local +z with +y up and
// +x to the right of the screen; pitch 90 looks straight down with world +z
// at the top of the screen.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace engine {

class CameraView {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float headingDegrees = 0.0f; // turn about world y (Euler y); 0 = facing world +z
    float pitchDegrees = 90.0f;  // Euler x: 90 = straight down, 0 = towards the horizon
    glm::vec3 position{0.0f, 10.0f, 0.0f};
    float nearPlane = 0.1f, farPlane = 1000.0f;
    float viewportWidth = 1280.0f, viewportHeight = 800.0f; // pixels

    // Rotation of the camera in the world (Euler (pitch, heading, 0) unless set).
    glm::quat Rotation() const;
    // Overrides heading and pitch with an arbitrary rotation (flights, rigs).
    void SetRotation(const glm::quat& rotation);
    glm::vec3 Forward() const;
    glm::vec3 Up() const;
    glm::vec3 Right() const;

    glm::mat4 View() const;
    glm::mat4 Projection() const;
    glm::mat4 ViewProjection() const { return Projection() * View(); }

    // Screen pixels (origin top-left) and depth 0..1; empty when the point is behind the camera.
    std::optional<glm::vec3> WorldToScreen(const glm::vec3& world) const;
    // Where the ray through this pixel meets the plane y = planeY; empty when it never does.
    std::optional<glm::vec3> ScreenToWorldPlane(const glm::vec2& screen, float planeY = 0.0f) const;
    // Points the camera at a target from its current position, keeping world up (no roll).
    void LookAt(const glm::vec3& target);

private:
    std::optional<glm::quat> rotation_;
};

} // namespace engine
