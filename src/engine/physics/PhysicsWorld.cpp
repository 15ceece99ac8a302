/*
 * Step turns the registered colliders into world-space shapes, tests the pairs that include a
 * moving body, and compares the hits with the contacts of the step before. Only pairs that were
 * not touching then reach Notify, which calls OnTriggerEnter on the components of both sides. Add
 * and Remove maintain the collider list between steps. Remove also drops the collider's contacts,
 * so one that is disabled and then enabled inside another collider reports a new enter.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    for (auto& m : ignoreMask) m = 0;
    colliders.reserve(1024);
    shapes.reserve(1024);
    contacts.reserve(256);
    nextContacts.reserve(256);
    entered.reserve(64);
}

void PhysicsWorld::Add(Collider* c) {
    // A second entry for the same collider would put its pairs through the sweep twice and send
    // their enter events twice.
    if (std::find(colliders.begin(), colliders.end(), c) == colliders.end()) colliders.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
    std::erase(colliders, c);
    std::erase_if(contacts, [c](const Contact& k) { return k.a == c || k.b == c; });
}

void PhysicsWorld::Forget(GameObject* object) {
    for (const auto& comp : object->Components())
        if (auto* c = dynamic_cast<Collider*>(comp.get())) Remove(c);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // A layer outside 0 to 31 would index past the mask array and shift a 32-bit value too far.
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    if (ignore) {
        // Both rows are written so that a lookup gives the same answer in either order: ignoring 3
        // and 5 sets bit 5 of row 3 and bit 3 of row 5.
        ignoreMask[a] |= 1u << b;
        ignoreMask[b] |= 1u << a;
    } else {
        ignoreMask[a] &= ~(1u << b);
        ignoreMask[b] &= ~(1u << a);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return false;
    return (ignoreMask[a] >> b) & 1u;
}

PhysicsWorld::Shape PhysicsWorld::MakeShape(const Collider& c) {
    Shape s{};
    const Transform* t = c.gameObject()->transform();
    // A mirrored object has a negative scale; the absolute value keeps radii and half extents
    // positive.
    Vector3 scale = glm::abs(t->lossyScale());
    s.center = t->TransformPoint(c.center);
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&c)) {
        s.sphere = true;
        // A sphere stays a sphere under uneven scale and takes the largest factor: radius 0.5
        // under scale (1, 2, 3) becomes 1.5.
        s.radius = sphere->radius * std::max({scale.x, scale.y, scale.z});
        s.aabbMin = s.center - Vector3(s.radius);
        s.aabbMax = s.center + Vector3(s.radius);
        return s;
    }
    // The cast is unchecked, so whatever is not a SphereCollider must be a BoxCollider; a new
    // shape needs its own branch above.
    const auto& box = static_cast<const BoxCollider&>(c);
    Quaternion q = t->rotation();
    s.axes[0] = q * Vec::Right;
    s.axes[1] = q * Vec::Up;
    s.axes[2] = q * Vec::Forward;
    s.halfExtents = box.size * 0.5f * scale;
    Vector3 extent(0);
    // Each turned axis adds its reach along x, y and z. A box with half extents of 1, yawed 45
    // degrees, reaches 0.707 + 0.707 = 1.414 along x.
    for (int i = 0; i < 3; ++i) extent += glm::abs(s.axes[i]) * s.halfExtents[i];
    s.aabbMin = s.center - extent;
    s.aabbMax = s.center + extent;
    return s;
}

namespace {
// Half the length of the box's shadow on the axis. The axis need not be unit length, because the
// centre distance it is compared with is stretched by the same factor.
float ProjectRadius(const Vector3* axes, const Vector3& half, const Vector3& axis) {
    return std::fabs(glm::dot(axes[0], axis)) * half.x + std::fabs(glm::dot(axes[1], axis)) * half.y +
           std::fabs(glm::dot(axes[2], axis)) * half.z;
}
} // namespace

bool PhysicsWorld::Test(const Shape& a, const Shape& b) {
    if (glm::any(glm::lessThan(a.aabbMax, b.aabbMin)) || glm::any(glm::lessThan(b.aabbMax, a.aabbMin))) return false;
    if (a.sphere && b.sphere) {
        float r = a.radius + b.radius;
        return Vec::SqrMagnitude(a.center - b.center) <= r * r;
    }
    if (a.sphere != b.sphere) {
        const Shape& s = a.sphere ? a : b;
        const Shape& box = a.sphere ? b : a;
        Vector3 d = s.center - box.center;
        // Clamping the offset along each box axis gives the point of the box nearest the sphere's
        // centre; a centre inside the box is its own nearest point, at distance 0.
        Vector3 closest = box.center;
        for (int i = 0; i < 3; ++i)
            closest += box.axes[i] * Mathf::Clamp(glm::dot(d, box.axes[i]), -box.halfExtents[i], box.halfExtents[i]);
        return Vec::SqrMagnitude(s.center - closest) <= s.radius * s.radius;
    }
    // Two boxes: separating axis test over the 15 candidate axes.
    Vector3 d = b.center - a.center;
    auto separated = [&](const Vector3& axis) {
        // Parallel edges have a cross product near zero, which gives no direction to test; the
        // face axes decide such cases.
        if (Vec::SqrMagnitude(axis) < 1e-8f) return false;
        return std::fabs(glm::dot(d, axis)) >
               ProjectRadius(a.axes, a.halfExtents, axis) + ProjectRadius(b.axes, b.halfExtents, axis);
    };
    for (int i = 0; i < 3; ++i)
        if (separated(a.axes[i]) || separated(b.axes[i])) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (separated(glm::cross(a.axes[i], b.axes[j]))) return false;
    return true;
}

bool PhysicsWorld::Overlaps(const Collider& a, const Collider& b) { return Test(MakeShape(a), MakeShape(b)); }

bool PhysicsWorld::Touching(Collider* a, Collider* b) const {
    for (const Contact& k : contacts)
        if ((k.a == a && k.b == b) || (k.a == b && k.b == a)) return true;
    return false;
}

void PhysicsWorld::Notify(Collider* self, Collider* other) {
    GameObject* target = self->gameObject();
    GameObject* otherObject = other->gameObject();
    // Index loop: a handler may add components.
    for (size_t i = 0; i < target->Components().size(); ++i) {
        Component* c = target->Components()[i].get();
        if (c->isActiveAndEnabled()) c->OnTriggerEnter(otherObject);
    }
    // A body on a parent object hears of the contact too. When it sits on the collider's own
    // object, the loop above has already called its components.
    if (Rigidbody* body = self->attachedRigidbody(); body && body->gameObject() != target) {
        GameObject* bodyObject = body->gameObject();
        for (size_t i = 0; i < bodyObject->Components().size(); ++i) {
            Component* c = bodyObject->Components()[i].get();
            if (c->isActiveAndEnabled()) c->OnTriggerEnter(otherObject);
        }
    }
}

void PhysicsWorld::Step() {
    shapes.clear();
    for (Collider* c : colliders) shapes.push_back(MakeShape(*c));
    nextContacts.clear();
    entered.clear();
    const size_t n = colliders.size();
    for (size_t i = 0; i < n; ++i) {
        Collider* a = colliders[i];
        // Only a collider with a body can be the first of a pair, so two colliders without bodies
        // are never tested. The inner loop must still start at 0, as a bodiless collider may stand
        // earlier in the list.
        if (!a->body) continue;
        for (size_t j = 0; j < n; ++j) {
            Collider* b = colliders[j];
            if (i == j || b->body == a->body) continue;
            if (b->body && j < i) continue; // body pairs are tested once
            if (GetIgnoreLayerCollision(a->gameObject()->layer, b->gameObject()->layer)) continue;
            if (!Test(shapes[i], shapes[j])) continue;
            nextContacts.push_back({a, b});
            if (!Touching(a, b)) entered.push_back({a, b});
        }
    }
    // Swapped before the events, so that a Remove made by a handler edits the list the next step
    // compares with.
    contacts.swap(nextContacts);
    // Events last, so a handler that parks or disables an object cannot upset the sweep.
    for (const Contact& k : entered) {
        if (!k.a->isActiveAndEnabled() || !k.b->isActiveAndEnabled()) continue;
        Notify(k.a, k.b);
        // The first call may have disabled either side, so both are checked again.
        if (k.a->isActiveAndEnabled() && k.b->isActiveAndEnabled()) Notify(k.b, k.a);
    }
}

} // namespace engine
