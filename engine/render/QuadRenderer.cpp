/*
 * Keeps the list of enabled quads and turns each quad into screen-space triangles. OnEnable and
 * OnDisable maintain the list, while LateUpdate asks for a redraw when the pose or look differs
 * from the last one seen. Draw takes the corners from WorldCorners, projects a grid between them
 * through the CameraView and hands the result to the renderer in a single DrawGeometry call.
 */
#include "engine/render/QuadRenderer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
std::vector<QuadRenderer*>& Registry() {
    static std::vector<QuadRenderer*> all;
    return all;
}
void Remove(QuadRenderer* q) { std::erase(Registry(), q); }
} // namespace

const std::vector<QuadRenderer*>& QuadRenderer::All() { return Registry(); }

// Leaves the list even if OnDisable did not run, so All() holds no dangling pointer.
QuadRenderer::~QuadRenderer() { Remove(this); }

void QuadRenderer::OnEnable() {
    // Enabling twice must not list the quad twice, or it would be drawn twice.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    Engine::RequestRedraw();
}

void QuadRenderer::OnDisable() {
    Remove(this);
    Engine::RequestRedraw();
}

void QuadRenderer::LateUpdate() {
    // Redraw only when the quad moved or changed its look.
    const glm::mat4 m = transform().WorldMatrix();
    // lastMatrix_ starts as all zeros, which no usable pose equals, so the first call requests a
    // redraw. The sprite is compared by address only.
    if (m != lastMatrix_ || !(color == lastColor_) || sprite.get() != lastSprite_) {
        lastMatrix_ = m;
        lastColor_ = color;
        lastSprite_ = sprite.get();
        Engine::RequestRedraw();
    }
}

std::vector<glm::vec3> QuadRenderer::WorldCorners(const CameraView& view) const {
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    // A billboard takes only position and scale from its transform; its directions are the
    // camera's. With size (2, 4) and scale 1, a standing quad reaches from its position to 4 units
    // along the camera's up, a centred one 2 units each way.
    if (billboard) {
        const glm::vec3 c = transform().position();
        const glm::vec3 scale = transform().lossyScale();
        const glm::vec3 r = view.Right() * hx * scale.x, u = view.Up() * hz * scale.z;
        if (standing) return {c - r, c + r, c + r + 2.0f * u, c - r + 2.0f * u};
        return {c - r - u, c + r - u, c + r + u, c - r + u};
    }
    const glm::mat4 m = transform().WorldMatrix();
    auto at = [&](float x, float z) { return glm::vec3(m * glm::vec4(x, 0.0f, z, 1.0f)); };
    return {at(-hx, -hz), at(hx, -hz), at(hx, hz), at(-hx, hz)};
}

float QuadRenderer::DepthIn(const CameraView& view) const {
    return glm::dot(transform().position() - view.position, view.Forward());
}

void QuadRenderer::Draw(Renderer& renderer, const CameraView& view) const {
    const auto corners = WorldCorners(view);
    // The quality caps the cells per side; the inner max keeps the clamp's bounds in order, and a
    // count of zero or less becomes one cell.
    const int n = std::clamp(subdivisions, 1, std::max(1, renderer.Quality().maxQuadSubdivisions));
    std::vector<Vertex> verts;
    verts.reserve(static_cast<std::size_t>((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j) {
        const float t = static_cast<float>(j) / n; // 0 at the -z edge
        const glm::vec3 left = glm::mix(corners[0], corners[3], t), right = glm::mix(corners[1], corners[2], t);
        for (int i = 0; i <= n; ++i) {
            const float s = static_cast<float>(i) / n;
            const auto p = view.WorldToScreen(glm::mix(left, right, s));
            // One vertex out of range drops the whole quad, since nothing has been sent to the
            // renderer yet.
            if (!p || p->z < 0.0f || p->z > 1.0f) return; // partly behind the camera or beyond its range: skipped
            // The sprite's top row lies at the quad's +z edge (the far side, seen from above).
            verts.push_back(Vertex{p->x, p->y, color, s, 1.0f - t});
        }
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(n * n * 6));
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            // Vertices are stored row by row, n + 1 in each. With n = 2 there are 9, and the cell
            // at j = 1, i = 0 has a = 3, b = 4, c = 6, d = 7, split along the a-d diagonal.
            const int a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
            for (int k : {a, b, d, a, d, c}) indices.push_back(k);
        }
    renderer.DrawGeometry(sprite.get(), verts, indices);
}

void QuadRenderer::Inspect(nlohmann::json& out) const {
    out["sprite"] = sprite ? sprite->name : std::string();
    out["color"] = color.ToHex();
}

} // namespace engine
