#pragma once
// Brings work back to the main thread: any thread posts an action, the main
// thread runs the actions once per frame in posting order, and between frames
// when the loop hands posted work over as it wakes (Engine::RunPostedWork).
// One dispatcher object lives for the whole process; the pending queue
// outlives it, so posts made while none exists wait for the next one.
#include <functional>
#include <vector>

#include "core/MainThreadQueue.h"
#include "engine/core/Component.h"

class MainThreadDispatcher : public engine::Component {
public:
    // Creates the dispatcher object "MainThreadExecuter" (surviving scene
    // loads) unless one exists or the application is not running as a game.
    // The engine lists every object, so visible only documents the intent.
    static void initDispatcher(bool visible = false);

    // Post from any thread; runs on the main thread in the next frame update,
    // or before it when the desktop loop wakes for the post.
    // Throws std::invalid_argument naming "action" for an empty action.
    static void executeInUpdate(std::function<void()> action);

    // The process-wide pending queue.
    static MainThreadQueue& Pending();
    // The live dispatcher, or null before the first initDispatcher and after
    // it was disabled.
    static MainThreadDispatcher* instance();

    ~MainThreadDispatcher() override;
    void Awake() override;
    // Runs what was posted so far. An action that throws ends the batch (the
    // rest of it is dropped); the engine logs the error.
    void Update() override;
    void OnDisable() override;

    // The batch of the current frame, kept from frame to frame.
    std::vector<MainThreadQueue::Action> actionCopiedQueueUpdateFunc;
};
