#pragma once
// Base of everything that lives in a scene (game objects and components):
// a life token that Ref<T> watches, deferred destruction, and the static
// helpers game code calls unqualified from its components.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Component;

// A template builds one object (with its children and components) under a
// parent (null: at the scene root) and returns it.
using Template = std::function<GameObject&(GameObject* parent)>;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Builds a template; Awake/OnEnable of everything it made run after it returns,
    // so the template can set the components' configured fields first.
    static GameObject& Instantiate(const Template& build, GameObject* parent = nullptr);
    // Takes effect at the end of the frame; until then the object is still there
    // (and counted among its parent's children). Null is ignored.
    static void Destroy(Object* object);
    static void Destroy(Object& object) { Destroy(&object); }
    // Marks the root of this object to survive scene loads.
    static void DontDestroyOnLoad(GameObject& object);

    // First live component of type T on an active object (creation order).
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    bool IsDestroyRequested() const { return destroyRequested_; }
    // Expires when the object is freed; Ref<T> watches it.
    std::weak_ptr<void> LifeToken() const { return life_; }

protected:
    // Frees the object now (called at the end of the frame or on scene load).
    virtual void DestroyNow() = 0;
    bool destroyRequested_ = false;

private:
    friend class World;
    std::shared_ptr<char> life_;
};

} // namespace engine
