/*
 * Keeps the local values and the tree links, and derives world values from them on demand. Local
 * setters write a single field, while world setters go through the whole parent chain and cost
 * more the deeper the object sits. The links to owner, parent and children do not own what they
 * point to, and SetParent changes both ends of a parent link together.
 */
#pragma once
// Position, rotation and scale of a scene object, local to its parent, with world-space accessors.
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

class Transform {
public:
    explicit Transform(GameObject* owner) : owner(owner) {}

    GameObject* gameObject() const { return owner; }
    Transform* parent() const { return parentTransform; }
    // With worldPositionStays the local values are recomputed to hold the object's place in the
    // world; without it they are kept, and the object moves into the new parent's space. A null
    // parent makes it a root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform* GetChild(int index) const;
    // Direct or nested child by name; "a/b" walks a path.
    Transform* Find(const char* name) const;
    Transform* root();

    const Vector3& localPosition() const { return localPos; }
    void SetLocalPosition(const Vector3& p) { localPos = p; }
    const Quaternion& localRotation() const { return localRot; }
    void SetLocalRotation(const Quaternion& q) { localRot = q; }
    const Vector3& localScale() const { return localScl; }
    void SetLocalScale(const Vector3& s) { localScl = s; }
    Vector3 localEulerAngles() const { return Quat::EulerAngles(localRot); }
    void SetLocalEulerAngles(const Vector3& e) { localRot = Quat::Euler(e); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
    // The product of the scales up the chain, axis by axis; rotations between the levels are not
    // taken into account.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vec::Forward; }
    Vector3 right() const { return rotation() * Vec::Right; }
    Vector3 up() const { return rotation() * Vec::Up; }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& up = Vec::Up);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const;
    Matrix4 localToWorldMatrix() const;

    const std::vector<Transform*>& Children() const { return children; }

private:
    friend class GameObject;
    friend class World;
    // Edits the child list only; the caller must also reset the child's parent pointer.
    void DetachChild(Transform* child);

    GameObject* owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    Vector3 localPos{0, 0, 0};
    // The identity rotation, as w comes first.
    Quaternion localRot{1, 0, 0, 0};
    Vector3 localScl{1, 1, 1};
};

} // namespace engine
