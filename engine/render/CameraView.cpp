/*
 * Turns a camera's angles, position and lens into matrices, and maps between world points and
 * screen pixels. Rotation() is the root of it: the three axes come from it, View() is built from
 * the axes, and both conversions go through ViewProjection(). Nothing is cached, so a changed
 * field counts from the next call.
 */
#include "engine/render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>
#include <cmath>

namespace engine {

// At pitch 90 and heading 0 local +z turns to world -y and local +y to world +z, hence a view
// straight down.
glm::quat CameraView::Rotation() const {
    if (rotation_) return *rotation_;
    // Heading about world up, then pitch about the camera's own x axis.
    return glm::angleAxis(glm::radians(headingDegrees), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
}

// Once set, Rotation() no longer reads headingDegrees and pitchDegrees, even if they change later.
void CameraView::SetRotation(const glm::quat& rotation) { rotation_ = glm::normalize(rotation); }

glm::vec3 CameraView::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 CameraView::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 CameraView::Right() const { return Rotation() * glm::vec3(1, 0, 0); }

glm::mat4 CameraView::View() const {
    // Eye space as the projection expects it: x right, y up, looking down -z.
    const glm::vec3 r = Right(), u = Up(), f = Forward();
    // glm indexes column first, so the axes fill the rows: the transpose, which inverts a pure
    // rotation.
    glm::mat4 view(1.0f);
    for (int i = 0; i < 3; ++i) {
        view[i][0] = r[i];
        view[i][1] = u[i];
        view[i][2] = -f[i];
    }
    // Moves the camera's own position to the eye's origin.
    view[3][0] = -glm::dot(r, position);
    view[3][1] = -glm::dot(u, position);
    view[3][2] = glm::dot(f, position);
    return view;
}

glm::mat4 CameraView::Projection() const {
    const float aspect = viewportHeight > 0 ? viewportWidth / viewportHeight : 1.0f;
    return glm::perspective(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

std::optional<glm::vec3> CameraView::WorldToScreen(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    // clip.w is the distance along Forward(), so zero or less cannot be divided by. Points off
    // screen or outside the near and far planes still give a result.
    if (clip.w <= 1e-6f) return std::nullopt;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return glm::vec3((ndc.x * 0.5f + 0.5f) * viewportWidth, (0.5f - ndc.y * 0.5f) * viewportHeight, ndc.z * 0.5f + 0.5f);
}

std::optional<glm::vec3> CameraView::ScreenToWorldPlane(const glm::vec2& screen, float planeY) const {
    // Unprojects the pixel on the near and far planes and follows the line between them. With the
    // default view, the centre pixel (640, 400) runs from y = 9.9 to y = -990, so plane 0 is met
    // at t = 9.9 / 999.9, about 0.0099.
    const glm::mat4 inv = glm::inverse(ViewProjection());
    const float nx = 2.0f * screen.x / viewportWidth - 1.0f;
    const float ny = 1.0f - 2.0f * screen.y / viewportHeight;
    glm::vec4 nearPoint = inv * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 farPoint = inv * glm::vec4(nx, ny, 1.0f, 1.0f);
    const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
    const glm::vec3 dir = glm::vec3(farPoint) / farPoint.w - origin;
    if (std::abs(dir.y) < 1e-9f) return std::nullopt;
    const float t = (planeY - origin.y) / dir.y;
    // t is 0 on the near plane and 1 on the far plane; hits beyond the far plane are accepted.
    if (t < 0) return std::nullopt;
    return origin + dir * t;
}

void CameraView::LookAt(const glm::vec3& target) {
    const glm::vec3 dir = target - position;
    if (glm::length(dir) < 1e-6f) return;
    const glm::vec3 d = glm::normalize(dir);
    // Looking straight down, "up" on screen is the current facing on the plane.
    glm::vec3 up(0, 1, 0);
    // Within about 2.6 degrees of vertical, world up is nearly parallel to the view and gives no
    // stable sideways axis. Heading 0 then puts +z at the top, heading 90 +x.
    if (std::abs(glm::dot(d, up)) > 0.999f) {
        const float h = glm::radians(headingDegrees);
        up = glm::vec3(std::sin(h), 0, std::cos(h));
    }
    rotation_ = glm::quatLookAtLH(d, up);
}

} // namespace engine
