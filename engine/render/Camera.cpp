/*
 * Keeps a list of enabled cameras, turns a camera's transform and lens settings into a CameraView,
 * and draws the quads through it. OnEnable and OnDisable maintain the list, from which main()
 * picks. Conversions between world and screen use a view of the screen's size, while Draw uses the
 * renderer's drawn area. LateUpdate asks for a redraw when the pose or field of view has changed.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// The pointers are not owned, so a camera has to leave the list before it is destroyed.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cams;
    return cams;
}
} // namespace

// The lowest depth wins, and among equals the one enabled first. Null when no camera is active.
Camera* Camera::main() {
    Camera* best = nullptr;
    for (Camera* c : Enabled())
        if (c->isActiveAndEnabled() && (!best || c->depth < best->depth)) best = c;
    return best;
}

void Camera::Awake() { Engine::Register(this); }

void Camera::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
    Engine::RequestRedraw();
}

void Camera::OnDisable() {
    std::erase(Enabled(), this);
    Engine::RequestRedraw();
}

void Camera::OnDestroy() {
    std::erase(Enabled(), this);
    Engine::Unregister(this);
}

void Camera::LateUpdate() {
    // A moved or zoomed camera changes the picture.
    const glm::mat4 pose = transform().WorldMatrix();
    if (pose != lastPose_ || fieldOfView != lastFov_) {
        lastPose_ = pose;
        lastFov_ = fieldOfView;
        Engine::RequestRedraw();
    }
}

CameraView Camera::ViewFor(float width, float height) const {
    CameraView v;
    v.fieldOfView = fieldOfView;
    v.nearPlane = nearClip;
    v.farPlane = farClip;
    v.position = transform().position();
    v.SetRotation(transform().rotation());
    // A size of 0 becomes 1, so the view never has an empty viewport.
    v.viewportWidth = std::max(1.0f, width);
    v.viewportHeight = std::max(1.0f, height);
    return v;
}

CameraView Camera::View() const {
    return ViewFor(static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight()));
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

std::optional<glm::vec3> Camera::WorldToScreen(const glm::vec3& world) const { return View().WorldToScreen(world); }

std::optional<glm::vec3> Camera::ScreenToWorldPlane(const glm::vec2& screen, float planeY) const {
    return View().ScreenToWorldPlane(screen, planeY);
}

void Camera::Draw(Renderer& renderer) {
    const CameraView view = ViewFor(renderer.DrawnArea().w, renderer.DrawnArea().h);
    struct Item {
        const QuadRenderer* quad;
        float depth;
    };
    std::vector<Item> items;
    // The depth is computed once per quad, not in each comparison of the sort.
    for (const QuadRenderer* q : QuadRenderer::All())
        if (q->isActiveAndEnabled()) items.push_back({q, q->DepthIn(view)});
    // Lower sorting order first; within one order, far to near.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.quad->sortingOrder != b.quad->sortingOrder) return a.quad->sortingOrder < b.quad->sortingOrder;
        // Quads with order and depth (0, 5), (0, 9) and (1, 20) are drawn as 9, 5, 20. The stable
        // sort leaves full ties in list order, so they do not swap places between frames while
        // that order holds.
        return a.depth > b.depth;
    });
    for (const Item& item : items) item.quad->Draw(renderer, view);
}

void Camera::Inspect(nlohmann::json& out) const {
    out["fieldOfView"] = fieldOfView;
    const glm::vec3 p = transform().position();
    out["position"] = {p.x, p.y, p.z};
}

} // namespace engine
