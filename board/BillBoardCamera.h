#pragma once
// Turns an object so that it faces the same way as the main camera (labels
// standing in the board's world).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class BillBoardCamera : public engine::Component {
public:
    engine::Ref<engine::Camera> mainCamera;

    void Awake() override;
    void LateUpdate() override;
};
