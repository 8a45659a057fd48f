/*
 * Watches the screen rectangle of an interface area and the window size, and when either changes
 * moves the camera so that the board's four corners project inside that area. LateUpdate detects
 * the change and Fit does the placing, which can also be called directly. The camera's rotation
 * and field of view are read and left as they are; its position is what changes.
 */
#include "app/showcase/BoardFraming.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

void BoardFraming::LateUpdate() {
    if (!area || !camera) return;
    const engine::RectF r = area->ScreenRect();
    // The stored sizes start at 0, so the first frame with a real window runs Fit.
    if (r == lastArea_ && engine::Screen::width() == lastW_ && engine::Screen::height() == lastH_) return;
    lastArea_ = r;
    lastW_ = engine::Screen::width();
    lastH_ = engine::Screen::height();
    Fit();
}

void BoardFraming::Fit() {
    engine::Camera* cam = camera.get();
    engine::RectTransform* rt = area.get();
    if (!cam || !rt) return;
    const engine::RectF r = rt->ScreenRect();
    // At least 1, so the divisions below stay finite.
    const float w = static_cast<float>(std::max(1, engine::Screen::width()));
    const float h = static_cast<float>(std::max(1, engine::Screen::height()));
    if (r.Empty()) return;

    // The ray through the middle of the area, from the camera's own axes.
    const glm::quat rot = cam->transform().rotation();
    const glm::vec3 forward = rot * glm::vec3{0, 0, 1}, right = rot * glm::vec3{1, 0, 0}, up = rot * glm::vec3{0, 1, 0};
    const float tanY = std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    // Screen y grows downwards, hence the flip: in a 1000 by 500 window an area centred on (250,
    // 125) gives (-0.5, 0.5).
    const float ndcX = r.CenterX() / w * 2 - 1, ndcY = 1 - r.CenterY() / h * 2;
    const glm::vec3 ray = glm::normalize(forward + right * (ndcX * tanY * w / h) + up * (ndcY * tanY));

    const std::array<glm::vec3, 4> corners{centre + glm::vec3{-halfExtent.x, 0, -halfExtent.z},
                                           centre + glm::vec3{halfExtent.x, 0, -halfExtent.z},
                                           centre + glm::vec3{halfExtent.x, 0, halfExtent.z},
                                           centre + glm::vec3{-halfExtent.x, 0, halfExtent.z}};
    // With fill 0.96 an area 500 wide keeps 500 * 0.04 / 2 = 10 free on each side.
    const float padX = r.w * (1 - fill) * 0.5f, padY = r.h * (1 - fill) * 0.5f;
    // Each test really moves the camera, because WorldToScreen works from where it stands.
    auto fits = [&](float distance) {
        cam->transform().SetPosition(centre - ray * distance);
        for (const auto& c : corners) {
            const auto p = cam->WorldToScreen(c);
            if (!p || p->x < r.x + padX || p->x > r.Right() - padX || p->y < r.y + padY || p->y > r.Bottom() - padY)
                return false;
        }
        return true;
    };
    // Farther away the board only shrinks towards the area's middle, so the first distance that fits is found by halving.
    float lo = 0.5f, hi = 500.0f;
    // Forty halvings bring the range of 499.5 below what a float can tell apart.
    for (int i = 0; i < 40; ++i) {
        const float mid = (lo + hi) * 0.5f;
        (fits(mid) ? hi : lo) = mid;
    }
    // The last test may have failed and left the camera too close, so it is put back at the
    // nearest distance known to fit, or at 500 if none did.
    fits(hi);
}
