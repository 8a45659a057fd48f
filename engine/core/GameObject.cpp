/*
 * Builds, moves, looks up and frees nodes of the scene tree. Each node is held by one unique_ptr,
 * either in its parent's child list or among the World's roots, and moving or destroying a node
 * starts by taking that pointer out. The World is told of each change in the tree and passes
 * active state down; this code decides what the new state is. Changes that can show on screen end
 * by asking for a redraw.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // Children first, then components, each freed without further callbacks.
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& ref = *owned;
    if (parent) {
        ref.parent_ = parent;
        // The new object's own flag is on, so its derived flag is simply the parent's.
        ref.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        World::Get().NotifyChildrenChanged(parent);
    } else {
        World::Get().AddRoot(std::move(owned));
    }
    Engine::RequestRedraw();
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    // A component added to an object already due for destruction takes over the mark, so that type
    // searches skip it too.
    c.destroyRequested_ = destroyRequested_;
    components_.push_back(std::move(component));
    World::Get().OnAttached(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    // Under an inactive parent, SetActive(true) changes only the object's own flag: the derived
    // value stays false until the parent becomes active.
    World::Get().PropagateActive(*this, parentActive && active);
    Engine::RequestRedraw();
}

bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    // A cycle would cut the subtree off from the root and leave its nodes owning one another.
    if (parent == this || (parent && parent->IsChildOf(*this))) {
        Log::Error("GameObject::SetParent: '" + name_ + "' cannot become a child of itself or its descendant");
        return;
    }
    std::unique_ptr<GameObject> owned;
    GameObject* oldParent = parent_;
    if (oldParent) {
        auto& siblings = oldParent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        // Moved out before the erase; erasing the slot while it still held the pointer would free
        // this object in the middle of its own method.
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = World::Get().TakeRoot(*this);
    }
    parent_ = parent;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        World::Get().AddRoot(std::move(owned));
    World::Get().NotifyChildrenChanged(oldParent);
    World::Get().NotifyChildrenChanged(parent);
    World::Get().NotifyParentChanged(*this);
    const bool parentActive = parent ? parent->activeInHierarchy_ : true;
    // Done after the callbacks about the move, from the object's own flag and the new parent's
    // state, so moving under an inactive parent switches the subtree off.
    World::Get().PropagateActive(*this, parentActive && activeSelf_);
    Engine::RequestRedraw();
}

namespace {
template <class List>
std::size_t IndexIn(const List& list, const GameObject* g) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == g) return i;
    // Also the answer for an object that is not in the list, so 0 alone does not prove it is the
    // first.
    return 0;
}
} // namespace

std::size_t GameObject::GetSiblingIndex() const {
    return parent_ ? IndexIn(parent_->children_, this) : IndexIn(World::Get().roots(), this);
}

void GameObject::SetSiblingIndex(std::size_t index) {
    if (!parent_) return;  // root order is creation order
    auto& siblings = parent_->children_;
    const std::size_t from = IndexIn(siblings, this);
    // The list holds at least this object, so the subtraction cannot wrap; too large an index
    // means the last place.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is the place after removal: in A B C D, moving A to 2 first leaves B C D and then
    // gives B C A D.
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
    World::Get().NotifyChildrenChanged(parent_);
    Engine::RequestRedraw();
}

void GameObject::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->children_.size() - 1);
}

// Inactive objects are found too, and an empty path gives this object. At each level the first
// child with the name is taken without going back: of two children called Panel, only the first is
// searched for Ok.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips doubled, leading and trailing slashes, so "Panel//Ok/" means "Panel/Ok".
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<GameObject*>(node);
}

GameObject* GameObject::FindByPath(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (const auto& root : World::Get().roots()) {
        if (root->name_ != rootName) continue;
        // Unlike Find among children, a root that lacks the rest of the path does not end the
        // search; the next root of the same name is tried.
        if (GameObject* found = root->Find(rest)) return found;
    }
    return nullptr;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

std::vector<GameObject*> GameObject::Roots() {
    std::vector<GameObject*> out;
    for (const auto& r : World::Get().roots()) out.push_back(r.get());
    return out;
}

void GameObject::DestroyNow() {
    World& world = World::Get();
    // The order matters: the mark comes first so that searches made from callbacks skip the
    // subtree, then deactivation, then the destroy callbacks, all while the objects are still in
    // the tree.
    world.MarkDestroyRequested(*this);
    world.PropagateActive(*this, false);
    world.CallDestroyed(*this);
    // Read after the callbacks, which may have moved the object to another parent.
    GameObject* oldParent = parent_;
    std::unique_ptr<GameObject> owned;
    if (oldParent) {
        auto& siblings = oldParent->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        if (it != siblings.end()) {
            owned = std::move(*it);
            siblings.erase(it);
        }
    } else {
        owned = world.TakeRoot(*this);
    }
    world.NotifyChildrenChanged(oldParent);
    Engine::RequestRedraw();
    // `owned` frees this object (and its subtree) here.
}

} // namespace engine
