#pragma once
// Trigger volumes. Contacts are reported when a collider of a moving body (an object or parent
// with a Rigidbody) starts to overlap another collider whose layer it may touch.
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
public:
    Vector3 center{0, 0, 0};
    bool isTrigger = true;

    void OnEnable() override;
    void OnDisable() override;
    Rigidbody* attachedRigidbody() const { return body; }

private:
    friend class PhysicsWorld;
    Rigidbody* body = nullptr;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1, 1, 1};
};

// Marks an object whose colliders, its own and its children's, move and report contacts.
class Rigidbody : public Component {
public:
    bool isKinematic = true;
};

} // namespace engine
