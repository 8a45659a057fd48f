/*
 * Keeps one process-wide component whose frame update drives the dispatcher it holds. A static
 * pointer marks the live component and is cleared when that one is disabled or destroyed, after
 * which initDispatcher can create another.
 */
#include "core/MainThreadExecuter.h"

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"

MainThreadExecuter* MainThreadExecuter::instance_ = nullptr;

MainThreadExecuter* MainThreadExecuter::instance() { return instance_; }

void MainThreadExecuter::initDispatcher(bool /*visible*/) {
    // The engine lists every object; there is no hidden flag to honour.
    if (instance_ || !engine::Application::IsPlaying()) return;
    auto& object = engine::GameObject::Create("MainThreadExecuter");
    engine::Object::DontDestroyOnLoad(object);
    instance_ = &object.AddComponent<MainThreadExecuter>();
}

MainThreadExecuter::~MainThreadExecuter() {
    // The comparison keeps another instance's end from clearing the pointer to the live one.
    if (instance_ == this) instance_ = nullptr;
}

void MainThreadExecuter::Awake() { engine::Object::DontDestroyOnLoad(gameObject()); }

void MainThreadExecuter::Update() { dispatcher.Update(); }

void MainThreadExecuter::OnDisable() {
    if (instance_ == this) instance_ = nullptr;
}
