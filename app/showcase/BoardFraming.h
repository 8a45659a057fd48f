#pragma once
// Places the world camera so that the board fills a part of the screen that
// the interface leaves free, whatever the window's shape: the camera keeps its
// angle and backs off along the ray through the middle of that part until the
// whole board fits in it.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/RectF.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

class BoardFraming : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RectTransform> area;
    glm::vec3 centre{0, 0, 0};
    glm::vec3 halfExtent{4.8f, 0, 3.6f}; // the board's half size along world x and z
    float fill = 0.96f;                   // share of the area the board may take

    void LateUpdate() override;
    // Frames the board now.
    void Fit();

private:
    engine::RectF lastArea_{};
    int lastW_ = 0, lastH_ = 0;
};
