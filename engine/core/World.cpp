/*
 * Keeps a registry of raw component pointers and takes the components through their life cycle. An
 * attached component waits in the open batch or goes straight to Activate, which sends Awake and
 * OnEnable and queues it for RunStarts; the update passes skip it until its Start has been sent.
 * Destruction is deferred: QueueDestroy records the object, RunDestroys destroys it and then
 * closes the gaps that OnFreed left in the registry. Flags on the component decide which callback
 * is still due, and the callbacks go through Call.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TaskScheduler.h"

namespace engine {

World& World::Get() {
    // Never destroyed: a program that ends through exit() with objects alive (the display
    // server went away, a library gave up) must not tear them down against a registry
    // that static destruction already freed. Engine::Reset empties it on a normal end.
    static World* world = new World;
    return *world;
}

namespace detail {
// Entries can be null between a component's release and the next compaction, so callers must test
// them.
const std::vector<Component*>& AllComponents() { return World::Get().components(); }
} // namespace detail

// An exception ends here while the flags set before the call stay set, so an Awake that failed is
// not tried again.
void World::Call(Component& component, const char* what, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + component.TypeName() + "." + what + " on '" +
                   component.gameObject().Path() + "': " + e.what());
    } catch (...) {
        Log::Error(std::string("Exception in ") + component.TypeName() + "." + what);
    }
}

void World::RunBatch(const std::function<void()>& build) {
    ++batchDepth_;
    try {
        build();
    } catch (...) {
        // Flushes on the throwing path too, or components attached before the throw would stay
        // marked inBatch_ and Activate would keep ignoring them.
        if (--batchDepth_ == 0) Flush();
        throw;
    }
    if (--batchDepth_ == 0) Flush();
}

void World::Flush() {
    // Awake/OnEnable may build more templates; those flush on their own.
    std::vector<Component*> batch;
    batch.swap(batch_);
    // Cleared for the whole batch before the first callback, so that an Awake can activate a
    // component later in the list.
    for (Component* c : batch) c->inBatch_ = false;
    for (Component* c : batch) {
        if (c->destroyed_) continue;
        Activate(*c);
    }
}

void World::AddRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> World::TakeRoot(GameObject& object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == &object) {
            auto owned = std::move(*it);
            roots_.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void World::OnAttached(Component& c) {
    c.registryIndex_ = components_.size();
    components_.push_back(&c);
    if (batchDepth_ > 0) {
        c.inBatch_ = true;
        batch_.push_back(&c);
        return;
    }
    Activate(c);
}

// The slot is nulled, not erased: RunUpdates and its like walk the registry by index while
// callbacks run, and a shift would make them skip a component.
void World::OnFreed(Component& c) {
    if (c.registryIndex_ < components_.size() && components_[c.registryIndex_] == &c) {
        components_[c.registryIndex_] = nullptr;
        registryHasHoles_ = true;
    }
    if (c.startQueued_) std::erase(pendingStart_, &c);
    if (c.inBatch_) std::erase(batch_, &c);
    TaskScheduler::Get().StopOwnedBy(&c);
}

// May be called repeatedly: the flags are set before their callbacks, so a callback that leads
// back here does not cause a second call. Awake needs just an active object; OnEnable also needs
// enabled_.
void World::Activate(Component& c) {
    if (c.inBatch_ || c.destroyed_ || !c.gameObject_->activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Call(c, "Awake", [&] { c.Awake(); });
    }
    // Tested again because Awake may have disabled the component, deactivated its object or
    // destroyed it.
    if (c.enabled_ && !c.enableCalled_ && c.gameObject_->activeInHierarchy_ && !c.destroyed_) {
        c.enableCalled_ = true;
        Call(c, "OnEnable", [&] { c.OnEnable(); });
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            pendingStart_.push_back(&c);
        }
    }
}

void World::Deactivate(Component& c) {
    if (c.inBatch_) return;
    TaskScheduler::Get().StopOwnedBy(&c);
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        Call(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::PropagateActive(GameObject& o, bool active) {
    if (o.activeInHierarchy_ == active) return;
    o.activeInHierarchy_ = active;
    // Indexes, not iterators: callbacks may add components or children.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        if (o.activeInHierarchy_ != active) return;  // a callback flipped it back
        Component& c = *o.components_[i];
        if (active)
            Activate(c);
        else
            Deactivate(c);
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        if (o.activeInHierarchy_ != active) return;
        GameObject& child = *o.children_[i];
        // A child turned off by itself stays off: with activeSelf_ false it receives false, which
        // it already has, and the recursion ends there.
        PropagateActive(child, active && child.activeSelf_);
    }
}

void World::CallDestroyed(Component& c) {
    if (c.destroyed_) return;
    // Set before OnDestroy so that a nested destroy of the same component returns at once. A
    // component that never woke gets no OnDestroy.
    c.destroyed_ = true;
    c.destroyRequested_ = true;
    TaskScheduler::Get().StopOwnedBy(&c);
    if (c.awoken_) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
}

void World::CallDestroyed(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) CallDestroyed(*o.components_[i]);
    for (std::size_t i = 0; i < o.children_.size(); ++i) CallDestroyed(*o.children_[i]);
}

void World::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (enabled) {
        Activate(c);
    } else if (c.enableCalled_ && !c.inBatch_) {
        // Disabling a component alone keeps its tasks running.
        c.enableCalled_ = false;
        Call(c, "OnDisable", [&] { c.OnDisable(); });
    }
}

void World::NotifyParentChanged(GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        Call(c, "OnTransformParentChanged", [&] { c.OnTransformParentChanged(); });
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) NotifyParentChanged(*o.children_[i]);
}

void World::NotifyChildrenChanged(GameObject* parent) {
    if (!parent) return;
    for (std::size_t i = 0; i < parent->components_.size(); ++i) {
        Component& c = *parent->components_[i];
        Call(c, "OnTransformChildrenChanged", [&] { c.OnTransformChildrenChanged(); });
    }
}

// The token tells RunDestroys whether the object is still alive when its turn comes, for instance
// when it was queued twice.
void World::QueueDestroy(Object& object) { destroyQueue_.push_back({&object, object.LifeToken()}); }

void World::MarkDestroyRequested(Object& object) {
    object.destroyRequested_ = true;
    auto* g = dynamic_cast<GameObject*>(&object);
    if (!g) return;
    for (const auto& c : g->components_) c->destroyRequested_ = true;
    for (const auto& child : g->children_) MarkDestroyRequested(*child);
}

void World::MarkSurvivor(GameObject& root) { root.dontDestroyOnLoad_ = true; }

void World::RunStarts() {
    // Components made in Start start in this frame too.
    while (!pendingStart_.empty()) {
        std::vector<Component*> queue;
        queue.swap(pendingStart_);
        // Cleared before any Start runs: a component found disabled below is dropped, and enabling
        // it later must be able to queue it again.
        for (Component* c : queue) c->startQueued_ = false;
        for (std::size_t i = 0; i < queue.size(); ++i) {
            Component* c = queue[i];
            if (!c || c->started_ || c->destroyed_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            Call(*c, "Start", [&] { c->Start(); });
        }
    }
}

void World::RunUpdates() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        // A component added during this pass lands at the end and is reached, but its started_ is
        // still false and it waits for RunStarts.
        if (c && c->started_ && c->isActiveAndEnabled()) Call(*c, "Update", [c] { c->Update(); });
    }
}

void World::RunLateUpdates() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->isActiveAndEnabled()) Call(*c, "LateUpdate", [c] { c->LateUpdate(); });
    }
}

void World::RunDestroys() {
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // Copied because DestroyNow may queue more objects and move the vector's storage; those
        // are handled in this same loop.
        Doomed d = destroyQueue_[i];
        if (!d.life.expired()) d.object->DestroyNow();
    }
    destroyQueue_.clear();
    if (registryHasHoles_) {
        std::erase(components_, nullptr);
        // Indexes must follow the compaction: from [A, null, C] to [A, C], C moves from 2 to 1.
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
        registryHasHoles_ = false;
    }
}

void World::CallPause(bool paused) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->isActiveAndEnabled())
            Call(*c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
}

void World::DestroyScene(bool everything) {
    // Chosen before anything is destroyed, as callbacks may change roots_; roots added meanwhile
    // are left for another call.
    std::vector<GameObject*> doomed;
    for (auto& r : roots_)
        if (everything || !r->dontDestroyOnLoad_) doomed.push_back(r.get());
    std::vector<std::weak_ptr<void>> lives;
    for (GameObject* g : doomed) lives.push_back(g->LifeToken());
    for (std::size_t i = 0; i < doomed.size(); ++i)
        if (!lives[i].expired()) doomed[i]->DestroyNow();
    if (registryHasHoles_) {
        std::erase(components_, nullptr);
        for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
        registryHasHoles_ = false;
    }
}

// At most nine passes in total, so an OnDestroy that builds a new root every time cannot keep this
// running forever.
void World::Clear() {
    DestroyScene(true);
    // What OnDestroy built while everything was torn down goes as well.
    for (int round = 0; round < 8 && !roots_.empty(); ++round) DestroyScene(true);
    destroyQueue_.clear();
    pendingStart_.clear();
    batch_.clear();
    batchDepth_ = 0;
}

} // namespace engine
