/*
 * Works out world-space values by walking up the parent chain on each call; nothing is cached, so
 * a moved parent shows in its children at the next read. Only local values are stored, and the
 * world setters first convert their argument into the parent's space. A change of parent is passed
 * on to the owner, because it can change the active state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/GameObject.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children[static_cast<size_t>(index)];
}

// A plain name is compared with direct children only. A path is split at its first slash and
// resolved level by level, following the first child that matches, without going back to try a
// namesake.
Transform* Transform::Find(const char* name) const {
    const char* slash = std::strchr(name, '/');
    if (slash) {
        std::string head(name, slash);
        Transform* first = Find(head.c_str());
        return first ? first->Find(slash + 1) : nullptr;
    }
    for (Transform* child : children)
        if (child->owner->name == name) return child;
    return nullptr;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

void Transform::DetachChild(Transform* child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) children.erase(it);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this) return;
    // The world values are read while the old parent is still linked; after the switch they would
    // come out relative to the new one.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    if (parentTransform) parentTransform->DetachChild(this);
    parentTransform = newParent;
    if (newParent) newParent->children.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3(1);
        // A world scale of 2 under a parent scaled by 4 gives a local scale of 0.5.
        localScl = worldScale / glm::max(ps, Vector3(1e-6f));
    }
    owner->OnParentChanged();
}

Vector3 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(const Vector3& p) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
}

Quaternion Transform::rotation() const {
    return parentTransform ? parentTransform->rotation() * localRot : localRot;
}

void Transform::SetRotation(const Quaternion& q) {
    localRot = parentTransform ? glm::normalize(glm::inverse(parentTransform->rotation()) * q) : q;
}

Vector3 Transform::lossyScale() const {
    return parentTransform ? parentTransform->lossyScale() * localScl : localScl;
}

void Transform::Translate(const Vector3& delta, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

// Multiplying on the right turns the object about its own axes; multiplying the world rotation on
// the left turns it about the world's.
void Transform::Rotate(const Vector3& e, Space space) {
    Quaternion q = Quat::Euler(e);
    if (space == Space::Self)
        localRot = glm::normalize(localRot * q);
    else
        SetRotation(glm::normalize(q * rotation()));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    Vector3 dir = worldPoint - position();
    // A point at the object's own position gives no direction, so the rotation is kept.
    if (Vec::SqrMagnitude(dir) > 1e-12f) SetRotation(Quat::LookRotation(dir, up));
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    Vector3 local = localRot * (localScl * p) + localPos;
    return parentTransform ? parentTransform->TransformPoint(local) : local;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    Vector3 inParent = parentTransform ? parentTransform->InverseTransformPoint(p) : p;
    // Undoes TransformPoint in reverse order: offset, rotation, then scale. The size of the scale
    // is floored and its sign put back separately, so a zero scale divides by 1e-6 and a scale of
    // -2 still turns -4 back into 2.
    return (glm::inverse(localRot) * (inParent - localPos)) / glm::max(glm::abs(localScl), Vector3(1e-6f)) *
           glm::sign(localScl + Vector3(1e-12f));
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

Matrix4 Transform::localToWorldMatrix() const {
    Matrix4 local = glm::translate(Matrix4(1), localPos) * glm::mat4_cast(localRot) * glm::scale(Matrix4(1), localScl);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

} // namespace engine
