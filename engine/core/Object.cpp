/*
 * Implements creation, deferred destruction and survival across scene loads for scene objects,
 * leaving the bookkeeping to World.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Refs hold only weak pointers to this token, so they read as empty once the object is freed.
Object::Object() : life_(std::make_shared<char>(0)) {}
Object::~Object() = default;

GameObject& Object::Instantiate(const Template& build, GameObject* parent) {
    GameObject* made = nullptr;
    World::Get().RunBatch([&] { made = &build(parent); });
    Engine::RequestRedraw();
    return *made;
}

void Object::Destroy(Object* object) {
    // A repeated request stops here, so the object is not queued twice.
    if (!object || object->destroyRequested_) return;
    World::Get().MarkDestroyRequested(*object);
    World::Get().QueueDestroy(*object);
}

void Object::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    World::Get().MarkSurvivor(*root);
}

} // namespace engine
