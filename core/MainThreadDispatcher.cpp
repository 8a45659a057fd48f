#include "core/MainThreadDispatcher.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Application.h"

namespace {
// Main thread only, like every engine object.
MainThreadDispatcher* g_instance = nullptr;
} // namespace

MainThreadQueue& MainThreadDispatcher::Pending() {
    static MainThreadQueue queue;
    return queue;
}

MainThreadDispatcher* MainThreadDispatcher::instance() { return g_instance; }

void MainThreadDispatcher::initDispatcher(bool /*visible*/) {
    if (g_instance || !engine::Application::IsPlaying()) return;
    auto& object = engine::GameObject::Create("MainThreadExecuter");
    engine::Object::DontDestroyOnLoad(object);
    g_instance = &object.AddComponent<MainThreadDispatcher>();
    // A loop that wakes for a post runs it at once instead of at the next frame's update.
    engine::Engine::SetPostedWorkRunner([] {
        if (g_instance) g_instance->Update();
    });
}

void MainThreadDispatcher::executeInUpdate(std::function<void()> action) { Pending().Post(std::move(action)); }

MainThreadDispatcher::~MainThreadDispatcher() {
    if (g_instance == this) g_instance = nullptr;
}

void MainThreadDispatcher::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
    actionCopiedQueueUpdateFunc.clear();
}

void MainThreadDispatcher::Update() { Pending().RunBatch(actionCopiedQueueUpdateFunc); }

void MainThreadDispatcher::OnDisable() {
    if (g_instance == this) g_instance = nullptr;
}
