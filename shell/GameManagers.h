#pragma once
// The persistent object "GameManagers": game state, store, audio and
// achievements on one object that survives every scene load. Made once, by
// the "BigBang" scene; building it again while one lives returns that one.
#include "engine/core/GameObject.h"

class GameManagers {
public:
    static engine::GameObject& Build(engine::GameObject* parent = nullptr);
    // The live persistent object, or null.
    static engine::GameObject* Find();

    static constexpr const char* kObjectName = "GameManagers";
};
