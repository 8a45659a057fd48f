#pragma once
// The component that runs the main-thread dispatcher once per frame, on an
// object of its own that survives every scene load.
#include "core/MainThreadDispatcher.h"
#include "engine/core/Component.h"

class MainThreadExecuter : public engine::Component {
public:
    // Creates the object "MainThreadExecuter" unless a live one exists, or the
    // program is not running as a game (tools).
    static void initDispatcher(bool visible = false);
    // The live dispatcher component, or null.
    static MainThreadExecuter* instance();

    ~MainThreadExecuter() override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    MainThreadDispatcher dispatcher;

private:
    static MainThreadExecuter* instance_;
};
