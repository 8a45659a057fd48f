#pragma once
// Keeps an interface element over the screen position of a world object (the
// tile selectors and the tiles' bonus labels follow their tiles this way).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class MatchUIOnWorldTransform : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    int heightOffset = 0;  // pixels added to the screen y (upwards)

    void Start() override;
    void LateUpdate() override;
    // Places the element now.
    void Match();
};
