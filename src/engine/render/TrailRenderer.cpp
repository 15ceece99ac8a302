/*
 * Records an object's path as timed points in a ring buffer, oldest at `first`; LateUpdate drops
 * expired points from the front and appends at the back.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

std::vector<TrailRenderer*> TrailRenderer::all;

TrailRenderer::TrailRenderer() {
    all.push_back(this);
}
TrailRenderer::~TrailRenderer() {
    std::erase(all, this);
}

void TrailRenderer::Clear() {
    first = count = 0;
}

const TrailPoint& TrailRenderer::Point(int index) const {
    return ring[static_cast<size_t>((first + index) % static_cast<int>(ring.size()))];
}

void TrailRenderer::EnsureRing() {
    // At least two slots, so the modulo never divides by zero. Changing maxPoints empties the
    // trail.
    if (static_cast<int>(ring.size()) == std::max(2, maxPoints)) return;
    ring.assign(static_cast<size_t>(std::max(2, maxPoints)), TrailPoint{});
    first = count = 0;
}

void TrailRenderer::LateUpdate() {
    EnsureRing();
    float now = Time::time();
    // Runs before the emitting test, so a stopped trail still fades.
    while (count > 0 && now - Point(0).time > time) {
        first = (first + 1) % static_cast<int>(ring.size());
        --count;
    }
    if (!emitting) return;
    Vector3 p = transform()->position();
    if (count > 0 && Vec::Distance(Point(count - 1).position, p) < minVertexDistance) return;
    // When full, the oldest point gives up its slot: with 4 slots and first 3, the new point goes
    // to slot 3.
    if (count == static_cast<int>(ring.size())) {
        first = (first + 1) % static_cast<int>(ring.size());
        --count;
    }
    ring[static_cast<size_t>((first + count) % static_cast<int>(ring.size()))] = {p, now};
    ++count;
}

} // namespace engine
