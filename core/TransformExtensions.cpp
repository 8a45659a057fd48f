/*
 * Requests destruction of the direct children; removal is deferred, so the list being walked keeps
 * its entries.
 */
#include "core/TransformExtensions.h"

#include "engine/core/GameObject.h"

void TransformExtensions::ClearChildren(engine::Transform& node) {
    for (const auto& child : node.gameObject().children()) engine::Object::Destroy(child.get());
}
