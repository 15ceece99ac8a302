/*
 * The collider pointers are not owned, so a collider has to be removed before it is destroyed. Of
 * the contact lists, only contacts carries meaning from one step to the next; the other two and
 * shapes are refilled by Step and kept as members to reuse their memory.
 */
#pragma once
// Finds trigger contacts once per physics step and sends enter events to both sides.
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"

namespace engine {

class Collider;
class GameObject;

class PhysicsWorld {
public:
    static constexpr int kLayerCount = 32;

    PhysicsWorld();
    void Add(Collider* collider);
    void Remove(Collider* collider);
    void Forget(GameObject* object);
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    void Step();
    int ColliderCount() const { return static_cast<int>(colliders.size()); }
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    // Overlap test of two colliders as they stand now.
    static bool Overlaps(const Collider& a, const Collider& b);

private:
    struct Shape {
        Vector3 center;
        Vector3 axes[3];
        Vector3 halfExtents;
        Vector3 aabbMin, aabbMax;
        // Set for spheres only; axes and halfExtents are filled for boxes only.
        float radius;
        bool sphere;
    };
    struct Contact {
        Collider* a;
        Collider* b;
        bool operator==(const Contact&) const = default;
    };
    static Shape MakeShape(const Collider& c);
    static bool Test(const Shape& a, const Shape& b);
    static void Notify(Collider* self, Collider* other);
    bool Touching(Collider* a, Collider* b) const;

    std::vector<Collider*> colliders;
    // Runs parallel to colliders during the sweep: shapes[i] belongs to colliders[i].
    std::vector<Shape> shapes;
    std::vector<Contact> contacts;
    std::vector<Contact> nextContacts;
    std::vector<Contact> entered;
    // Bit b of entry a is set when layers a and b ignore each other.
    uint32_t ignoreMask[kLayerCount];
};

} // namespace engine
