#pragma once
// Stands in a board scene whose board could not be built: once the scene has
// started it says why in one log line and goes back to the menu.
#include <string>

#include "engine/core/Component.h"

class BoardLoadFailure : public engine::Component {
public:
    std::string reason;

    void Start() override;
};
