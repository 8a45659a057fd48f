#pragma once
// A textured quad in the world, lying on its object's local x-z plane (a board
// tile) or billboarded towards the camera (a label). Drawn by the world camera
// through DrawGeometry, far quads first.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/CameraView.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer;

class QuadRenderer : public Component {
public:
    SpritePtr sprite;           // null: a plain coloured quad
    Color color;                // tint
    glm::vec2 size{1.0f, 1.0f}; // world units along local x and local z (height on screen when billboarded)
    bool billboard = false;
    // A billboard whose bottom edge stands on the object's position (trees, pawns) rather than centred on it.
    bool standing = false;
    int sortingOrder = 0;       // drawn over quads of a lower order, whatever their distance
    int subdivisions = 2;       // cells per side; more keeps textures straight under strong perspective

    // Enabled quads on active objects.
    static const std::vector<QuadRenderer*>& All();

    // Distance along the view direction (for sorting).
    float DepthIn(const CameraView& view) const;
    void Draw(Renderer& renderer, const CameraView& view) const;
    // The world corners: (-x,-z), (+x,-z), (+x,+z), (-x,+z) of the local quad.
    std::vector<glm::vec3> WorldCorners(const CameraView& view) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Inspect(nlohmann::json& out) const override;
    ~QuadRenderer() override;

private:
    glm::mat4 lastMatrix_{0.0f};
    Color lastColor_;
    const Sprite* lastSprite_ = nullptr;
};

} // namespace engine
