/*
 * Connects a component to the world, the task scheduler and its game object. Enabling and tasks
 * are passed on to World and TaskScheduler, while DestroyNow runs the closing callbacks and then
 * removes the component from its owner's list, which frees it.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/World.h"

namespace engine {

Component::~Component() { World::Get().OnFreed(*this); }

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? demangled.get() : mangled;
    // Without namespaces: "engine::Button" reads as "Button".
    const auto templ = full.find('<');
    // Searching back from the first '<' skips any "::" inside template arguments:
    // "engine::Pool<engine::Item>" becomes "Pool<engine::Item>". Without a '<' the whole name is
    // searched.
    const auto colon = full.rfind("::", templ);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void Component::SetEnabled(bool enabled) {
    World::Get().SetEnabled(*this, enabled);
    Engine::RequestRedraw();
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

TaskHandle Component::StartTask(Task task) {
    // An invalid task gives an empty handle silently; an inactive or destroyed owner is logged as
    // well.
    if (!task.Valid()) return {};
    if (destroyed_ || !gameObject_->activeInHierarchy()) {
        Log::Error("Task couldn't be started because the game object '" + gameObject_->name() + "' is inactive");
        return {};
    }
    return TaskScheduler::Get().Start(std::move(task), this);
}

void Component::StopTask(const TaskHandle& handle) {
    if (auto state = handle.state()) TaskScheduler::Get().Stop(*state);
}

void Component::StopAllTasks() { TaskScheduler::Get().StopOwnedBy(this); }

void Component::DestroyNow() {
    World& world = World::Get();
    if (enableCalled_) {
        // Cleared before the callback, so a nested DestroyNow from OnDisable would not call
        // OnDisable again.
        enableCalled_ = false;
        World::Call(*this, "OnDisable", [this] { OnDisable(); });
    }
    world.CallDestroyed(*this);
    auto& list = gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    Engine::RequestRedraw();
    // Must stay the last statement, since no member may be touched once the list has let go of the
    // component.
    if (it != list.end()) list.erase(it);  // frees this
}

} // namespace engine
