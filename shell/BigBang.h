#pragma once
// The first scene's controller: once the persistent object exists it loads
// the configured next scene.
#include <string>

#include "engine/core/Component.h"

class BigBang : public engine::Component {
public:
    std::string sceneToLoad;

    void Start() override;
};
