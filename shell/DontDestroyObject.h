#pragma once
// Keeps its object alive across every later scene load.
#include "engine/core/Component.h"

class DontDestroyObject : public engine::Component {
public:
    void Awake() override;
};
