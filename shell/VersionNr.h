#pragma once
// Shows the application's version in the text label on its own object.
#include "engine/core/Component.h"

class VersionNr : public engine::Component {
public:
    void Start() override;
};
