/*
 * Stores a local position, rotation and scale, and derives world values by walking up the owner's
 * parents on every call. Nothing is cached, so a moved or reparented ancestor shows at once, at a
 * cost that grows with depth. World setters convert into the parent's space and go through the
 * local setters, which request the redraw.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Engine::RequestRedraw();
}
void Transform::SetLocalRotation(const glm::quat& q) {
    // Normalized so that repeated products, as in Rotate, do not drift away from unit length.
    localRotation_ = glm::normalize(q);
    Engine::RequestRedraw();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Engine::RequestRedraw();
}

glm::vec3 Transform::localEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation_)); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(glm::quat(glm::radians(degrees))); }

// Points are scaled first, then rotated, then moved: with scale 2, 90 degrees about y and position
// (0, 0, 5), the point (1, 0, 0) becomes (2, 0, 0), (0, 0, -2) and finally (0, 0, 3).
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::WorldMatrix() const {
    const Transform* p = parent();
    return p ? p->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? glm::vec3(p->WorldMatrix() * glm::vec4(localPosition_, 1.0f)) : localPosition_;
}

// Needs an invertible parent matrix; a zero scale on an ancestor leaves no local position to solve
// for.
void Transform::SetPosition(const glm::vec3& world) {
    const Transform* p = parent();
    SetLocalPosition(p ? glm::vec3(glm::inverse(p->WorldMatrix()) * glm::vec4(world, 1.0f)) : world);
}

glm::quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const glm::quat& world) {
    const Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

// Multiplies per axis and ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
// degrees about y still reports (2, 1, 1), though the stretch lies along its own z.
glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}
// Uses the rotation alone, so the length is kept whatever the scale.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

void Transform::Rotate(const glm::vec3& localAxis, float degrees) {
    // Multiplying on the right turns about the object's own axis. The axis may have any length
    // except zero.
    SetLocalRotation(localRotation_ * glm::angleAxis(glm::radians(degrees), glm::normalize(localAxis)));
}

} // namespace engine
