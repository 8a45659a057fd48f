/*
 * Declares the scene node that owns its children and components, along with the typed searches
 * over them. A component enters through AddComponent, which builds it, hands it to Attach and
 * returns a reference while the object keeps ownership. The searches walk those owned lists with
 * dynamic_cast, so a base class or interface finds its implementers as well. The searches over all
 * components go through the creation-order list instead of the tree. Component's and Object's
 * templates are defined here because they need the full GameObject type.
 */
#pragma once
// A node of the scene: name, own active flag and the one derived from its
// parents, children (owned), a Transform and components (owned).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class GameObject final : public Object {
public:
    // Makes an empty object under a parent (null: at the scene root), active.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Null for a root object.
    GameObject* parent() const { return parent_; }
    // Moves the object under a new parent (null: to the root), as its last child.
    void SetParent(GameObject* parent);
    std::size_t childCount() const { return children_.size(); }
    // An index past the end throws std::out_of_range.
    GameObject& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const GameObject& ancestor) const;

    // Descendant by a relative path of names, "Panel/Buttons/Ok"; null when absent.
    GameObject* Find(std::string_view path) const;
    // Object by an absolute path from the scene root, "Canvas/Panel/Ok".
    static GameObject* FindByPath(std::string_view path);
    // Absolute path of names from the root.
    std::string Path() const;
    // Root objects in creation order.
    static std::vector<GameObject*> Roots();

    bool survivesSceneLoad() const { return dontDestroyOnLoad_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        // The constructor runs before Attach sets the component's object, so it must not call
        // gameObject(), transform() or GetComponent; such work belongs in Awake or later.
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        // The first match in the order of adding wins. A component counts until its OnDestroy has
        // run, even if its destruction has been requested; the enabled flag plays no part.
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        return out;
    }
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object makes its whole subtree inactive, so the search can stop here without
        // looking at the children.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        // A match on this object wins over those below it, and a child's whole branch is searched
        // before its next sibling.
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        // Active state is not looked at, so components on inactive ancestors are found as well.
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

protected:
    void DestroyNow() override;

private:
    friend class World;
    friend class Object;
    friend class Component;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // The same cut as in GetComponentInChildren, applied at each level: an inactive child
        // drops out with its branch while its siblings are still visited.
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
        for (const auto& child : children_) child->template CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    // The object's own wish, kept while a parent is inactive, so that the object returns to it
    // when the parent comes back.
    bool activeSelf_ = true;
    // Stored rather than worked out on each query: true when this object and all its ancestors
    // have their own flag on. It has to be refreshed after a change of flag or parent, which
    // SetActive and SetParent do through the World.
    bool activeInHierarchy_ = true;
    bool dontDestroyOnLoad_ = false;
    // Does not own; the parent owns this object through its children_, and a pointer back that
    // owned would form a cycle.
    GameObject* parent_ = nullptr;
    Transform transform_;
    // The order is the sibling order: SetParent appends at the end and SetSiblingIndex rearranges.
    // Pointers to children stay valid when the vector grows, since only the unique_ptrs move.
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    // Valid only once the component is attached, because gameObject_ is null before that.
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

namespace detail {
// Live components in creation order (freed ones are skipped).
const std::vector<Component*>& AllComponents();
} // namespace detail

// Gives the earliest created match, whatever its place in the tree.
template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (Component* c : detail::AllComponents()) {
        // Freed components leave null slots in the list.
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            // Stricter than GameObject::GetComponent: a component drops out as soon as its
            // destruction is requested, not only after OnDestroy.
            if (c->IsDestroyRequested()) continue;
            if (includeInactive || c->gameObject().activeInHierarchy()) return t;
        }
    }
    return nullptr;
}
// Applies the same filters as FindObjectOfType and returns the matches in creation order; the
// pointers do not own and hold only until the objects are freed.
template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (Component* c : detail::AllComponents()) {
        if (!c) continue;
        if (auto* t = dynamic_cast<T*>(c)) {
            if (c->IsDestroyRequested()) continue;
            if (includeInactive || c->gameObject().activeInHierarchy()) out.push_back(t);
        }
    }
    return out;
}

} // namespace engine
