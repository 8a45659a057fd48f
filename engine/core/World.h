#pragma once
// The engine's object store and life-cycle driver (engine internal): root
// objects, the component registry, the Start queue, template batches and the
// deferred destroy queue.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;
class GameObject;
class Component;

class World {
public:
    static World& Get();

    // Runs `build` as one batch: Awake/OnEnable of the components added in it
    // run after it returns (nested batches flush with the outermost).
    void RunBatch(const std::function<void()>& build);

    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> TakeRoot(GameObject& object);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    void OnAttached(Component& component);
    void OnFreed(Component& component);
    const std::vector<Component*>& components() const { return components_; }

    // Active flag of a subtree changed from the parent's side.
    void PropagateActive(GameObject& object, bool active);
    void NotifyParentChanged(GameObject& object);
    // OnDestroy of every awoken component on and below the object.
    void CallDestroyed(GameObject& object);
    void CallDestroyed(Component& component);
    void SetEnabled(Component& component, bool enabled);
    void NotifyChildrenChanged(GameObject* parent);

    void QueueDestroy(Object& object);
    // A doomed object and everything on and below it reads as destroy-requested.
    void MarkDestroyRequested(Object& object);
    void MarkSurvivor(GameObject& root);
    void RunStarts();
    // Components made since the last start phase wait for their Start.
    bool HasPendingStarts() const { return !pendingStart_.empty(); }
    void RunUpdates();
    void RunLateUpdates();
    void RunDestroys();
    void CallPause(bool paused);

    // Frees every root not marked to survive (all of them when `everything`).
    void DestroyScene(bool everything);
    void Clear();

    // A life-cycle call of a component, guarded so that one failing component
    // does not stop the frame.
    static void Call(Component& component, const char* what, const std::function<void()>& fn);

private:
    void Activate(Component& c);
    void Deactivate(Component& c);
    void Flush();

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> components_;
    bool registryHasHoles_ = false;
    std::vector<Component*> pendingStart_;
    int batchDepth_ = 0;
    std::vector<Component*> batch_;
    struct Doomed {
        Object* object;
        std::weak_ptr<void> life;
    };
    std::vector<Doomed> destroyQueue_;
};

} // namespace engine
