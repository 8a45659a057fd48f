#pragma once
// Behaviour attached to a game object. Life cycle, in order:
//   Awake      once, when the object is first active (after its template was built)
//   OnEnable   each time the component becomes active and enabled
//   Start      once, before its first Update
//   Update / LateUpdate   every frame while active and enabled
//   OnDisable  when deactivated, disabled or before destruction
//   OnDestroy  once, when freed (end of the frame of Destroy, or scene load)
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"

namespace engine {

class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The object's parent or the order of its children changed.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    // The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Exposes state to the automation driver: "text", "interactable", "value",
    // "sprite", "color", "parameters", ...
    virtual void Inspect(nlohmann::json& /*out*/) const {}
    // Type name shown by the automation driver (demangled class name by default).
    virtual std::string TypeName() const;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the task at once up to its first wait. Tasks stop when the object is
    // deactivated or destroyed (not when only the component is disabled).
    // On an inactive object nothing starts and an empty handle comes back.
    TaskHandle StartTask(Task task);
    void StopTask(const TaskHandle& handle);
    void StopAllTasks();

protected:
    void DestroyNow() override;

private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;     // OnDestroy ran
    bool inBatch_ = false;       // made by a template that is still being built
    std::size_t registryIndex_ = 0;
};

} // namespace engine

#include "engine/core/GameObject.h"
