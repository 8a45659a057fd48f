#pragma once
// The persistent object "GameManagers": game state, store, audio and
// achievements on one object that survives every scene load. Made once, by
// the "BigBang" scene; building it again while one lives returns that one.
#include "engine/core/GameObject.h"

class DBManager;

class GameManagers {
public:
    static engine::GameObject& Build(engine::GameObject* parent = nullptr);
    // Only the object with its store, whose database set-up starts now: what
    // a launch begins before its window opens (the set-up runs on a worker
    // meanwhile). Build completes this object.
    static engine::GameObject& BeginStore();
    // The live persistent object, or null.
    static engine::GameObject* Find();

    static constexpr const char* kObjectName = "GameManagers";

private:
    // Adds the game state, audio and achievements to the object holding the store, and wires them.
    static void Complete(engine::GameObject& object, DBManager& store);
};
