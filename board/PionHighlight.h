#pragma once
// A marker over the active pawn, for a board without the board camera. Shown
// again elsewhere, it first hides and reappears once its hide has played.
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class PionHighlight : public engine::Component {
public:
    bool isShown = false;
    const float hideAnimationLength = 0.5f;
    engine::Ref<engine::Animator> animator;  // bool "Show"

    void Awake() override;
    void Show(const glm::vec3& position);
    void ShowImmidiate(const glm::vec3& position);
    void Reshow(const glm::vec3& position);
    void Hide();

private:
    engine::Task ReshowAsync(glm::vec3 position);
    engine::TaskHandle reshow_;
};
